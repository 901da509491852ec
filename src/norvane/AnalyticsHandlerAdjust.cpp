/*
 * Maps named attribution events to the tokens the service knows them by, and records tracked
 * events in the analytics sink. Each constant carries only a name; its token is looked up in a
 * shared table that is filled from the deployment data on first use. An event without a usable
 * token gets a marked placeholder instead, which SendToService recognises and drops. Callers
 * therefore pass the result of Token() to TrackEvent, not the event's name.
 */
#include "norvane/AnalyticsHandlerAdjust.h"

#include <cctype>

#include "norvane/CurrentPlatform.h"
#include "norvane/NvkDeployment.h"
#include "platform/AnalyticsSink.h"
#include "platform/Log.h"

namespace Norvane::Analytics {

// Holds no table until LoadTokens has run; Token() takes the null pointer as the sign to load.
// Replacing the pointer swaps the whole table at once.
engine::EngineStatic<std::shared_ptr<std::map<std::string, std::string>>> AnalyticsHandlerAdjust::table_;

// The string is the key in the deployment's token map as well as the name Find compares, so
// changing it here without changing the deployment data leaves the event without a token. A new
// event needs a constant here and an entry in All().
const AttributionToken AnalyticsHandlerAdjust::LOGIN_WITH_FACEBOOK{"LOGIN_WITH_FACEBOOK"};
const AttributionToken AnalyticsHandlerAdjust::PLAYFAB_OPT_OUT{"PLAYFAB_OPT_OUT"};
const AttributionToken AnalyticsHandlerAdjust::PLAYFAB_OPT_IN{"PLAYFAB_OPT_IN"};
const AttributionToken AnalyticsHandlerAdjust::NOTIFICATION_OPTIONS_OFF{"NOTIFICATION_OPTIONS_OFF"};
const AttributionToken AnalyticsHandlerAdjust::NOTIFICATIONS_POPUP_OFF{"NOTIFICATIONS_POPUP_OFF"};
const AttributionToken AnalyticsHandlerAdjust::TUTORIAL_COMPLETE{"TUTORIAL_COMPLETE"};
const AttributionToken AnalyticsHandlerAdjust::TUTORIAL_STEP_CHARACTER_SELECTION{"TUTORIAL_STEP_CHARACTER_SELECTION"};
const AttributionToken AnalyticsHandlerAdjust::TUTORIAL_STEP_TAP_1{"TUTORIAL_STEP_TAP_1"};
const AttributionToken AnalyticsHandlerAdjust::TUTORIAL_STEP_MINER{"TUTORIAL_STEP_MINER"};
const AttributionToken AnalyticsHandlerAdjust::TUTORIAL_STEP_OFFLINE{"TUTORIAL_STEP_OFFLINE"};
const AttributionToken AnalyticsHandlerAdjust::TUTORIAL_STEP_TAP_2{"TUTORIAL_STEP_TAP_2"};
const AttributionToken AnalyticsHandlerAdjust::TUTORIAL_STEP_CRYPTO{"TUTORIAL_STEP_CRYPTO"};
const AttributionToken AnalyticsHandlerAdjust::VIDEO_AD_ADBOOST{"VIDEO_AD_ADBOOST"};
const AttributionToken AnalyticsHandlerAdjust::VIDEO_AD_DOUBLE_OFFLINE{"VIDEO_AD_DOUBLE_OFFLINE"};
const AttributionToken AnalyticsHandlerAdjust::VIDEO_AD_DOUBLE_WHEEL{"VIDEO_AD_DOUBLE_WHEEL"};
const AttributionToken AnalyticsHandlerAdjust::VIDEO_AD_MESSAGE{"VIDEO_AD_MESSAGE"};
const AttributionToken AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_ADBOOST{"VIDEO_AD_DAILY_ENGAGEMENT_ADBOOST"};
const AttributionToken AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_OFFLINE{"VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_OFFLINE"};
const AttributionToken AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_WHEEL{"VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_WHEEL"};
const AttributionToken AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_MESSAGE{"VIDEO_AD_DAILY_ENGAGEMENT_MESSAGE"};
const AttributionToken AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_ANY_PLACEMENT{"VIDEO_AD_DAILY_ENGAGEMENT_ANY_PLACEMENT"};
const AttributionToken AnalyticsHandlerAdjust::DAILY_GEMS_REACHED_25{"DAILY_GEMS_REACHED_25"};
const AttributionToken AnalyticsHandlerAdjust::DAILY_GEMS_REACHED_50{"DAILY_GEMS_REACHED_50"};
const AttributionToken AnalyticsHandlerAdjust::DAILY_GEMS_REACHED_75{"DAILY_GEMS_REACHED_75"};
const AttributionToken AnalyticsHandlerAdjust::DAILY_GEMS_REACHED_100{"DAILY_GEMS_REACHED_100"};
const AttributionToken AnalyticsHandlerAdjust::DAILY_GEMS_REACHED_150{"DAILY_GEMS_REACHED_150"};
const AttributionToken AnalyticsHandlerAdjust::DAILY_GEMS_REACHED_200{"DAILY_GEMS_REACHED_200"};
const AttributionToken AnalyticsHandlerAdjust::CRYPTO_BOOST_1_PURCHASED{"CRYPTO_BOOST_1_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::CRYPTO_BOOST_2_PURCHASED{"CRYPTO_BOOST_2_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::CRYPTO_BOOST_3_PURCHASED{"CRYPTO_BOOST_3_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::CRYPTO_BOOST_4_PURCHASED{"CRYPTO_BOOST_4_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::CRYPTO_BOOST_5_PURCHASED{"CRYPTO_BOOST_5_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::INSTA_MONEY_PURCHASED{"INSTA_MONEY_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::FAST_AND_FURIOUS_PURCHASED{"FAST_AND_FURIOUS_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::MINER_OVERLOAD_PURCHASED{"MINER_OVERLOAD_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::GOLDFINGER_PURCHASED{"GOLDFINGER_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::DAILY_DEAL_BOOST_PURCHASED{"DAILY_DEAL_BOOST_PURCHASED"};
const AttributionToken AnalyticsHandlerAdjust::FREE_STANDARD_SPIN{"FREE_STANDARD_SPIN"};
const AttributionToken AnalyticsHandlerAdjust::STANDARD_SPIN{"STANDARD_SPIN"};
const AttributionToken AnalyticsHandlerAdjust::HAS_SEEN_STARTER_BUNDLE{"HAS_SEEN_STARTER_BUNDLE"};
const AttributionToken AnalyticsHandlerAdjust::HAS_SEEN_EXPERT_BUNDLE{"HAS_SEEN_EXPERT_BUNDLE"};
const AttributionToken AnalyticsHandlerAdjust::HAS_SEEN_SUPERCHARGE_BUNDLE{"HAS_SEEN_SUPERCHARGE_BUNDLE"};
const AttributionToken AnalyticsHandlerAdjust::HAS_SEEN_JACKPOT_BUNDLE{"HAS_SEEN_JACKPOT_BUNDLE"};
const AttributionToken AnalyticsHandlerAdjust::RESPIN_WHEEL_WITH_GEMS{"RESPIN_WHEEL_WITH_GEMS"};
const AttributionToken AnalyticsHandlerAdjust::DOUBLE_WHEEL_WITH_GEMS{"DOUBLE_WHEEL_WITH_GEMS"};
const AttributionToken AnalyticsHandlerAdjust::DOUBLE_OFFLINE_WITH_GEMS{"DOUBLE_OFFLINE_WITH_GEMS"};
const AttributionToken AnalyticsHandlerAdjust::RESETS{"RESETS"};
const AttributionToken AnalyticsHandlerAdjust::LEVEL_UPS{"LEVEL_UPS"};
const AttributionToken AnalyticsHandlerAdjust::LEVEL_12_REACHED{"LEVEL_12_REACHED"};
const AttributionToken AnalyticsHandlerAdjust::APP_INSTALL{"APP_INSTALL"};
const AttributionToken AnalyticsHandlerAdjust::DELETE_USER{"DELETE_USER"};
const AttributionToken AnalyticsHandlerAdjust::ADDONS_LOOTBOX_BOUGHT_NORMAL{"ADDONS_LOOTBOX_BOUGHT_NORMAL"};
const AttributionToken AnalyticsHandlerAdjust::ADDONS_LOOTBOX_BOUGHT_EPIC{"ADDONS_LOOTBOX_BOUGHT_EPIC"};
const AttributionToken AnalyticsHandlerAdjust::ADDONS_LOOTBOX_UNBOXED_NORMAL{"ADDONS_LOOTBOX_UNBOXED_NORMAL"};
const AttributionToken AnalyticsHandlerAdjust::ADDONS_LOOTBOX_UNBOXED_EPIC{"ADDONS_LOOTBOX_UNBOXED_EPIC"};
const AttributionToken AnalyticsHandlerAdjust::ADDONS_LOOTBOX_UNBOXED_LEGENDARY{"ADDONS_LOOTBOX_UNBOXED_LEGENDARY"};
const AttributionToken AnalyticsHandlerAdjust::ADDONS_CRAFTED_COMMON{"ADDONS_CRAFTED_COMMON"};
const AttributionToken AnalyticsHandlerAdjust::ADDONS_CRAFTED_RARE{"ADDONS_CRAFTED_RARE"};
const AttributionToken AnalyticsHandlerAdjust::ADDONS_CRAFTED_EPIC{"ADDONS_CRAFTED_EPIC"};
const AttributionToken AnalyticsHandlerAdjust::ADDONS_CRAFTED_LEGENDARY{"ADDONS_CRAFTED_LEGENDARY"};

// Compares names exactly, including case, and returns nullptr for an unknown one. The result
// points to one of the constants above, so the caller must not delete it.
const AttributionToken* AnalyticsHandlerAdjust::Find(const std::string& name) {
    for (const AttributionToken* event : All()) {
        if (event->Name() == name) return event;
    }
    return nullptr;
}

// Lists the constants defined above, for Find and LoadTokens to go through. An event left out here
// could not be found by name, and LoadTokens would give it neither a token nor a placeholder.
const std::vector<const AttributionToken*>& AnalyticsHandlerAdjust::All() {
    // Built on the first call and kept for the rest of the program. It stores addresses, so the
    // constants are not copied.
    static const std::vector<const AttributionToken*> all{
        &LOGIN_WITH_FACEBOOK,
        &PLAYFAB_OPT_OUT,
        &PLAYFAB_OPT_IN,
        &NOTIFICATION_OPTIONS_OFF,
        &NOTIFICATIONS_POPUP_OFF,
        &TUTORIAL_COMPLETE,
        &TUTORIAL_STEP_CHARACTER_SELECTION,
        &TUTORIAL_STEP_TAP_1,
        &TUTORIAL_STEP_MINER,
        &TUTORIAL_STEP_OFFLINE,
        &TUTORIAL_STEP_TAP_2,
        &TUTORIAL_STEP_CRYPTO,
        &VIDEO_AD_ADBOOST,
        &VIDEO_AD_DOUBLE_OFFLINE,
        &VIDEO_AD_DOUBLE_WHEEL,
        &VIDEO_AD_MESSAGE,
        &VIDEO_AD_DAILY_ENGAGEMENT_ADBOOST,
        &VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_OFFLINE,
        &VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_WHEEL,
        &VIDEO_AD_DAILY_ENGAGEMENT_MESSAGE,
        &VIDEO_AD_DAILY_ENGAGEMENT_ANY_PLACEMENT,
        &DAILY_GEMS_REACHED_25,
        &DAILY_GEMS_REACHED_50,
        &DAILY_GEMS_REACHED_75,
        &DAILY_GEMS_REACHED_100,
        &DAILY_GEMS_REACHED_150,
        &DAILY_GEMS_REACHED_200,
        &CRYPTO_BOOST_1_PURCHASED,
        &CRYPTO_BOOST_2_PURCHASED,
        &CRYPTO_BOOST_3_PURCHASED,
        &CRYPTO_BOOST_4_PURCHASED,
        &CRYPTO_BOOST_5_PURCHASED,
        &INSTA_MONEY_PURCHASED,
        &FAST_AND_FURIOUS_PURCHASED,
        &MINER_OVERLOAD_PURCHASED,
        &GOLDFINGER_PURCHASED,
        &DAILY_DEAL_BOOST_PURCHASED,
        &FREE_STANDARD_SPIN,
        &STANDARD_SPIN,
        &HAS_SEEN_STARTER_BUNDLE,
        &HAS_SEEN_EXPERT_BUNDLE,
        &HAS_SEEN_SUPERCHARGE_BUNDLE,
        &HAS_SEEN_JACKPOT_BUNDLE,
        &RESPIN_WHEEL_WITH_GEMS,
        &DOUBLE_WHEEL_WITH_GEMS,
        &DOUBLE_OFFLINE_WITH_GEMS,
        &RESETS,
        &LEVEL_UPS,
        &LEVEL_12_REACHED,
        &APP_INSTALL,
        &DELETE_USER,
        &ADDONS_LOOTBOX_BOUGHT_NORMAL,
        &ADDONS_LOOTBOX_BOUGHT_EPIC,
        &ADDONS_LOOTBOX_UNBOXED_NORMAL,
        &ADDONS_LOOTBOX_UNBOXED_EPIC,
        &ADDONS_LOOTBOX_UNBOXED_LEGENDARY,
        &ADDONS_CRAFTED_COMMON,
        &ADDONS_CRAFTED_RARE,
        &ADDONS_CRAFTED_EPIC,
        &ADDONS_CRAFTED_LEGENDARY};
    return all;
}

// Returns either the real token or the placeholder "!" plus the name. The reference points into
// the current table; a later LoadTokens replaces that table, so a caller that keeps the token for
// longer should copy it.
const std::string& AttributionToken::Token() const {
    // Loads on first use, so no start-up step has to come before the first event. A table already
    // loaded, for example by a direct call to LoadTokens, is left as it is.
    if (!AnalyticsHandlerAdjust::table_.Get()) AnalyticsHandlerAdjust::LoadTokens(NvkDeployment::Current().attributionTokens);
    // For a name that LoadTokens did not cover, operator[] adds an empty entry instead of failing.
    return (*AnalyticsHandlerAdjust::table_.Get())[name_];
}

// Accepts exactly six characters, each a lowercase letter or a digit: "abc123" passes, while
// "Abc123" and "abc12" do not.
bool AnalyticsHandlerAdjust::IsValidToken(const std::string& token) {
    if (token.size() != 6) return false;
    for (const char c : token) {
        // The casts are required: a plain char may be negative, and passing such a value to
        // islower or isdigit is undefined.
        if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Builds a complete table from the given map, with an entry for each listed event whether or not
// it has a token. With "RESETS" mapped to "abc123" the entry is "abc123"; with "ABC123", or with
// no mapping, it is "!RESETS" and a warning is logged.
void AnalyticsHandlerAdjust::LoadTokens(const std::map<std::string, std::string>& tokens) {
    auto table = std::make_shared<std::map<std::string, std::string>>();
    // Goes through the known events, not the given map, so names in the map that match no event
    // are ignored without a warning.
    for (const AttributionToken* event : All()) {
        const auto found = tokens.find(event->Name());
        if (found != tokens.end() && IsValidToken(found->second)) {
            (*table)[event->Name()] = found->second;
            continue;
        }
        // The placeholder written below can't be mistaken for a real token, since IsValidToken
        // rejects "!". It keeps the name, so a later attempt to send the event can say which one
        // was dropped.
        platform::Log::Warning("Attribution token \"" + event->Name() + "\" is missing or malformed; the event is not sent");
        (*table)[event->Name()] = "!" + event->Name();
    }
    // Published only once it is complete, so a reader never finds a half-filled table. Tokens from
    // an earlier load are not carried over.
    table_ = std::move(table);
}

// Gives the service's own word for the platform; Fire OS is reported as "amazon". Other platforms,
// such as the editor, give an empty string, and SendToService then leaves the parameter out.
std::string AnalyticsHandlerAdjust::OsParameter() {
    const std::string current = CurrentPlatform::Platform();
    if (current == CurrentPlatform::ANDROID) return "android";
    if (current == CurrentPlatform::FIREOS) return "amazon";
    if (current == CurrentPlatform::IOS) return "ios";
    return {};
}

// The one way from this handler to the sink; each TrackEvent overload ends here. The token itself
// serves as the name of the recorded event.
void AnalyticsHandlerAdjust::SendToService(const std::string& token, bool deleteUser) {
    if (IsDisabled(token)) {
        // substr(1) removes the leading "!" of the placeholder, so the log shows the plain event
        // name.
        platform::Log::Warning("Attribution event " + token.substr(1) + " has no token; dropped");
        return;
    }
    nlohmann::json parameters = nlohmann::json::object();
    if (const std::string os = OsParameter(); !os.empty()) parameters["os"] = os;
    // Sent as text, not as a JSON boolean, and present in every event, also when it is false.
    parameters["deleteUser"] = deleteUser ? "true" : "false";
    platform::AnalyticsSink::Record(platform::AnalyticsSink::Attribution, token, std::move(parameters));
}

// Needs nothing from the configuration: the tokens come from the deployment data when Token() is
// first called.
void AnalyticsHandlerAdjust::Init(const AnalyticsConfiguration&) {}

// Expects a token, not a name: the string is recorded as it stands, without a lookup in the table.
void AnalyticsHandlerAdjust::TrackEvent(const std::string& eventID) { SendToService(eventID, false); }

// The value is discarded with a warning, but the event is still sent, just as if it had been
// tracked without one.
void AnalyticsHandlerAdjust::TrackEvent(const std::string& eventID, float) {
    platform::Log::Warning("Adjust can't track an event with a value!");
    SendToService(eventID, false);
}

// A separate overload, so that whole numbers get the same treatment as fractions.
void AnalyticsHandlerAdjust::TrackEvent(const std::string& eventID, int) {
    platform::Log::Warning("Adjust can't track an event with a value!");
    SendToService(eventID, false);
}

}  // namespace Norvane::Analytics
