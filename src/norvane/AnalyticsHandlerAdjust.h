#pragma once

namespace Norvane::Analytics {

// The attribution service's event tokens that the game core sends.
// Still to be completed: the full table, with the tokens issued by the attribution service for
// the live app; these are the tokens of the development app.
class AnalyticsHandlerAdjust {
public:
    static constexpr const char* RESETS = "rs7k2q";
    static constexpr const char* DAILY_GEMS_REACHED_25 = "dg25a1";
    static constexpr const char* DAILY_GEMS_REACHED_50 = "dg50b2";
    static constexpr const char* DAILY_GEMS_REACHED_75 = "dg75c3";
    static constexpr const char* DAILY_GEMS_REACHED_100 = "dg10d4";
    static constexpr const char* DAILY_GEMS_REACHED_150 = "dg15e5";
    static constexpr const char* DAILY_GEMS_REACHED_200 = "dg20f6";
    static constexpr const char* LEVEL_UPS = "lu8m3w";
    static constexpr const char* LEVEL_12_REACHED = "l12r9x";
    static constexpr const char* VIDEO_AD_DOUBLE_OFFLINE = "vdo4k7";
    static constexpr const char* DOUBLE_OFFLINE_WITH_GEMS = "dog3h8";
    static constexpr const char* VIDEO_AD_DAILY_ENGAGEMENT_ANY_PLACEMENT = "vea5n2";
    static constexpr const char* VIDEO_AD_DAILY_ENGAGEMENT_DOUBLE_OFFLINE = "ved6p1";

    AnalyticsHandlerAdjust() = delete;
};

}  // namespace Norvane::Analytics
