/*
 * Reports bought boxes, opened boxes and crafted add-ons to two analytics services. Each public
 * method turns its enum value into a pair, an attribution token and a short type text, and Send
 * passes the token to AnalyticsManager and the text to FirebaseEventCreator.
 */
#include "addons/AddonsAnalytics.h"

#include <string>

#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"

namespace {

using Norvane::Analytics::AnalyticsHandlerAdjust;
using Norvane::Analytics::AttributionToken;

// The type text is all that varies on the app-analytics side, so only the attribution token
// separates a bought Epic box from an unboxed one.
constexpr const char* kEventName = "addons_lootbox_bought";

// One attribution event and the one app-analytics event with its "type".
void Send(const AttributionToken& token, const char* type) {
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(token);
    FirebaseEventCreator::LogEvent(kEventName, FirebaseEventCreator::Parameter{"type", std::string(type)});
}

}  // namespace

void AddonsAnalytics::SendBoughtAnalyticsEvent(Lootboxes::LootboxType type) {
    // Legendary would count as normal here, but LootboxOpening prices it at 0 and Buy refuses such
    // a price.
    if (type == Lootboxes::LootboxType::Epic) {
        Send(AnalyticsHandlerAdjust::ADDONS_LOOTBOX_BOUGHT_EPIC, "epic");
    } else {
        Send(AnalyticsHandlerAdjust::ADDONS_LOOTBOX_BOUGHT_NORMAL, "normal");
    }
}

void AddonsAnalytics::SendUnboxedAnalyticsEvent(Lootboxes::LootboxType type) {
    switch (type) {
        case Lootboxes::LootboxType::Legendary: Send(AnalyticsHandlerAdjust::ADDONS_LOOTBOX_UNBOXED_LEGENDARY, "legendary"); break;
        case Lootboxes::LootboxType::Epic: Send(AnalyticsHandlerAdjust::ADDONS_LOOTBOX_UNBOXED_EPIC, "epic"); break;
        default: Send(AnalyticsHandlerAdjust::ADDONS_LOOTBOX_UNBOXED_NORMAL, "normal"); break;
    }
}

void AddonsAnalytics::SendCraftedAnalyticsEvent(AddonRarity rarity) {
    // A rarity without its own case is counted as common.
    switch (rarity) {
        case AddonRarity::Rare: Send(AnalyticsHandlerAdjust::ADDONS_CRAFTED_RARE, "rare"); break;
        case AddonRarity::Epic: Send(AnalyticsHandlerAdjust::ADDONS_CRAFTED_EPIC, "epic"); break;
        case AddonRarity::Legendary: Send(AnalyticsHandlerAdjust::ADDONS_CRAFTED_LEGENDARY, "legendary"); break;
        default: Send(AnalyticsHandlerAdjust::ADDONS_CRAFTED_COMMON, "common"); break;
    }
}
