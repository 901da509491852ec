/*
 * Books a video that has paid out: its event goes to the analytics manager and to Firebase, the
 * watched count rises, and the daily events follow if the placement's stored flag is still zero.
 * All that differs between placements comes from one table row. The flags are set here but not
 * cleared here, so a placement's daily events stay silent until its flag reads zero again.
 */
#include "shop/AdPlacement.h"

#include <array>

#include "core/PlayerPrefKeys.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "platform/PlayerPrefs.h"

namespace {

using Keys = PlayerPrefKeys;
using Norvane::Analytics::AnalyticsHandlerAdjust;
using Norvane::Analytics::AttributionToken;
using platform::PlayerPrefs;

struct Row {
    const char* type;
    const AttributionToken& event;
    const char* dailyFlag;
    const AttributionToken& dailyEvent;
};

// The enum value is the index, so the rows must keep the order of AdPlacement: DoubleWheel is 2
// and takes the third row.
const Row& RowOf(AdPlacement placement) {
    static const std::array<Row, 4> rows = {{
        {"ad_boost", AnalyticsHandlerAdjust::VIDEO_AD_ADBOOST, Keys::DAILY_ENGAGEMENT_ADBOOST_TRACKED,
         AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_ADBOOST},
        {"double_offline", AnalyticsHandlerAdjust::VIDEO_AD_DOUBLE_OFFLINE, Keys::DAILY_ENGAGEMENT_DOUBLE_OFFLINE_TRACKED,
         AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_OFFLINE},
        {"double_wheel", AnalyticsHandlerAdjust::VIDEO_AD_DOUBLE_WHEEL, Keys::DAILY_ENGAGEMENT_DOUBLE_WHEEL_TRACKED,
         AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_WHEEL},
        {"message", AnalyticsHandlerAdjust::VIDEO_AD_MESSAGE, Keys::DAILY_ENGAGEMENT_MESSAGE_TRACKED,
         AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_MESSAGE},
    }};
    return rows[static_cast<std::size_t>(placement)];
}

void Track(const AttributionToken& event, const char* eventName, const char* type) {
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(event);
    FirebaseEventCreator::LogEvent(eventName, FirebaseEventCreator::Parameter{"type", type});
}

bool NoPlacementTrackedToday() {
    for (const AdPlacement placement :
         {AdPlacement::AdBoost, AdPlacement::DoubleOffline, AdPlacement::DoubleWheel, AdPlacement::Message}) {
        if (PlayerPrefs::GetInt(RowOf(placement).dailyFlag) != 0) return false;
    }
    return true;
}

}  // namespace

const char* AdPlacementBookkeeping::TypeValue(AdPlacement placement) { return RowOf(placement).type; }

void AdPlacementBookkeeping::VideoPaidOut(AdPlacement placement) {
    const Row& row = RowOf(placement);
    Track(row.event, "ads_watched", row.type);
    PlayerPrefs::SetInt(Keys::VIDEOS_WATCHED, PlayerPrefs::GetInt(Keys::VIDEOS_WATCHED) + 1);
    if (PlayerPrefs::GetInt(row.dailyFlag) != 0) return;
    // Has to run before this placement's own flag is set, or the any-placement event could never
    // go out. If AdBoost pays first and Message later, AdBoost sends both daily events and Message
    // only its own.
    if (NoPlacementTrackedToday()) {
        Track(AnalyticsHandlerAdjust::VIDEO_AD_DAILY_ENGAGEMENT_ANY_PLACEMENT, "ads_watched_daily_engagement", "any_placement");
    }
    PlayerPrefs::SetInt(row.dailyFlag, 1);
    Track(row.dailyEvent, "ads_watched_daily_engagement", row.type);
}
