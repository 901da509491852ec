#pragma once

#include <string>
#include <vector>

// The parts that made-up display names are built from: a first part by the avatar's gender and a
// money- or crypto-themed second part.
class DisplayNameTables {
public:
    static const std::vector<std::string>& Part1Male();    // 23 rows
    static const std::vector<std::string>& Part1Female();  // 17 rows
    static const std::vector<std::string>& Part2();        // 43 rows

    DisplayNameTables() = delete;
};
