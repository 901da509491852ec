// The vehicle perk offer, the vehicle cards and the reskill as the shipped scene places them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "rewards/RandomGiftManager.h"
#include "shop/ShopUi.h"
#include "support/FinishedTutorial.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "traffic/VehicleKinds.h"
#include "traffic/VehiclesManager.h"
#include "ui/CharacterSelection.h"
#include "ui/GameUIManager.h"
#include "ui/PrestigeUI.h"
#include "ui/VehicleScreens.h"

namespace {

using platform::PlayerPrefs;

constexpr const char* kOverlay = "Canvas/PopupLayer/VehicleUpgradeOverlay";
// A prefix: the card number, 1 to 3, is appended to it.
constexpr const char* kCards = "Canvas/PopupLayer/VehicleUpgradeOverlay/holder/Content/Card";
constexpr const char* kPopup = "Canvas/PopupLayer/VehicleInfoPopup";
constexpr const char* kPolice = "Canvas/PopupLayer/VehicleInfoPopup/holder/ScrollView/Content/PanelPolice";
constexpr const char* kReskill = "Canvas/PopupLayer/ConfirmVehicleReskill";

// The perk is the position in the vehicle's key list, 0 to 3, and matches the number in the card's
// Perk0 to Perk3 paths.
void SetPerk(VehicleID vehicle, int perk) {
    PlayerPrefs::SetInt(VehiclePerks::GetVehiclePerks(vehicle)[static_cast<std::size_t>(perk)], 1);
}

// GoogleTest builds a new fixture for each test, so each one starts with its own store and engine
// and a freshly loaded scene. There is no window here: the tests read texts, sprites and active
// states directly from the scene's objects.
class VehicleScreens : public ::testing::Test {
protected:
    VehicleScreens() {
        // Both flags are set before the scene loads, so that neither the logos nor the tutorial
        // stands in front of the screens.
        IntroLogos::wasShown = true;
        testing_support::FinishTutorial();
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        // The scene needs frames to come up; after this second the tests can use
        // GameCore::instance and the screens.
        testing_support::RunSeconds(world, 1.0);
    }

