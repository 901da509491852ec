#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/BoostManager.h"
#include "rewards/IGift.h"

// What every gift kind shares: its key and level, and the rule that a gift whose level lies
// outside its row of the reward table (never set, or raised past the row) pays nothing.
class GiftBase : public IGift {
public:
    int GetLevel() const override { return level; }
    std::string GetRewardType() const override { return key_; }

    int level = -1;

protected:
    explicit GiftBase(std::string key) : key_(std::move(key)) {}
    // The reward table's values for the held level; logs and gives an empty list when the
    // level is outside the row.
    std::vector<int> RowOrWarn() const;

private:
    std::string key_;
};

// The kinds that hold their values as a list and double one of them for a doubled payment.
class ValueListGift : public GiftBase {
public:
    void GetReward() override;
    void GetDoubleReward() override;
    std::vector<int> GetValues() const override { return values_; }
    void SetValues(const std::vector<int>& values) override { values_ = values; }
    void CalcReward() override;
    void SetLevel(int newLevel) override;

protected:
    ValueListGift(std::string key, std::size_t doubledIndex) : GiftBase(std::move(key)), doubledIndex_(doubledIndex) {}
    virtual void Pay(const std::vector<int>& values) = 0;
    // Value index of the held list, 0 when the list is shorter (descriptions never read past it).
    int ValueAt(std::size_t index) const { return index < values_.size() ? values_[index] : 0; }

private:
    bool CanPay() const;

    std::size_t doubledIndex_;
    std::vector<int> values_;
};

// Seconds of the miners' unboosted production, paid as coins.
class GiftCash : public ValueListGift {
public:
    GiftCash() : ValueListGift("CASH", 0) {}
    void Init() override;
    std::string Unbox() const override;

protected:
    void Pay(const std::vector<int>& values) override;
};

class GiftGems : public ValueListGift {
public:
    GiftGems() : ValueListGift("GEMS", 0) {}
    void Init() override;
    std::string Unbox() const override;

protected:
    void Pay(const std::vector<int>& values) override;
};

// A production boost (multiplier, seconds); doubling doubles the seconds.
class GiftProd : public ValueListGift {
public:
    GiftProd() : ValueListGift("GEN", 1) {}
    void Init() override;
    std::string Unbox() const override;

protected:
    void Pay(const std::vector<int>& values) override;
};

// A tap-value boost (multiplier, seconds) that the player starts from a popup; doubling doubles
// the multiplier.
class GiftTap : public ValueListGift {
public:
    GiftTap() : ValueListGift("TAP", 0) {}
    void Init() override;
    std::string Unbox() const override;

protected:
    void Pay(const std::vector<int>& values) override;
};

// Add-on components, the crafting currency.
class GiftComponents : public ValueListGift {
public:
    static constexpr const char* Identifier = "Components";

    GiftComponents() : ValueListGift(Identifier, 0) {}
    void Init() override;
    std::string Unbox() const override;
    // Adds the amount to the stored components count.
    static void GetReward(int amount);
    using ValueListGift::GetReward;

protected:
    void Pay(const std::vector<int>& values) override;
};

// A gift fiesta of a number of gift vehicles. The count is a single number that the builders
// set (SetValues) or the table fills (CalcReward); rolling or setting the level leaves it alone.
class GiftGiftFiesta : public GiftBase {
public:
    GiftGiftFiesta() : GiftBase("FIESTA") {}
    void Init() override;
    std::string Unbox() const override;
    void GetReward() override;
    void GetDoubleReward() override;
    std::vector<int> GetValues() const override { return {giftBoost}; }
    void SetValues(const std::vector<int>& values) override;
    void CalcReward() override;
    void SetLevel(int newLevel) override { level = newLevel; }

    int giftBoost = 0;

private:
    void StartFiesta(int amount) const;
};

// Pays a boost through the scene's boost manager; logs and pays nothing without one.
void PayThroughBoostManager(BoostManager::BoostType type, const std::vector<int>& values, int level);
