#include "addons/AddonsAnalytics.h"

#include <string>

#include "norvane/FirebaseEventCreator.h"

namespace {

constexpr const char* kEventName = "addons_lootbox_bought";

void Send(const char* type) {
    FirebaseEventCreator::LogEvent(kEventName, FirebaseEventCreator::Parameter{"type", std::string(type)});
}

}  // namespace

void AddonsAnalytics::SendBoughtAnalyticsEvent(Lootboxes::LootboxType type) {
    Send(type == Lootboxes::LootboxType::Epic ? "epic" : "normal");
}

void AddonsAnalytics::SendUnboxedAnalyticsEvent(Lootboxes::LootboxType type) {
    switch (type) {
        case Lootboxes::LootboxType::Legendary: Send("legendary"); break;
        case Lootboxes::LootboxType::Epic: Send("epic"); break;
        default: Send("normal"); break;
    }
}

void AddonsAnalytics::SendCraftedAnalyticsEvent(AddonRarity rarity) {
    switch (rarity) {
        case AddonRarity::Rare: Send("rare"); break;
        case AddonRarity::Epic: Send("epic"); break;
        case AddonRarity::Legendary: Send("legendary"); break;
        default: Send("common"); break;
    }
}
