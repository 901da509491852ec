#pragma once

// What a miner's milestones ask of the miner's row on the Miners tab; the row implements it.
class IMinerRow {
public:
    virtual ~IMinerRow() = default;

    virtual void ShowLevelUp(double multiplier) = 0;

protected:
    IMinerRow() = default;
    IMinerRow(const IMinerRow&) = default;
    IMinerRow& operator=(const IMinerRow&) = default;
};
