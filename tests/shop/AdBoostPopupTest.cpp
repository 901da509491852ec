/*
 * Checks the ad boost popup, from its static helpers up to a popup running in a scene. The helpers
 * turn remaining seconds into texts, a clock string and bar widths, while the remaining time
 * itself is kept by SaveGameManager, where a paid video adds to it. The scene test follows one
 * video from AdFinished through the stored time to the clock text and the easing bar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "persistence/SaveGameManager.h"
#include "persistence/VyTime.h"
#include "shop/AdBoostPopup.h"
#include "support/EconomyWorld.h"
#include "support/ManualClock.h"

namespace {

// Six videos from no boost: four hours each, the sixth capped at a day ahead. The popup's
// description offers to maximize only from 84 % of a day on, so at 20 hours it still offers more.
TEST(AdBoost, SixVideosFromZeroCapAtADayAndTheTextFollowsTheRemainingTime) {
    engine::Engine world;
    testing_support::EconomyWorld economy;
    VyTime::SetClock(std::make_shared<testing_support::ManualClock>());
    struct Step {
        int remaining;
        const char* clock;
        bool maximizes;
    };
    // Each video adds 14,400 seconds, so six reach 6 × 14,400 = 86,400. That full day reads
    // 24:00:00 rather than wrapping to zero, and it is the only step past the maximizing
    // threshold, since 72,000 falls 576 seconds short of it.
    const std::vector<Step> steps = {{14400, "04:00:00", false}, {28800, "08:00:00", false}, {43200, "12:00:00", false},
                                     {57600, "16:00:00", false}, {72000, "20:00:00", false}, {86400, "24:00:00", true}};
    EXPECT_EQ(AdBoostPopup::TextsFor(0, false).bonus, "");
    EXPECT_NE(AdBoostPopup::TextsFor(0, false).description.find("DOUBLE"), std::string::npos);
    for (const Step& step : steps) {
        SaveGameManager::AddAdBoostRemainingSeconds(AdBoostPopup::SecondsPerVideo);
        const int remaining = SaveGameManager::GetAdBoostRemainingSeconds();
        EXPECT_EQ(remaining, step.remaining);
        EXPECT_EQ(AdBoostPopup::FormatClock(remaining), step.clock);
        const AdBoostPopup::Texts texts = AdBoostPopup::TextsFor(remaining, false);
        EXPECT_EQ(texts.description.find("maximize") != std::string::npos, step.maximizes) << step.remaining;
        EXPECT_EQ(texts.bonus.empty(), step.maximizes) << step.remaining;
    }
}

TEST(AdBoost, TheMaximizingTextStartsAtTwentyHoursNineMinutesThirtySixSeconds) {
    // 84 % of 86,400 is 72,576 seconds, which is 20:09:36. The threshold itself already maximizes;
    // one second less does not.
    const int threshold = 20 * 3600 + 9 * 60 + 36;
    EXPECT_EQ(AdBoostPopup::TextsFor(threshold - 1, false).description.find("maximize"), std::string::npos);
    EXPECT_NE(AdBoostPopup::TextsFor(threshold, false).description.find("maximize"), std::string::npos);
    const AdBoostPopup::Texts forever = AdBoostPopup::TextsFor(1, true);
    EXPECT_EQ(forever.description, "Your Ad Boost is running forever!");
    EXPECT_FALSE(forever.watchButtonShown);
}

TEST(AdBoost, TheBarsShowTheTimeLeftAndPreviewOneMoreVideo) {
    EXPECT_FLOAT_EQ(AdBoostPopup::Bar1Width(86400), 456.0f);
    // Bar one spreads 456 over a day, so a four-hour video is worth 456 / 6 = 76. Bar two is bar
    // one plus those 76: 456 + 76 = 532 and 228 + 76 = 304. At zero seconds it stays at 0 instead
    // of previewing 76.
    EXPECT_FLOAT_EQ(AdBoostPopup::Bar2Width(86400), 532.0f);
    EXPECT_FLOAT_EQ(AdBoostPopup::Bar1Width(0), 0.0f);
    EXPECT_FLOAT_EQ(AdBoostPopup::Bar2Width(0), 0.0f);
    EXPECT_FLOAT_EQ(AdBoostPopup::Bar1Width(43200), 228.0f);
    EXPECT_FLOAT_EQ(AdBoostPopup::Bar2Width(43200), 304.0f);
}

// The popup's finished handler: one video adds four hours, counts, and the bars ease toward the
// new time a tenth of the gap per frame.
TEST(AdBoost, AVideoPaidToThePopupAddsFourHoursAndTheBarsEaseTowardIt) {
    engine::Engine world;
    testing_support::EconomyWorld economy;
    VyTime::SetClock(std::make_shared<testing_support::ManualClock>());
    engine::GameObject& object = engine::GameObject::Create("AdBoostPopup");
    object.SetActive(false);
    auto& popup = object.AddComponent<AdBoostPopup>();
    popup.bar1 = engine::GameObject::Create("Bar1", &object);
    popup.bar2 = engine::GameObject::Create("Bar2", &object);
    popup.timeText = engine::GameObject::Create("Time", &object).AddComponent<engine::ui::Text>();
    popup.Show();
    EXPECT_DOUBLE_EQ(popup.seconds, 0.0);
    popup.AdFinished();
    EXPECT_EQ(SaveGameManager::GetAdBoostRemainingSeconds(), 14400);
    world.RunFrame(0.02f);
    EXPECT_EQ(popup.timeText->GetText(), "04:00:00");
    // The clock text shows the stored time at once, while seconds has covered only a tenth of the
    // gap from 0 to 14,400.
    EXPECT_NEAR(popup.seconds, 1440.0, 1.0);
    EXPECT_NEAR(engine::ui::RectOf(*popup.bar1).SizeDelta().x, AdBoostPopup::Bar1Width(1440.0), 0.5f);
    // After 200 frames 0.9^200 of the gap is left, far below the tolerance, so the bar sits at the
    // width for four hours.
    for (int i = 0; i < 200; ++i) world.RunFrame(0.02f);
    EXPECT_NEAR(engine::ui::RectOf(*popup.bar1).SizeDelta().x, 76.0f, 0.5f);
}

}  // namespace