    template <typename T>
    T& At(const std::string& path) {
        engine::GameObject* object = engine::scene::ResolvePath(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    std::string TextAt(const std::string& path) { return At<engine::ui::Text>(path).GetText(); }
    // False for a missing object as well as for one hidden by itself or by a parent, so a mistyped
    // path also reads as hidden.
    bool Active(const std::string& path) {
        engine::GameObject* object = engine::scene::ResolvePath(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    GameCore& core() { return *GameCore::instance; }
    VehicleUpgradeOverlay& overlay() { return At<VehicleUpgradeOverlay>(kOverlay); }
    VehicleInfoPopup& popup() { return At<VehicleInfoPopup>(kPopup); }
    SelectVehicleUpgradePanel& card(int i) { return At<SelectVehicleUpgradePanel>(kCards + std::to_string(i)); }
    // The pending offer as saved JSON; it is empty when no offer is waiting for a pick.
    std::string Stored() { return PlayerPrefs::GetString(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN); }

    // The log capture exists before the constructor loads the scene, so it can hold the lines
    // written during loading. The UI driver refers to the engine and must come after it.
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

TEST_F(VehicleScreens, TheSceneHoldsTheScreensWithoutLoadErrors) {
    // Loader complaints carry this prefix; other log lines are allowed.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Scene data:"), std::string::npos) << line.text;
    GameUIManager& hub = *GameUIManager::Of(&core());
    // Compares addresses, so the hub must point at the very objects found under the paths, not at
    // copies of them.
    EXPECT_EQ(hub.vehicleInfoPopup, &popup().gameObject());
    EXPECT_EQ(hub.vehicleUpgradeOverlay, &overlay().gameObject());
    // The confirmation can be reached through its instance although it has not been shown yet.
    EXPECT_NE(ConfirmVehicleReskillUI::instance.Get(), nullptr);
}

TEST_F(VehicleScreens, ACardShowsItsPerksItsLootAndWhatIsLeftToUnlockTheCharacter) {
    // One set of owned police perks and what the card must then show. The unlock text is null
    // where its label is hidden and so not compared.
    struct Case {
        std::vector<int> perks;
        const char* headline;
        const char* unlock;
        bool unlockShown;
        bool characterShown;
        int covered;
    };
    // Owned and covered perks add up to four. With perks 0, 1 and 3 the headline reads 3/4, one
    // perk stays covered, and the unlock text switches to the singular "Upgrade".
    const std::vector<Case> cases = {
        {{}, "UPGRADES <color=white>0/4</color>", "<color=yellow>4</color> Upgrades left to unlock Character", true, false, 4},
        {{0, 1, 3}, "UPGRADES <color=white>3/4</color>", "<color=yellow>1</color> Upgrade left to unlock Character", true, false, 1},
        {{0, 1, 2, 3}, "UPGRADES <color=white>4/4</color>", nullptr, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headline);
        // Perks live in the preferences and would otherwise carry over from the case before.
        VehiclePerks::ResetAllPerks();
        for (int perk : c.perks) SetPerk(VehicleID::Police, perk);
        // Opened anew for each case, after the perks are stored, so the card is filled from the
        // current values.
        popup().Show();
        EXPECT_EQ(TextAt(std::string(kPolice) + "/Headline"), c.headline);
        if (c.unlock != nullptr) EXPECT_EQ(TextAt(std::string(kPolice) + "/CharacterUnlock"), c.unlock);
        EXPECT_EQ(Active(std::string(kPolice) + "/CharacterUnlock"), c.unlockShown);
        EXPECT_EQ(Active(std::string(kPolice) + "/SelectCharacter"), c.characterShown);
        int covered = 0;
        // Each comparison adds 1 when the text is the cover, so the sum is the number of perks
        // still hidden.
        for (int i = 0; i < 4; ++i) covered += TextAt(std::string(kPolice) + "/Perk" + std::to_string(i) + "/Info") == "???";
        EXPECT_EQ(covered, c.covered);
        EXPECT_EQ(TextAt(std::string(kPolice) + "/Perk2/Name"), "Need Backup");
        // Without perks there is just the base look, so the arrows have nothing to cycle through.
        EXPECT_EQ(Active(std::string(kPolice) + "/Next/Image"), !c.perks.empty());
        EXPECT_EQ(Active(std::string(kPolice) + "/Previous/Image"), !c.perks.empty());
        // Three loot icons, the fourth (cash of level 2) only with the heist and without better loot.
        EXPECT_TRUE(Active(std::string(kPolice) + "/Loot2"));
        // Hidden in all three cases, including the two that own perk 3, the heist.
        EXPECT_FALSE(Active(std::string(kPolice) + "/Loot3"));
        popup().Hide();
    }
}

// A fully upgraded vehicle's card dresses the player as its driver: the picker opens on that
// character, and confirming it counts as a change of character although the picker never moved.
TEST_F(VehicleScreens, TheCardsCharacterButtonOpensThePickerOnTheDriverAndItsConfirmCountsAsAChange) {
    // The character button appears with all four perks; with three it would still be hidden.
    for (int perk = 0; perk < 4; ++perk) SetPerk(VehicleID::Police, perk);
    PlayerPrefs::SetInt(PlayerPrefKeys::TimesCharacterChanges, 1);  // the first pick was the tutorial's
    popup().Show();
    ASSERT_TRUE(Active(std::string(kPolice) + "/SelectCharacter"));
    At<VehicleInfoPanel>(kPolice).OnSelectCharacterSkinPressed();
    ui.Frames(2);
    // The driver is stored as the selected character before the picker is confirmed. The confirm
    // therefore finds the same id it is about to choose, and the achievement below must still move
    // to 1.
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID), CharacterSelection::characterID_police);
    const std::string picker = "Canvas/PopupLayer/CharacterSelection";
    ASSERT_TRUE(Active(picker));
    EXPECT_EQ(At<CharacterSelection>(picker).Picker().ShownId(), CharacterSelection::characterID_police);
    // Goes through the UI driver instead of calling the handler, so the button must really be
    // reachable in front of the vehicle popup.
    ASSERT_TRUE(ui.PressPath(picker + "/Holder/ConfirmButton"));
    EXPECT_FALSE(Active(picker)) << "the press reached the picker in front";
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID), CharacterSelection::characterID_police);
    ASSERT_NE(AchievementManager::instance, nullptr);
    EXPECT_EQ(AchievementManager::instance->GetAchievement(AchievementKeys::CHANGE_CHARACTER)->progress, 1);
}

TEST_F(VehicleScreens, TheSkinButtonsCycleThroughTheUnlockedLooks) {
    SetPerk(VehicleID::Police, 1);
    SetPerk(VehicleID::Police, 3);
    // The index counts through the unlocked looks, not the skin numbers. Perks 1 and 3 give the
    // looks 0, 2 and 4, so index 2 is skin 4 and the sprite is vehicle_police_4.
    VehicleSkinPlayerPref::SetIndex(VehicleID::Police, 2);
    popup().Show();
    EXPECT_EQ(At<engine::ui::Image>(std::string(kPolice) + "/VehicleImage").GetSprite().id, "vehicle_police_4");
    // Three looks are unlocked, so stepping on from index 2 wraps to 0, the base look.
    At<CycleVehicleSkinButton>(std::string(kPolice) + "/Next").ButtonPressed();
    EXPECT_EQ(VehicleSkinPlayerPref::GetIndex(VehicleID::Police), 0);
    EXPECT_EQ(At<engine::ui::Image>(std::string(kPolice) + "/VehicleImage").GetSprite().id, "vehicle_police_0");
    // The same wrap in the other direction: from index 0 back to the last one, 2.
    At<CycleVehicleSkinButton>(std::string(kPolice) + "/Previous").ButtonPressed();
    EXPECT_EQ(VehicleSkinPlayerPref::GetIndex(VehicleID::Police), 2);
}

TEST_F(VehicleScreens, TheReskillButtonShowsUnlessEveryPerkIsOwned) {
    popup().Show();
    EXPECT_TRUE(Active(std::string(kPopup) + "/holder/ResetButton"));
    popup().Hide();
    for (const char* key : VehiclePerks::AllVehiclePerkIds()) PlayerPrefs::SetInt(key, 1);
    popup().Show();
    EXPECT_FALSE(Active(std::string(kPopup) + "/holder/ResetButton"));
    // A single key back at 0 is enough to bring the button back.
    PlayerPrefs::SetInt(VehiclePerks::AllVehiclePerkIds()[7], 0);
    // Called while the popup is still open, so Show must also refresh a popup that is already
    // visible.
    popup().Show();
    EXPECT_TRUE(Active(std::string(kPopup) + "/holder/ResetButton"));
}

TEST_F(VehicleScreens, AReskillCostsFiftyMoreEachTimeAndNeedsTheGems) {
    PlayerData& player = *core().GetPlayerData();
    player.gems = 1000;
    SetPerk(VehicleID::Tank, 3);
    // A confirmed reskill closes both the confirmation and the popup, so each round opens them
    // again. The first round clears the tank's perk; the second has nothing left to reset and
    // still costs its price.
    for (int round = 0; round < 2; ++round) {
        popup().Show();
        ConfirmVehicleReskillUI::ShowConfirmation();
        At<ConfirmVehicleReskillUI>(kReskill).OnConfirmButtonPressed();
    }
    // The rounds cost 50 and 100, which leaves 850 of the 1000 gems.
    EXPECT_EQ(player.gems, 1000 - 50 - 100);
    EXPECT_EQ(ConfirmVehicleReskillUI::CurrentCost(), 150);
    EXPECT_EQ(VehiclePerks::ActivePerksCount(), 0);
    EXPECT_FALSE(Active(kReskill));
    EXPECT_FALSE(Active(kPopup));

    // Short of gems: the not-enough-gems popup, and nothing spent or reset.
    player.gems = 120;
    SetPerk(VehicleID::Tank, 3);
    popup().Show();
    ConfirmVehicleReskillUI::ShowConfirmation();
    // The 120 gems would have covered either earlier price, but not the third one.
    EXPECT_EQ(TextAt(std::string(kReskill) + "/holder/ConfirmButton/Cost"), "150");
    At<ConfirmVehicleReskillUI>(kReskill).OnConfirmButtonPressed();
    EXPECT_EQ(player.gems, 120);
    EXPECT_TRUE(VehiclePerks::IsTankArmoredVehiclePerkActive());
    // The refused confirmation stays open behind the gem popup, unlike a paid one.
    EXPECT_TRUE(Active(kReskill));
    GameUIManager& hub = *GameUIManager::Of(&core());
    // Looked at just when the hub has such a popup.
    if (hub.notEnoughGemsPopup != nullptr) EXPECT_TRUE(hub.notEnoughGemsPopup->ActiveSelf());
}

TEST_F(VehicleScreens, GoingToTheShopForGemsClosesTheReskillAndTheScreensBehindIt) {
    // Less than the first price of 50, so the confirm press below leads to the gem popup.
    core().GetPlayerData()->gems = 20;
    SetPerk(VehicleID::Tank, 3);
    GameUIManager& hub = *GameUIManager::Of(&core());
    ASSERT_NE(hub.Prestige(), nullptr);
    // Opened first, so that a screen further back than the vehicle popup has to close as well.
    hub.Prestige()->Show();
    popup().Show();
    ConfirmVehicleReskillUI::ShowConfirmation();
    At<ConfirmVehicleReskillUI>(kReskill).OnConfirmButtonPressed();
    // Gives the gem popup time to open before its button is pressed through the UI driver.
    testing_support::RunSeconds(world, 0.5);
    ASSERT_TRUE(ui.PressPath("Canvas/PopupLayer/NotEnoughGemsPopup/holder/shopButton"));
    testing_support::RunSeconds(world, 1.0);
    EXPECT_FALSE(Active(kReskill));
    EXPECT_FALSE(Active(kPopup));
    EXPECT_FALSE(hub.Prestige()->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(core().IsShopOpened());
    // The detour to the shop neither takes gems nor resets the perk.
    EXPECT_EQ(core().GetPlayerData()->gems, 20);
    EXPECT_TRUE(VehiclePerks::IsTankArmoredVehiclePerkActive());

    // The confirmation stops listening once closed: a later shop opening leaves a fresh one open.
    ShopUi::instance.Get()->Hide();
    testing_support::RunSeconds(world, 0.5);
    popup().Show();
    ConfirmVehicleReskillUI::ShowConfirmation();
    // This confirmation was not refused for lack of gems; the shop is opened directly, so nothing
    // but a leftover listener could close it.
    ShopUi::instance.Get()->Show();
    testing_support::RunSeconds(world, 1.0);
    EXPECT_TRUE(Active(kReskill));
}

TEST_F(VehicleScreens, TheOfferKeepsItsCardsUntilAPickAndThePickSendsThatVehicleNext) {
    // Every perk but three, each of another vehicle.
    for (const char* key : VehiclePerks::AllVehiclePerkIds()) PlayerPrefs::SetInt(key, 1);
    // Exactly three perks remain, so all three cards are known, though not which card holds which
    // perk.
    PlayerPrefs::SetInt(PlayerPrefKeys::VEHICLE_PERK_TANK_ARMORED_VEHICLE, 0);
    PlayerPrefs::SetInt(PlayerPrefKeys::VEHICLE_PERK_BIKE_FRESH_POLISH, 0);
    PlayerPrefs::SetInt(PlayerPrefKeys::VEHICLE_PERK_ROAD_TRAIN_E_TRUCK, 0);
    overlay().Show();
    // Taken right after the first Show, when the drawn offer has been saved.
    const std::string first = Stored();
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i) names.push_back(TextAt(kCards + std::to_string(i) + "/UpgradeName"));
    overlay().Hide();
    overlay().Show();
    // An equal string means that hiding and showing did not draw again; the names below check that
    // the cards agree with it.
    EXPECT_EQ(Stored(), first);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(TextAt(kCards + std::to_string(i) + "/UpgradeName"), names[i - 1]);

    // Cards count from 1, so 0 can mean that no card was found. The loop keeps the earlier value
    // wherever the name does not match.
    int tankCard = 0;
    for (int i = 1; i <= 3; ++i) tankCard = names[i - 1] == "ARMORED VEHICLE" ? i : tankCard;
    ASSERT_NE(tankCard, 0);
    EXPECT_EQ(TextAt(kCards + std::to_string(tankCard) + "/Headline"), "TANK");
    // The look that perk 3 unlocks has number 4, since 0 is the base look.
    EXPECT_EQ(At<engine::ui::Image>(kCards + std::to_string(tankCard) + "/VehicleImage").GetSprite().id, "vehicle_tank_4");
    card(tankCard).OnSelectPressed();
    EXPECT_TRUE(VehiclePerks::IsTankArmoredVehiclePerkActive());
    // The pick uses up the saved offer, so a later opening has to draw a new one.
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(VehicleSkinPlayerPref::GetSkin(VehicleID::Tank), 4);
    // The pick cuts the countdown to almost nothing, so the next vehicle comes soon after the
    // overlay closes.
    EXPECT_FLOAT_EQ(core().GetRandomGiftManager()->giftTimeLeft, 0.01f);
    EXPECT_EQ(TextAt(std::string(kOverlay) + "/holder/PickedName"), "A.I. TANK");
    // A second press on the taken card changes nothing.
    VehiclePerks::ResetAllPerks();
    // The perks were cleared just before, so a press that still granted one would raise the count
    // to 1.
    card(tankCard).OnSelectPressed();
    EXPECT_EQ(VehiclePerks::ActivePerksCount(), 0);
    // Puts back the perk that the check above cleared, because the reveal card and the tank's taps
    // further down depend on it.
    SetPerk(VehicleID::Tank, 3);

    // After the pick animation the embedded card shows the new perk covered, then reveals it.
    testing_support::RunSeconds(world, 2.7);
    // Timed from the pick: at 2.7 s the reveal card has replaced the picked one but still covers
    // the perk, and at 3.3 s the text is open.
    const std::string reveal = std::string(kOverlay) + "/holder/RevealCard";
    EXPECT_TRUE(Active(reveal));
    EXPECT_FALSE(Active(kCards + std::to_string(tankCard)));
    EXPECT_EQ(TextAt(reveal + "/Perk3/Info"), "???");
    testing_support::RunSeconds(world, 0.6);
    EXPECT_EQ(TextAt(reveal + "/Perk3/Info"), "Tanks have double the health but also double the loot");

    // The countdown, down to 0.01 s, runs again once the overlay is closed: the tank comes.
    overlay().OnContinuePressed();
    testing_support::RunSeconds(world, 0.5);
    VehiclesManager& street = *core().VehiclesManager;
    // Stops the test unless there is exactly one vehicle, since front() below needs an element.
    ASSERT_EQ(street.ActiveVehicles().size(), 1u);
    // The cast checks the kind of the object itself, so another vehicle on the street gives null
    // and fails.
    auto* tank = dynamic_cast<TankVehicle*>(street.ActiveVehicles().front().Get());
    ASSERT_NE(tank, nullptr);
    // The armored perk doubles the tank's health, and ten taps is the doubled number.
    EXPECT_EQ(tank->RequiredTaps, 10);
}

TEST_F(VehicleScreens, TheFirstPickedPerkReadsOneOfFourOnItsVehiclesCard) {
    // Stored before the overlay opens, so it shows this offer instead of drawing one. The entries
    // fill the cards in order: vehicle 1 with perk 3 is the tank's ARMORED VEHICLE on card 1.
    PlayerPrefs::SetString(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN,
                           R"([{"VehicleID":1,"Perk":3},{"VehicleID":3,"Perk":0},{"VehicleID":4,"Perk":1}])");
    overlay().Show();
    ASSERT_EQ(TextAt(kCards + std::string("1/UpgradeName")), "ARMORED VEHICLE");
    card(1).OnSelectPressed();
    // Closes the overlay without waiting for the pick animation; the perk must be stored all the
    // same.
    overlay().OnContinuePressed();
    popup().Show();
    const std::string tank = std::string(kPopup) + "/holder/ScrollView/Content/PanelTank";
    EXPECT_EQ(TextAt(tank + "/Headline"), "UPGRADES <color=white>1/4</color>");
    EXPECT_EQ(TextAt(tank + "/Perk3/Info"), "Tanks have double the health but also double the loot");
    // A pick counts for its own vehicle and leaves the other cards as they were.
    EXPECT_EQ(TextAt(std::string(kPolice) + "/Headline"), "UPGRADES <color=white>0/4</color>");
}

TEST_F(VehicleScreens, OneMissingPerkShowsOneCardAndNoneLeftShowsNone) {
    for (const char* key : VehiclePerks::AllVehiclePerkIds()) PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::SetInt(PlayerPrefKeys::VEHICLE_PERK_POLICE_CRYPTO_HEIST, 0);
    overlay().Show();
    // The cards fill from the first one, and those without a perk are hidden.
    EXPECT_TRUE(Active(kCards + std::string("1")));
    EXPECT_FALSE(Active(kCards + std::string("2")));
    EXPECT_FALSE(Active(kCards + std::string("3")));
    EXPECT_EQ(TextAt(kCards + std::string("1/UpgradeName")), "CRYPTO HEIST");
    // The info button shows that perk on the vehicle's card.
    card(1).OnInfoPressed();
    EXPECT_TRUE(Active(kPopup));
    EXPECT_EQ(TextAt(std::string(kPolice) + "/Perk3/Info"), "Police Cars chase a getaway car with addional loot");
    popup().Hide();
    overlay().Hide();

    PlayerPrefs::SetInt(PlayerPrefKeys::VEHICLE_PERK_POLICE_CRYPTO_HEIST, 1);
    // Without this the old offer would still be waiting, because hiding the overlay keeps it until
    // a pick.
    PlayerPrefs::SetString(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN, "");
    overlay().Show();
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Active(kCards + std::to_string(i)));
    // With nothing left to offer, nothing is saved either.
    EXPECT_EQ(Stored(), "");
}

}  // namespace
