#pragma once

#include <string>

class UnitNameUtil {
public:
    // The singular word for a count of at most one, the plural word above.
    static std::string ChooseUnit(const std::string& unit, const std::string& units, double count) {
        return count <= 1 ? unit : units;
    }

    UnitNameUtil() = delete;
};
