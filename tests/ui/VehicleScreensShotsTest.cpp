// The vehicle kinds on the street and the vehicle screens as a player sees them, from the game
// running in its offscreen window: one screenshot each under the build's
// screenshots/vehicles, and no text laid out larger than its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TextBoxes.h"
#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RandomGiftManager.h"
#include "support/AudioRecorder.h"
#include "support/FinishedTutorial.h"
#include "support/LogCapture.h"
#include "support/PngImage.h"
#include "support/ScopedPreferenceStore.h"
#include "support/StartedScene.h"
#include "traffic/VehiclesManager.h"
#include "ui/GameUIManager.h"
#include "ui/VehicleScreens.h"

namespace {

// Sixty steps make one game second, so settling for 3.5 s takes about 210 frames.
constexpr float kStep = 1.0f / 60.0f;
constexpr const char* kTemplates = "Canvas/HomeLayer/Street/Traffic/Templates/";

// The numbers are positions in the vehicle's key list, counted from 0. Perks that are not listed
// keep their stored value; nothing is cleared here.
void SetPerks(VehicleID vehicle, std::initializer_list<int> perks) {
    for (int perk : perks) {
        platform::PlayerPrefs::SetInt(VehiclePerks::GetVehiclePerks(vehicle)[static_cast<std::size_t>(perk)], 1);
    }
}

// The game running in its window, with helpers that bring it into a state worth a picture. The
// helpers report missing scene content as false or null, so the test can fail with a message
// instead of crashing.
class ShotWorld {
public:
    ShotWorld() {
        // Logos and tutorial are marked as done before the scene starts, so the game is already
        // past them when it comes up.
        IntroLogos::wasShown = true;
        testing_support::FinishTutorial();
        testing_support::StartGameScene(world, [&] { world.RunFrame(kStep); });
    }
    GameCore& core() { return *GameCore::instance; }
    VehiclesManager& street() { return *core().VehiclesManager; }
    void Settle(double seconds) {
        // The end is set in game time, not in a number of frames, so the loop can run past it by
        // up to one step and relies on each frame moving gameTime forward.
        const double end = world.TimeData().gameTime + seconds;
        while (world.TimeData().gameTime < end) world.RunFrame(kStep);
    }
    // Sends the template's kind down the street with its escorts and lets it drive into view.
    bool Drive(const std::string& name, double seconds) {
        engine::GameObject* object = engine::scene::ResolvePath(kTemplates + name);
        Vehicle* prefab = object != nullptr ? object->GetComponent<Vehicle>() : nullptr;
        if (prefab == nullptr) return false;
        // The gift countdown stays out of the way: only this group drives.
        core().GetRandomGiftManager()->giftTimerRunning = false;
        // With a single entry in the list, the street has no other kind to choose.
        street().SpawnableVehicles = {prefab};
        if (!street().TryStartVehicle()) return false;
        Settle(seconds);
        // Also fails when the group has already left the street, so the seconds must suit the
        // kind: 2.5 for the bikes, 6.0 for the road train.
        return !street().ActiveVehicles().empty();
    }
    template <typename T>
    T* At(const std::string& path) {
        engine::GameObject* object = engine::scene::ResolvePath(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    // Members are built in this order and destroyed in reverse. The store, log and audio recorder
    // therefore exist before the engine and outlast it, and the window is ready before the
    // constructor body starts the scene.
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    engine::sdl::SdlWindowBackend window;  // 540 x 960
};

// The name becomes both the test's suffix and the picture's file name, so it must be unique and
// use just letters, digits and underscores. The arrange function returns false when the state
// could not be reached.
struct Shot {
    const char* name;
    std::function<bool(ShotWorld&)> arrange;
};

// Each entry runs in a ShotWorld of its own, and the perks are stored before the vehicle starts or
// the screen opens, so that both are set up with them.
std::vector<Shot> Shots() {
    return {
        {"street_box_truck", [](ShotWorld& w) { return w.Drive("BoxTruck", 3.5); }},
        {"street_police_backup_and_getaway",
         [](ShotWorld& w) {
             // Perk 2 is the backup and perk 3 the heist with its getaway car, so one group shows
             // both.
             SetPerks(VehicleID::Police, {2, 3});
             // SetSkin takes the number of the look itself, while SetIndex counts through the
             // unlocked looks.
             VehicleSkinPlayerPref::SetSkin(VehicleID::Police, 3);
             return w.Drive("Police", 4.0);
         }},
        {"street_tank_and_drone",
         [](ShotWorld& w) {
             SetPerks(VehicleID::Tank, {2});
             return w.Drive("Tank", 4.5);
         }},
        {"street_bike_buddies",
         [](ShotWorld& w) {
             SetPerks(VehicleID::Motorbike, {2, 3});
             VehicleSkinPlayerPref::SetSkin(VehicleID::Motorbike, 4);
             return w.Drive("Bike", 2.5);
         }},
        {"street_ice_cream_extra_scoop",
         [](ShotWorld& w) {
             SetPerks(VehicleID::Icecream, {3});
             return w.Drive("IceCream", 3.5);
         }},
        {"street_road_train_heavy",
         [](ShotWorld& w) {
             SetPerks(VehicleID::Roadtrain, {3});
             return w.Drive("RoadTrain", 6.0);
         }},
        {"perk_offer",
         [](ShotWorld& w) {
             SetPerks(VehicleID::Tank, {0});
             auto* overlay = w.At<VehicleUpgradeOverlay>("Canvas/PopupLayer/VehicleUpgradeOverlay");
             if (overlay == nullptr) return false;
             overlay->Show();
             // A second of frames passes before the picture, so the screen is not caught while it
             // is still opening.
             w.Settle(1.0);
             return true;
         }},
        {"info_popup_tank",
         [](ShotWorld& w) {
             SetPerks(VehicleID::Tank, {3});
             auto* popup = w.At<VehicleInfoPopup>("Canvas/PopupLayer/VehicleInfoPopup");
             if (popup == nullptr) return false;
             popup->Show();
             // The tank's card sits in a scroll view, so the popup is opened first and then moved
             // to that card.
             popup->ScrollToVehicle(VehicleID::Tank);
             w.Settle(1.0);
             return true;
         }},
        {"info_popup_police_full",
         [](ShotWorld& w) {
             // Owning all four police perks replaces the unlock text with the character button;
             // the motorbike gets one perk and so stays part way.
             SetPerks(VehicleID::Police, {0, 1, 2, 3});
             SetPerks(VehicleID::Motorbike, {1});
             auto* popup = w.At<VehicleInfoPopup>("Canvas/PopupLayer/VehicleInfoPopup");
             if (popup == nullptr) return false;
             popup->Show();
             w.Settle(1.0);
             return true;
         }},
        {"reskill_confirmation",
         [](ShotWorld& w) {
             auto* popup = w.At<VehicleInfoPopup>("Canvas/PopupLayer/VehicleInfoPopup");
             if (popup == nullptr) return false;
             // The confirmation is opened over the vehicle popup, as when a player comes from its
             // reset button.
             popup->Show();
             ConfirmVehicleReskillUI::ShowConfirmation();
             w.Settle(1.0);
             return true;
         }},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must share a namespace with Shot.
// Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

class VehicleShotsTest : public ::testing::TestWithParam<Shot> {};

TEST_P(VehicleShotsTest, ShowsItsStateWithEveryTextInsideItsBox) {
    ShotWorld w;
    ASSERT_TRUE(w.window.Ok());
    // Stops before any file is written, so a state that could not be reached leaves no misleading
    // picture from this run.
    ASSERT_TRUE(GetParam().arrange(w)) << "the scene lacks what " << GetParam().name << " shows";
    const std::filesystem::path dir = std::filesystem::path(GF_BINARY_DIR) / "screenshots" / "vehicles";
    // Does nothing when the folders are already there, so the tests can run in any order.
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / (std::string(GetParam().name) + ".png");
    ASSERT_TRUE(w.window.SaveScreenshot(file));
    EXPECT_TRUE(testing_support::PngImage(file).Ok());
    // Runs after the picture is saved and adds one failure per text, so a single run lists them
    // all and leaves an image to compare with.
    for (const std::string& line : screens_test::TextsOutsideTheirBox(w.world)) ADD_FAILURE() << GetParam().name << ": " << line;
}

// The last argument turns each shot's name into the test's suffix, such as ".../perk_offer", in
// place of a plain index.
INSTANTIATE_TEST_SUITE_P(Vehicles, VehicleShotsTest, ::testing::ValuesIn(Shots()),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

// The perk offer has no panel of its own, so its backdrop must read as covering the home
// screen: the nav bar under it is dimmed to near black, and its continue button stands clear
// above the nav bar rather than on top of the nav's buttons.
TEST(VehiclePerkOfferLayout, CoversTheNavBarAndKeepsContinueAboveIt) {
    ShotWorld w;
    ASSERT_TRUE(w.window.Ok());
    auto* overlay = w.At<VehicleUpgradeOverlay>("Canvas/PopupLayer/VehicleUpgradeOverlay");
    engine::GameObject* nav = engine::scene::ResolvePath("Canvas/NavLayer/Nav");
    engine::GameObject* proceed = engine::scene::ResolvePath("Canvas/PopupLayer/VehicleUpgradeOverlay/holder/ContinueButton");
    ASSERT_TRUE(overlay != nullptr && nav != nullptr && proceed != nullptr);
    overlay->Show();
    w.Settle(1.0);

    // Searches all corners for the lowest and highest y, so the result does not depend on their
    // order. Both objects passed in must have a RectTransform.
    auto bottomAndTop = [](engine::GameObject& object) {
        const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
        float bottom = corners[0].y, top = corners[0].y;
        for (const auto& corner : corners) {
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
        return std::pair{bottom, top};
    };
    // y grows upward, so the button's lowest point has to lie above the bar's highest; touching is
    // not enough.
    EXPECT_GT(bottomAndTop(*proceed).first, bottomAndTop(*nav).second);

    const std::filesystem::path dir = std::filesystem::path(GF_BINARY_DIR) / "screenshots" / "vehicles";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "perk_offer_over_nav.png";
    ASSERT_TRUE(w.window.SaveScreenshot(file));
    const testing_support::PngImage png(file);
    ASSERT_TRUE(png.Ok());
    // The nav bar's band at the bottom of the 540 x 960 window: its icons are bright when uncovered.
    auto bright = [](testing_support::Pixel p) { return std::max({p.r, p.g, p.b}) > 60; };
    // A pixel counts as bright when its strongest channel exceeds 60: (0, 0, 70) does, (60, 60,
    // 60) does not. Not one such pixel may remain across the full width.
    EXPECT_EQ(png.Count(0, 0, png.Width(), 100, bright), 0);
}

}  // namespace
