/*
 * Draws a gift from a vehicle's drop table by weight and keeps gem gifts within the daily free
 * limit. SelectGift turns the table into running totals, draws a number and creates the gift of
 * the row it falls in. In a group with escorts, Tap rows are held back for the last vehicle still
 * carrying a gift. The static checks work without a vehicle: one lowers or replaces a finished
 * gift, the other strips gem rows from a table beforehand.
 */
#include "traffic/VehicleGiftSelector.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "engine/Random.h"
#include "rewards/GiftTypeConverter.h"
#include "rewards/Gifts.h"
#include "shop/PermaBoostValues.h"
#include "traffic/Vehicle.h"

namespace {

int FirstValue(const IGift& gift) {
    const std::vector<int> values = gift.GetValues();
    return values.empty() ? 0 : values[0];
}

bool IsGems(const IGift& gift) { return gift.GetRewardType() == "GEMS"; }

void SetLevelWithValues(IGift& gift, int level) {
    gift.SetLevel(level);
    // The fiesta keeps its car count apart from its level; without this a table's fiesta
    // would start with no cars.
    gift.CalcReward();
}

}  // namespace

std::shared_ptr<IGift> VehicleGift::CreateGift() const {
    std::shared_ptr<IGift> gift;
    if (giftType == GiftType::Gems) {
        GameCore* core = GameCore::instance;
        // Once the free gems are used up, the row pays cash at the same GiftLevel. Without a
        // GameCore no cap applies.
        const bool capped = core != nullptr && core->MaxFreeGemsReached();
        gift = capped ? std::shared_ptr<IGift>(std::make_shared<GiftCash>()) : std::make_shared<GiftGems>();
    } else {
        gift = GiftTypeConverter::CreateWithType(giftType);
    }
    SetLevelWithValues(*gift, GiftLevel);
    return gift;
}

// The highest level allowed, itself included: ClampToTopLevel lowers only what lies above it.
int VehicleGiftSelector::TopLevel(const std::string& key) {
    return key == "FIESTA" || key == "Components" ? 3 : 4;
}

bool VehicleGiftSelector::IsLastVehicle() const {
    const Vehicle* vehicle = _vehicle;
    if (vehicle == nullptr) {
        return true;
    }
    for (const engine::Ref<Vehicle>& other : vehicle->AdditionalVehicles()) {
        // Members that are gone or inactive can no longer drop anything, so they do not hold the
        // Tap gift back.
        if (other == nullptr || !other->gameObject().ActiveInHierarchy()) {
            continue;
        }
        if (other->CarriesGift) {
            return false;
        }
    }
    return true;
}

std::vector<VehicleGiftSelector::VehicleWithChance> VehicleGiftSelector::CreateGiftsWithChances(float& total) const {
    std::vector<VehicleWithChance> rows;
    total = 0;
    const Vehicle* vehicle = _vehicle;
    if (vehicle == nullptr) {
        return rows;
    }
    // Counts the escorts this kind asks for, not those still on the street, so the weight below
    // does not shrink as they leave.
    const std::size_t escorts = vehicle->GetAdditionalVehiclesToSpawn().size();
    const bool lastOfGroup = escorts > 0 && IsLastVehicle();
    // Each row is copied, so the changes below leave the vehicle's DropTable untouched.
    for (VehicleGift row : vehicle->DropTable) {
        // A negative weight would lower the running total and shadow the rows before it.
        float weight = std::max(row.SpawnChance, 0.0f);
        if (escorts > 0 && row.giftType == GiftType::Tap) {
            if (lastOfGroup) {
                // With 3 escorts a Tap row of weight 5 counts as 15 for the last carrier. Earlier
                // vehicles get Cash in its place, at the row's own weight and level.
                weight *= static_cast<float>(escorts);
            } else {
                row.giftType = GiftType::Cash;
            }
        }
        row.SpawnChance = weight;
        total += weight;
        rows.push_back({row, total});
    }
    return rows;
}

std::shared_ptr<IGift> VehicleGiftSelector::SelectGift() const {
    float total = 0;
    const std::vector<VehicleWithChance> rows = CreateGiftsWithChances(total);
    if (rows.empty()) {
        return nullptr;
    }
    const float draw = engine::Random::Range(0.0f, total);
    for (const VehicleWithChance& row : rows) {
        // Weights 10, 5 and 5 give totals 10, 15 and 20, so a draw of 12 takes the second row. A
        // zero-weight row repeats the total before it, and the earlier row wins.
        if (row.Chance >= draw) {
            return row.gift.CreateGift();
        }
    }
    return rows.back().gift.CreateGift();
}

bool VehicleGiftSelector::WouldGemsExceedDailyFree(int dropAmount) {
    GameCore* core = GameCore::instance;
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    if (player == nullptr) {
        return false;
    }
    const double cap = PermaBoostValues::GetVal(ShopItemManager::ItemType::MaxFreeGems, player->maxFreeGems);
    // Reaching the cap exactly is allowed: with a cap of 50 and 45 gems taken today, a drop of 5
    // passes and one of 6 does not.
    return cap < static_cast<double>(dropAmount) + player->dailyGems;
}

void VehicleGiftSelector::EnsureGiftDoesntExceedDailyFreeGems(std::shared_ptr<IGift>& gift) {
    if (!gift || !IsGems(*gift)) {
        return;
    }
    const int startLevel = gift->GetLevel();
    int level = startLevel;
    // Steps down one level at a time until the gems fit. With room for 5 and levels 2, 1 and 0
    // worth 20, 10 and 5, the gift ends at level 0.
    while (level > 0 && WouldGemsExceedDailyFree(FirstValue(*gift))) {
        --level;
        gift->SetLevel(level);
    }
    if (level == 0 && WouldGemsExceedDailyFree(FirstValue(*gift))) {
        gift = std::make_shared<GiftCash>();
        // Even the lowest gem level is too much, so the caller's pointer is switched to cash at
        // the level first drawn, not at 0.
        gift->SetLevel(startLevel);
    }
}

void VehicleGiftSelector::CheckGemDropsAllowed(std::vector<VehicleGift>& table) {
    std::erase_if(table, [](const VehicleGift& row) {
        if (row.giftType != GiftType::Gems) {
            return false;
        }
        // Tests the row at its own level without trying lower ones. If this empties the table,
        // SelectGift returns null and the vehicle falls back to its small cash gift.
        const std::shared_ptr<IGift> gift = row.CreateGift();
        return WouldGemsExceedDailyFree(FirstValue(*gift));
    });
}
