#pragma once

#include <string>
#include <vector>

// One reward instance: its reward key, value list and level.
class IGift {
public:
    virtual ~IGift() = default;
    virtual std::string GetRewardType() const = 0;
    virtual std::vector<int> GetValues() const = 0;
    virtual int GetLevel() const = 0;
};
