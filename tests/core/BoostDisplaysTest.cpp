/*
 * Checks what the player reads, sees and hears of boosts and gains: banner texts, popups, cash
 * lines, gem bursts and sounds. The fixture wires hand-built widgets into a BoostUIHandler and
 * gives that to the economy's boost manager, so a test activates a boost, runs frames and reads
 * the widget. A production boost goes straight to its banner, while the tap boosts wait at a popup
 * for the start button. Once running, a banner's time field drives the countdown, and tests write
 * to it to come near the end without running all the frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AddCashOverlay.h"
#include "core/AddGemsOverlay.h"
#include "core/BoostManager.h"
#include "core/BoostUIHandler.h"
#include "core/ProductionBoostOverlay.h"
#include "core/TapSpeedOverlay.h"
#include "core/TapSpeedPopup.h"
#include "core/TapValueOverlay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/PlayerPrefs.h"
#include "support/AudioRecorder.h"
#include "support/EconomyWorld.h"
#include "support/EngineFrames.h"
#include "support/RecordingScreens.h"
#include "ui/TapValuePopup.h"
#include "util/AudioIDs.h"
#include "util/ColorHelper.h"

namespace {

using engine::GameObject;
using engine::ui::CreateUiObject;
using engine::ui::Text;

Text& AddText(GameObject& parent, const std::string& name) { return CreateUiObject(name, &parent).AddComponent<Text>(); }

// The boost displays built by hand (as the scene lays them out) over the economy without a
// scene, with a boost manager that reaches them through its display holder.
class BoostDisplaysTest : public ::testing::Test {
protected:
    // The handler's fields are filled before the closing Frames(1), so the components get their
    // first frame with these references in place. Widgets a test adds later, such as the tap speed
    // ones, need a frame of their own.
    BoostDisplaysTest() {
        economy.core.gameUI = screens;
        GameObject& root = CreateUiObject("BoostUI");
        handler = root.AddComponent<BoostUIHandler>();
        economy.boosts().uiHandler = handler;

        GameObject& production = CreateUiObject("ProductionBoostBanner", &root);
        handler->productionBoostOverlay = &production.AddComponent<ProductionBoostOverlay>();
        handler->productionBoostOverlay->body = &AddText(production, "body");
        handler->productionBoostOverlay->naviAnimation = &CreateUiObject("naviAnimation", &production);

        GameObject& tap = CreateUiObject("TapValueBanner", &root);
        handler->tapValueOverlay = &tap.AddComponent<TapValueOverlay>();
        handler->tapValueOverlay->body = &AddText(tap, "body");

        GameObject& popup = CreateUiObject("TapValuePopup", &root);
        handler->tapValuePopup = &popup.AddComponent<TapValuePopup>();
        handler->tapValuePopup->bodyText = &AddText(popup, "bodyText");
        handler->tapValuePopup->headlineText = &AddText(popup, "headlineText");
        handler->tapValuePopup->declineButtonText = &AddText(popup, "declineButtonText");
        handler->tapValuePopup->declineButton = &CreateUiObject("declineButton", &popup).AddComponent<engine::ui::Button>();
        handler->tapValuePopup->tapBoostIcon = &CreateUiObject("tapBoostIcon", &popup).AddComponent<engine::ui::Image>();
        // The boost's level picks the icon by its place in this list, so the order matters: level
        // 3 shows the fourth entry.
        handler->tapValuePopup->tapBoostIcons = {{"level0"}, {"level1"}, {"level2"}, {"level3"}};

        GameObject& cash = CreateUiObject("AddCashOverlay", &root);
        handler->addCashOverlay = &cash.AddComponent<AddCashOverlay>();
        GameObject& line = CreateUiObject("lineTemplate", &cash);
        AddCashUI& lineTexts = line.AddComponent<AddCashUI>();
        lineTexts.CashAmountText = &AddText(line, "CashAmountText");
        lineTexts.CashNameText = &AddText(line, "CashNameText");
        // Inactive, the template stays out of sight and out of CashLines; a clone counts only once
        // it has been switched on.
        line.SetActive(false);
        handler->addCashOverlay->lineTemplate = &line;
        GameObject& coins = CreateUiObject("Particles", &cash);
        handler->addCashOverlay->Particles = &coins;
        handler->addCashOverlay->particleSys = &coins.AddComponent<engine::ui::ParticleSystem>();

        GameObject& gems = CreateUiObject("AddGemsOverlay", &root);
        handler->addGemsOverlay = &gems.AddComponent<AddGemsOverlay>();
        handler->addGemsOverlay->gemAmountText = &AddText(gems, "gemAmountText");
        GameObject& gemParticles = CreateUiObject("particles", &gems);
        gemParticles.AddComponent<engine::ui::ParticleSystem>();
        handler->addGemsOverlay->particles = &gemParticles;
        Frames(1);
    }
    // A destructor's body runs before the members are destroyed, so the widgets go while the
    // economy, the audio recorder and the screens still exist.
    ~BoostDisplaysTest() override { world.DestroyAll(); }

    // With the default step, Frames(6) is 0.6 s, just past the half second in which the tap value
    // popup takes no answer.
    void Frames(int count, float step = 0.1f) { testing_support::RunFrames(world, count, step); }
    // Lists the cash lines in child order, which the height test needs to match heights to calls.
    // The filter drops the template, siblings such as Particles, and lines that are destroyed but
    // still hang on the parent.
    std::vector<GameObject*> CashLines() {
        std::vector<GameObject*> lines;
        GameObject& overlay = handler->addCashOverlay->gameObject();
        for (std::size_t i = 0; i < overlay.transform().ChildCount(); ++i) {
            GameObject& child = overlay.transform().GetChild(i)->gameObject();
            if (child.ActiveSelf() && child.Name() == "lineTemplate(Clone)" && !child.IsDestroyed()) lines.push_back(&child);
        }
        return lines;
    }
    int Played(const std::string& item) {
        int count = 0;
        for (const std::string& name : audio->Played()) count += name == item ? 1 : 0;
        return count;
    }

    engine::Engine world;  // first, so the economy shares it; its objects go in the destructor
    testing_support::EconomyWorld economy;
    testing_support::ScopedAudioRecorder audio;
    // The same object is the core's gameUI, so navigationShown tells whether the navigation is on
    // show.
    std::shared_ptr<testing_support::RecordingScreens> screens = std::make_shared<testing_support::RecordingScreens>();
    engine::Ref<BoostUIHandler> handler;
};

TEST(ProductionBannerTime, FormatsHoursOnlyWhenThereAreAny) {
    // 3725 is 1 * 3600 + 2 * 60 + 5, hence 1:02:05. Hours carry no leading zero, minutes and
    // seconds do, and a fraction is dropped: 59.5 gives 00:59, not 01:00.
    const std::vector<std::pair<double, std::string>> cases{
        {3725, "1:02:05"}, {605, "10:05"}, {59.5, "00:59"}, {43200, "12:00:00"}, {0, "00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ProductionBoostOverlay::FormatTime(seconds), text) << seconds;
    }
}

TEST_F(BoostDisplaysTest, AProductionBoostCountsDownOnItsBannerAndEndsThere) {
    // The list holds the multiplier and the seconds; the next argument is the level, which picks
    // the text colour.
    economy.boosts().ActivateBoost(BoostManager::BoostType::Production, std::vector<double>{22, 3725}, 1, false, false);
    ProductionBoostOverlay& banner = *handler->productionBoostOverlay;
    ASSERT_TRUE(banner.gameObject().ActiveSelf());
    const std::string yellow = ColorHelper::GetHex(ColorHelper::GetColorForLevel(1, true));
    EXPECT_EQ(banner.body->GetText(), "<color=" + yellow + ">x22</color> mining power on all Miners for <color=" +
                                          yellow + ">1:02:05</color>");
    // GetText keeps the colour tags, while VisibleText must have them stripped.
    EXPECT_EQ(banner.body->VisibleText().find('<'), std::string::npos);
    EXPECT_TRUE(banner.naviAnimation->ActiveSelf());

    economy.boosts().ActivateBoost(BoostManager::BoostType::Production, std::vector<double>{22, 100}, 1, false, false);
    // The second boost adds its time to the running one: 3725 + 100. No frame has run since the
    // first, so nothing has been counted off yet.
    EXPECT_FLOAT_EQ(banner.time, 3825.0f);
    banner.time = 0.25f;
    Frames(1);
    // After one frame about 0.15 s is left on the banner. The manager's boost and the stored time
    // must both follow it, or a restart would resume with a different time than the one shown.
    EXPECT_FLOAT_EQ(economy.boosts().currentProdBoost->GetTime(), banner.time);
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat(BoostManager::currentBoostTimeSaveID), banner.time);
    // Three more frames take 0.3 s from the remaining 0.15 s and so end the boost.
    Frames(3);
    EXPECT_FALSE(economy.boosts().currentProdBoost);
    EXPECT_FALSE(banner.gameObject().ActiveSelf());
    EXPECT_FALSE(banner.naviAnimation->ActiveSelf());
    // The last stored time may lie a little below zero; a start treats zero and less alike, as
    // nothing to resume.
    EXPECT_LE(platform::PlayerPrefs::GetFloat(BoostManager::currentBoostTimeSaveID), 0.0f);
}

TEST_F(BoostDisplaysTest, ATapValueBoostWaitsForItsPopupAndCountsDownOnceStarted) {
    economy.boosts().ActivateBoost(BoostManager::BoostType::TapValue, std::vector<double>{100, 20}, 3, false, false);
    TapValuePopup& popup = *handler->tapValuePopup;
    // Activation only opens the popup; the countdown begins with an accepted press of the start
    // button.
    ASSERT_TRUE(popup.gameObject().ActiveSelf());
    EXPECT_EQ(popup.bodyText->GetText(), "Tap value x100 for 20 seconds.");
    EXPECT_EQ(popup.tapBoostIcon->GetSprite().id, "level3");
    EXPECT_TRUE(popup.declineButton->Interactable());

    popup.StartButtonPressed();  // within the first half second: only the click
    EXPECT_TRUE(popup.gameObject().ActiveSelf());
    // 0.6 s passes the lock, so the same press that did nothing before now starts the boost.
    Frames(6);
    popup.StartButtonPressed();
    EXPECT_FALSE(popup.gameObject().ActiveSelf());
    // The navigation stays hidden while the boost runs and comes back when it ends.
    EXPECT_FALSE(screens->navigationShown);

    TapValueOverlay& banner = *handler->tapValueOverlay;
    const std::string green = ColorHelper::GetHex(ColorHelper::GetColorForLevel(3, true));
    EXPECT_EQ(banner.body->GetText(), "TAP FAST!\n<color=" + green + ">x100</color> for <color=" + green +
                                          ">20</color> seconds");
    // 19.7 s are left and the banner still says 20, so the seconds are not simply cut off.
    Frames(3);  // 0.3 s
    EXPECT_NE(banner.body->GetText().find(">20</color>"), std::string::npos);
    // Eleven frames in all leave 18.9 s, which reads as 19.
    Frames(8);  // 1.1 s
    EXPECT_NE(banner.body->GetText().find(">19</color>"), std::string::npos);
    EXPECT_EQ(economy.core.lastTapValueMultiplier, 100);
    // Less than one frame's step, so the next frames end the boost without running the other 18
    // seconds.
    banner.time = 0.05f;
    Frames(2);
    EXPECT_FALSE(economy.boosts().currentTapValueBoost);
    EXPECT_FALSE(banner.gameObject().ActiveSelf());
    EXPECT_TRUE(screens->navigationShown);
}

TEST_F(BoostDisplaysTest, APurchasedTapValueBoostCannotBeDeclined) {
    // The last argument marks the boost as purchased. That alone disables the decline button and
    // fades its text to half.
    economy.boosts().ActivateBoost(BoostManager::BoostType::TapValue, std::vector<double>{3, 30}, 0, false, true);
    TapValuePopup& popup = *handler->tapValuePopup;
    EXPECT_EQ(popup.bodyText->GetText(), "Tap value x3 for 30 seconds.");
    EXPECT_FALSE(popup.declineButton->Interactable());
    EXPECT_FLOAT_EQ(popup.declineButtonText->GetAlpha(), 0.5f);
    // Waits out the half-second lock, so that the refusal below comes from the purchase and not
    // from the lock.
    Frames(6);
    popup.OnCloseButtonPressed();  // the back key
    EXPECT_TRUE(popup.gameObject().ActiveSelf());
    EXPECT_TRUE(economy.boosts().currentTapValueBoost);
}

// The back key held through the first half second clicks once, not every frame; a new hold
// clicks again; held once the lock is over, it declines.
TEST_F(BoostDisplaysTest, TheBackKeyHeldThroughTheTapValueLockClicksOnce) {
    economy.boosts().ActivateBoost(BoostManager::BoostType::TapValue, std::vector<double>{3, 30}, 0, false, false);
    TapValuePopup& popup = *handler->tapValuePopup;
    audio->Clear();
    engine::RawInput back;
    back.backKeyHeld = true;
    // Steps of 0.05 s put several frames inside the half second, so a click repeated in each frame
    // would show up in the count.
    auto hold = [&](int frames) {
        for (int i = 0; i < frames; ++i) world.RunFrame(0.05f, back);
    };
    // Copies the list first, because begin and end must come from the same vector.
    auto clicks = [&] {
        const std::vector<std::string> played = audio->Played();
        return std::count(played.begin(), played.end(), AudioIDs::click);
    };
    hold(4);  // 0.2 s
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(popup.gameObject().ActiveSelf());
    // A frame without the key ends the hold, so the next press counts as a new one. 0.25 s have
    // now passed.
    world.RunFrame(0.05f);  // let go
    hold(2);
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(popup.gameObject().ActiveSelf());
    // The hold goes on from 0.35 s to 0.65 s and crosses the limit on the way. The key is not
    // pressed anew, yet the popup declines as soon as the lock is over. That gives the third
    // click, and the frames after it add none.
    hold(6);  // past the half second
    EXPECT_FALSE(popup.gameObject().ActiveSelf());
    EXPECT_EQ(clicks(), 3);
    EXPECT_FALSE(economy.boosts().currentTapValueBoost);
}

TEST_F(BoostDisplaysTest, DecliningATapValueBoostEndsItAtOnce) {
    int ended = 0;
    const auto id = BoostManager::TapBoostEnded.AddListener([&] { ++ended; });
    economy.boosts().ActivateBoost(BoostManager::BoostType::TapValue, std::vector<double>{3, 30}, 0, false, false);
    // Inside the first half second the button would only click.
    Frames(6);
    // Forgets the sounds of the activation, so the list below holds just those of the decline, in
    // order.
    audio->Clear();
    handler->tapValuePopup->DeclineButtonPressed();
    // The event is static and outlives the test, while the listener refers to the local counter,
    // so it has to go before the test returns.
    BoostManager::TapBoostEnded.RemoveListener(id);
    EXPECT_FALSE(economy.boosts().currentTapValueBoost);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(audio->Played(), (std::vector<std::string>{AudioIDs::click, AudioIDs::deny}));
}

TEST_F(BoostDisplaysTest, CashGainsStackAtThreeHeightsAndStartOverAfterAPause) {
    AddCashOverlay& overlay = *handler->addCashOverlay;
    // The second argument is the level, which sets the size of the burst: 40 particles for level 1
    // here, 20 for level -1 further down.
    overlay.Show(2'500'000, 1);
    std::vector<GameObject*> lines = CashLines();
    ASSERT_EQ(lines.size(), 1u);
    AddCashUI* texts = lines[0]->GetComponent<AddCashUI>();
    ASSERT_NE(texts->CashAmountText, nullptr);
    // A clone's text fields must point at its own children. If they still pointed at the
    // template's, the gain would be written to an object nobody sees.
    EXPECT_EQ(texts->CashAmountText->gameObject().Parent(), lines[0]) << "the line writes its own texts";
    EXPECT_EQ(texts->CashNameText->gameObject().Parent(), lines[0]);
    EXPECT_EQ(texts->CashAmountText->GetText(), "+$2.500");
    EXPECT_EQ(texts->CashNameText->GetText(), "Million");
    // The burst does not happen inside Show; it takes a frame.
    Frames(1);
    EXPECT_EQ(overlay.particleSys->BurstCount(), 40);

    for (int i = 0; i < 3; ++i) overlay.Show(10, 0);
    lines = CashLines();
    ASSERT_EQ(lines.size(), 4u);
    std::vector<float> heights;
    for (GameObject* line : lines) heights.push_back(engine::ui::RectOf(*line).AnchoredPosition().y);
    // The heights repeat after three lines: -10, -40, 20, then -10 again for the fourth.
    EXPECT_EQ(heights, (std::vector<float>{-10, -40, 20, -10}));

    Frames(20);  // 2 s
    EXPECT_TRUE(CashLines().empty());
    overlay.Show(10, -1);
    // Without the restart, the fifth line would be next in turn at -40; -10 shows that the pause
    // reset the order.
    EXPECT_FLOAT_EQ(engine::ui::RectOf(*CashLines().at(0)).AnchoredPosition().y, -10.0f);
    Frames(1);
    EXPECT_EQ(overlay.particleSys->BurstCount(), 20);
}

TEST_F(BoostDisplaysTest, GemGainsNameTheirUnitAndCapTheirBurst) {
    AddGemsOverlay& overlay = *handler->addGemsOverlay;
    auto* particles = overlay.particles->GetComponent<engine::ui::ParticleSystem>();
    overlay.Show(1, 0);
    EXPECT_EQ(overlay.gemAmountText->GetText(), "+ 1 Gem");
    // No frame runs between the two calls, so the first gain's burst is still waiting when the
    // second takes its place.
    overlay.Show(5, 0);
    EXPECT_EQ(overlay.gemAmountText->GetText(), "+ 5 Gems");
    // The particles are switched on in a later frame, not by Show itself.
    EXPECT_FALSE(overlay.particles->ActiveSelf());
    Frames(2);
    EXPECT_TRUE(overlay.particles->ActiveSelf());
    EXPECT_EQ(particles->BurstCount(), 5);
    EXPECT_EQ(Played(AudioIDs::gemCollect), 1);  // the first gain's burst was replaced

    // Without the cap, the burst would have one particle for each gem, as the 5 gems above had.
    overlay.Show(5000, 0);
    Frames(2);
    EXPECT_EQ(particles->BurstCount(), AddGemsOverlay::MaxBurstParticles);
    EXPECT_LE(particles->ParticleCount(), AddGemsOverlay::MaxBurstParticles + 5);  // with the last 5 still flying
}

TEST_F(BoostDisplaysTest, OneShotRewardsShowTheirGain) {
    economy.boosts().ActivateBoost(BoostManager::BoostType::ExactCash, std::vector<double>{1234.5}, -1, false, false);
    // The amount is booked as it stands, with no conversion from coins, and the player starts with
    // no cash.
    EXPECT_DOUBLE_EQ(economy.player().cash, 1234.5);
    ASSERT_EQ(CashLines().size(), 1u);
    const int gemsBefore = economy.player().gems;
    economy.boosts().ActivateBoost(BoostManager::BoostType::Gems, std::vector<double>{5}, 0, false, false);
    EXPECT_EQ(economy.player().gems, gemsBefore + 5);
    EXPECT_EQ(handler->addGemsOverlay->gemAmountText->GetText(), "+ 5 Gems");
}

TEST_F(BoostDisplaysTest, ATapSpeedBoostIsOfferedAndCountsDownOnceStarted) {
    // The fixture leaves out the tap speed widgets, so they are built and registered here and get
    // their first frame before the boost.
    GameObject& popupObject = CreateUiObject("TapSpeedPopup", &handler->gameObject());
    handler->tapSpeedPopup = &popupObject.AddComponent<TapSpeedPopup>();
    handler->tapSpeedPopup->bodyText = &AddText(popupObject, "bodyText");
    GameObject& bannerObject = CreateUiObject("TapSpeedBanner", &handler->gameObject());
    handler->tapSpeedOverlay = &bannerObject.AddComponent<TapSpeedOverlay>();
    handler->tapSpeedOverlay->body = &AddText(bannerObject, "body");
    Frames(1);

    economy.boosts().ActivateBoost(BoostManager::BoostType::TapSpeed, std::vector<double>{5, 12.5}, 0, false, false);
    EXPECT_EQ(handler->tapSpeedPopup->bodyText->GetText(), "Hold finger to tap (+5/sec) for 12.5 seconds");
    // Pressed with no frame in between: unlike the tap value popup, this one has no opening lock.
    handler->tapSpeedPopup->StartButtonPressed();
    EXPECT_FALSE(popupObject.ActiveSelf());
    // The popup names the exact 12.5 seconds, while the banner shows whole seconds and says 13.
    EXPECT_EQ(handler->tapSpeedOverlay->body->GetText(), "Hold to tap 5 times for 13 seconds");
    handler->tapSpeedOverlay->time = 0.05f;
    Frames(2);
    EXPECT_FALSE(economy.boosts().currentTapSpeedBoost);
    EXPECT_FALSE(bannerObject.ActiveSelf());
}

}  // namespace
