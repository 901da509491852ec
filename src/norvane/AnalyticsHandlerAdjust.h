#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineStatic.h"
#include "norvane/IAnalyticsHandler.h"

namespace Norvane::Analytics {

// One attribution event of the fixed vocabulary. It reads as the token the attribution service
// issued for it, taken from the deployment file; an event the file gives no valid token reads as
// a disabled marker that the handler drops, so a fault in the file never throws from a feature.
class AttributionToken {
public:
    explicit AttributionToken(const char* name) : name_(name) {}
    const std::string& Name() const { return name_; }
    const std::string& Token() const;
    operator const std::string&() const { return Token(); }

private:
    std::string name_;
};

// The attribution service's handler and its event table.
class AnalyticsHandlerAdjust : public IAnalyticsHandler {
public:
    static const AttributionToken LOGIN_WITH_FACEBOOK;
    static const AttributionToken PLAYFAB_OPT_OUT;
    static const AttributionToken PLAYFAB_OPT_IN;
    static const AttributionToken NOTIFICATION_OPTIONS_OFF;
    static const AttributionToken NOTIFICATIONS_POPUP_OFF;
    static const AttributionToken TUTORIAL_COMPLETE;
    static const AttributionToken TUTORIAL_STEP_CHARACTER_SELECTION;
    static const AttributionToken TUTORIAL_STEP_TAP_1;
    static const AttributionToken TUTORIAL_STEP_MINER;
    static const AttributionToken TUTORIAL_STEP_OFFLINE;
    static const AttributionToken TUTORIAL_STEP_TAP_2;
    static const AttributionToken TUTORIAL_STEP_CRYPTO;
    static const AttributionToken VIDEO_AD_ADBOOST;
    static const AttributionToken VIDEO_AD_DOUBLE_OFFLINE;
    static const AttributionToken VIDEO_AD_DOUBLE_WHEEL;
    static const AttributionToken VIDEO_AD_MESSAGE;
    static const AttributionToken VIDEO_AD_DAILY_ENGAGEMENT_ADBOOST;
    static const AttributionToken VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_OFFLINE;
    static const AttributionToken VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_WHEEL;
    static const AttributionToken VIDEO_AD_DAILY_ENGAGEMENT_MESSAGE;
    static const AttributionToken VIDEO_AD_DAILY_ENGAGEMENT_ANY_PLACEMENT;
    static const AttributionToken DAILY_GEMS_REACHED_25;
    static const AttributionToken DAILY_GEMS_REACHED_50;
    static const AttributionToken DAILY_GEMS_REACHED_75;
    static const AttributionToken DAILY_GEMS_REACHED_100;
    static const AttributionToken DAILY_GEMS_REACHED_150;
    static const AttributionToken DAILY_GEMS_REACHED_200;
    static const AttributionToken CRYPTO_BOOST_1_PURCHASED;
    static const AttributionToken CRYPTO_BOOST_2_PURCHASED;
    static const AttributionToken CRYPTO_BOOST_3_PURCHASED;
    static const AttributionToken CRYPTO_BOOST_4_PURCHASED;
    static const AttributionToken CRYPTO_BOOST_5_PURCHASED;
    static const AttributionToken INSTA_MONEY_PURCHASED;
    static const AttributionToken FAST_AND_FURIOUS_PURCHASED;
    static const AttributionToken MINER_OVERLOAD_PURCHASED;
    static const AttributionToken GOLDFINGER_PURCHASED;
    static const AttributionToken DAILY_DEAL_BOOST_PURCHASED;
    static const AttributionToken FREE_STANDARD_SPIN;
    static const AttributionToken STANDARD_SPIN;
    static const AttributionToken HAS_SEEN_STARTER_BUNDLE;
    static const AttributionToken HAS_SEEN_EXPERT_BUNDLE;
    static const AttributionToken HAS_SEEN_SUPERCHARGE_BUNDLE;
    static const AttributionToken HAS_SEEN_JACKPOT_BUNDLE;
    static const AttributionToken RESPIN_WHEEL_WITH_GEMS;
    static const AttributionToken DOUBLE_WHEEL_WITH_GEMS;
    static const AttributionToken DOUBLE_OFFLINE_WITH_GEMS;
    static const AttributionToken RESETS;
    static const AttributionToken LEVEL_UPS;
    static const AttributionToken LEVEL_12_REACHED;
    static const AttributionToken APP_INSTALL;
    static const AttributionToken DELETE_USER;
    static const AttributionToken ADDONS_LOOTBOX_BOUGHT_NORMAL;
    static const AttributionToken ADDONS_LOOTBOX_BOUGHT_EPIC;
    static const AttributionToken ADDONS_LOOTBOX_UNBOXED_NORMAL;
    static const AttributionToken ADDONS_LOOTBOX_UNBOXED_EPIC;
    static const AttributionToken ADDONS_LOOTBOX_UNBOXED_LEGENDARY;
    static const AttributionToken ADDONS_CRAFTED_COMMON;
    static const AttributionToken ADDONS_CRAFTED_RARE;
    static const AttributionToken ADDONS_CRAFTED_EPIC;
    static const AttributionToken ADDONS_CRAFTED_LEGENDARY;

    static const std::vector<const AttributionToken*>& All();
    // The event of the table with that name, or null.
    static const AttributionToken* Find(const std::string& name);
    // Builds the table from name -> token; a missing or malformed token (six lowercase letters
    // or digits) warns once naming the event.
    static void LoadTokens(const std::map<std::string, std::string>& tokens);
    static bool IsValidToken(const std::string& token);
    // The marker a token without a valid value reads as.
    static bool IsDisabled(const std::string& token) { return !token.empty() && token.front() == '!'; }

    // The callback parameter "os" of the running platform, empty in the editor.
    static std::string OsParameter();
    // Hands one event with its callback parameters to the attribution service.
    static void SendToService(const std::string& token, bool deleteUser);

    void Init(const AnalyticsConfiguration& configuration) override;
    void TrackEvent(const std::string& eventID) override;
    void TrackEvent(const std::string& eventID, float value) override;
    void TrackEvent(const std::string& eventID, int value) override;

private:
    friend class AttributionToken;
    static engine::EngineStatic<std::shared_ptr<std::map<std::string, std::string>>> table_;
};

}  // namespace Norvane::Analytics
