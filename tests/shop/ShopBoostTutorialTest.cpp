// When the one-time hint towards the shop's boosts may show.
#include <gtest/gtest.h>

#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "shop/ShopBoostTutorial.h"
#include "support/ScopedPreferenceStore.h"

namespace {

using platform::PlayerPrefs;

TEST(ShopBoostTutorial, ShowsOnceToAPlayerAboveLevelThirteenWhoSawTheHypeTipAndOwnsNoPremiumCharacter) {
    struct Case {
        const char* name;
        int level;
        bool sawHypeTip;
        bool ownsCharacter;
        bool shownBefore;
        bool shows;
    };
    // The first case meets every condition and each later one breaks exactly one, so a failure
    // points to a single rule. Level 13 is still too low, level 14 is enough.
    for (const Case& c : {Case{"all met", 14, true, false, false, true}, Case{"level 13", 13, true, false, false, false},
                          Case{"no hype tip", 20, false, false, false, false},
                          Case{"owns a character", 20, true, true, false, false},
                          Case{"shown before", 20, true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        // A fresh store per case keeps the flags of one case out of the next.
        testing_support::ScopedPreferenceStore store;
        PlayerPrefs::SetInt(PlayerPrefKeys::HasSeenHypeTutorial, c.sawHypeTip ? 1 : 0);
        // One unlocked character is enough to hold the hint back.
        if (c.ownsCharacter) PlayerPrefs::SetInt("PREMIUM_CHAR_8_UNLOCKED", 1);
        if (c.shownBefore) ShopBoostTutorial::SetBuyBoostTutorialCanBeShown(false);
        EXPECT_EQ(ShopBoostTutorial::ShouldShowTutorial(c.level), c.shows);
    }
}

}  // namespace
