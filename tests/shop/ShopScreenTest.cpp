// The Shop tab and its popups over the shipped scene, with the local store behind the store rows:
// what a player sees after opening, buying, running short and closing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/PrestigeManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "persistence/SaveGameManager.h"
#include "persistence/VyNetwork.h"
#include "norvane/UserConsentState.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RandomGiftManager.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/LimitedOfferManager.h"
#include "shop/PurchaseCompletePopup.h"
#include "shop/ShopItem.h"
#include "shop/ShopUi.h"
#include "shop/StoreConfirmDialog.h"
#include "shop/UpsellPopups.h"
#include "support/FinishedTutorial.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/StoreFixture.h"
#include "support/UiDriver.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/NavUI.h"
#include "ui/PrestigeUI.h"
#include "ui/ReceiveOfflineCoinsUI.h"

namespace {

using engine::GameObject;
using engine::scene::ResolvePath;
using Answer = platform::StoreBehaviour::Answer;

const std::string kShop = "Canvas/TabLayer/ShopScreen";
const std::string kList = kShop + "/ScrollView/contentHolder";
const std::string kBundles = kList + "/BundleRows";
const std::string kPopups = "Canvas/PopupLayer";

class ShopScreenTest : public ::testing::Test {
protected:
    ShopScreenTest() {
        IntroLogos::wasShown = true;
        testing_support::FinishTutorial();
        // Answered before: the consent question would cover the shop once the device is online.
        UserConsentState::Save(UserConsentStates::NotNeeded);
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
        // The store rows sell only while the device is online.
        VyNetwork::SetReachabilitySource([] { return true; });
        VyNetwork::CheckReachabilityClassic();
    }

    GameCore& core() { return *GameCore::instance; }
    GameUIManager& hub() { return *GameUIManager::Of(&core()); }
    ShopUi& shop() { return *ShopUi::instance; }
    int Gems() { return static_cast<int>(core().GetPlayerData()->gems); }
    void SetGems(int gems) { core().GetPlayerData()->gems = gems; }
    GameObject& Object(const std::string& path) {
        GameObject* found = ResolvePath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool Active(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    std::string TextAt(const std::string& path) { return Object(path).GetComponent<engine::ui::Text>()->GetText(); }
    // How far the section's top edge sits below the list's visible top, in canvas units.
    float SectionOffset(const std::string& section) {
        const engine::Rect view = engine::ui::WorldBounds(engine::ui::RectOf(Object(kShop + "/ScrollView")));
        const engine::Rect at = engine::ui::WorldBounds(engine::ui::RectOf(Object(kList + "/" + section)));
        return view.YMax() - at.YMax();
    }
    void OwnAllPermaBundleContents() {
        PlayerData& player = *core().GetPlayerData();
        player.permaBoostAutoMiner = 4;
        player.maxFreeGems = 5;
        player.permaBoostCoinWithCash = 1;
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::PERMA_BOOST_OFFLINE_LEVEL, 1);
    }
    void OpenShop() {
        ASSERT_TRUE(ui.PressPath("Canvas/NavLayer/Nav/ShopButton"));
        ui.Frames(2);
    }
    // The store-row tests start at the gem packs: a first opening shows the bundles.
    void OpenShopAtGems() {
        OpenShop();
        ASSERT_TRUE(ui.PressPath(kShop + "/NavBar/GemsButton"));
        ui.Frames(2);
    }
    bool InView(const std::string& path) {
        const engine::Rect view = engine::ui::WorldBounds(engine::ui::RectOf(Object(kShop + "/ScrollView")));
        const engine::Rect at = engine::ui::WorldBounds(engine::ui::RectOf(Object(path)));
        return at.y >= view.y && at.YMax() <= view.YMax();
    }
    // Presses a row's buy button, lets the store answer and the shop's four-frame wait pass.
    void BuyRow(const std::string& row, const char* button = "buyWithMoneyButton") {
        ASSERT_TRUE(ui.PressPath(kList + "/" + row + "/" + button)) << row;
        ui.Frames(8);
    }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    testing_support::StoreFixture localStore;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

// The shop the loaded scene registered belongs to its engine: an engine started while this one
// runs (a second game in the same process) must not reach into this game's shop.
TEST_F(ShopScreenTest, TheShopInstanceBelongsToItsEngine) {
    ShopUi* loaded = ShopUi::instance.Get();
    ASSERT_NE(loaded, nullptr);
    {
        engine::Engine other;
        EXPECT_EQ(ShopUi::instance.Get(), nullptr);
    }
    EXPECT_EQ(ShopUi::instance.Get(), loaded);
}

TEST_F(ShopScreenTest, TheFirstOpeningScrollsToGemsAndAgainOnlyWhenABundleAppeared) {
    // A player who owns what the perma bundles hold has no bundle on offer.
    OwnAllPermaBundleContents();
    OpenShop();
    EXPECT_TRUE(shop().IsOpen());
    EXPECT_NEAR(SectionOffset("Gems"), 0.0f, 2.0f);
    ASSERT_TRUE(ui.PressPath(kShop + "/NavBar/BoostsButton"));
    ui.Frames(2);
    EXPECT_NEAR(SectionOffset("Boosts"), 0.0f, 2.0f);

    // Closed with its own button with no bundle on offer, then a bundle appears: it is shown.
    ASSERT_TRUE(ui.PressPath(kShop + "/CloseButton"));
    ui.Frames(1);
    EXPECT_FALSE(shop().IsOpen());
    core().GetPlayerData()->permaBoostAutoMiner = 0;
    OpenShop();
    EXPECT_TRUE(Active(kBundles + "/PermaBundle1"));
    EXPECT_NEAR(SectionOffset("Bundle"), 0.0f, 2.0f);
    EXPECT_TRUE(Active(kShop + "/NavBar/BundlesButton"));
    EXPECT_FALSE(Active(kShop + "/NavBar/CasinoButton"));

    // Closed while the bundle is on offer: the next opening keeps the place.
    ASSERT_TRUE(ui.PressPath(kShop + "/NavBar/PermanentButton"));
    ui.Frames(2);
    ui.Back();
    ui.Frames(1);
    EXPECT_FALSE(shop().IsOpen());
    OpenShop();
    EXPECT_NEAR(SectionOffset("Permanents"), 0.0f, 2.0f);
}

TEST_F(ShopScreenTest, TheGemCounterAndTheNotEnoughGemsPopupLeadToTheGemPacks) {
    ASSERT_TRUE(ui.PressPath("Canvas/HomeLayer/TopBar/GemCounter"));
    ui.Frames(2);
    EXPECT_TRUE(shop().IsOpen());
    EXPECT_NEAR(SectionOffset("Gems"), 0.0f, 2.0f);
    EXPECT_EQ(TextAt(kShop + "/GemCounter/gemAmountText"), std::to_string(Gems()));

    // One gem short of the boost: nothing is taken and the popup offers the gem packs.
    SetGems(19);
    ASSERT_TRUE(ui.PressPath(kShop + "/NavBar/BoostsButton"));
    ui.Frames(2);
    BuyRow("InstantCashBoost", "buyWithGemsButton");
    EXPECT_EQ(Gems(), 19);
    ASSERT_TRUE(Active(kPopups + "/NotEnoughGemsPopup"));
    ASSERT_TRUE(ui.PressPath(kPopups + "/NotEnoughGemsPopup/holder/shopButton"));
    ui.Frames(2);
    EXPECT_FALSE(Active(kPopups + "/NotEnoughGemsPopup"));
    EXPECT_TRUE(shop().IsOpen());
    EXPECT_NEAR(SectionOffset("Gems"), 0.0f, 2.0f);

    SetGems(20);
    ASSERT_TRUE(ui.PressPath(kShop + "/NavBar/BoostsButton"));
    ui.Frames(2);
    BuyRow("InstantCashBoost", "buyWithGemsButton");
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(Active(kPopups + "/NotEnoughGemsPopup"));

    hub().CloseAllPopups();
    EXPECT_FALSE(shop().IsOpen());
}

// Short of gems for the wheel's doubling: the popup stands in front of the wheel, going on to the
// gem packs closes the wheel through its own close, and a popup asked from elsewhere leaves an
// open wheel alone.
TEST_F(ShopScreenTest, TheNotEnoughGemsPopupClosesTheWheelOnlyWhenItCameFromTheWheel) {
    for (const bool fromWheel : {true, false}) {
        SCOPED_TRACE(fromWheel);
        hub().CloseAllPopups();
        hub().eventPopupUI->SetActive(true);
        hub().ShowNotEnoughGemsPopup(false, fromWheel, false);
        ui.Frames(2);
        ASSERT_TRUE(ui.PressPath(kPopups + "/NotEnoughGemsPopup/holder/shopButton"));
        ui.Frames(2);
        EXPECT_TRUE(shop().IsOpen());
        EXPECT_EQ(hub().eventPopupUI->ActiveSelf(), !fromWheel);
    }
    hub().eventPopupUI->SetActive(false);
}

TEST_F(ShopScreenTest, AGemPackIsGrantedOnSuccessOnlyAndEveryAnswerHidesTheLoader) {
    struct Case {
        Answer answer;
        int gemsAdded;
        bool confirmed;
    };
    for (const Case& c : {Case{Answer::Succeed, 1000, true}, Case{Answer::Cancel, 0, false}, Case{Answer::Fail, 0, false},
                          Case{Answer::Pending, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        localStore.Answer(c.answer);
        if (!shop().IsOpen()) OpenShopAtGems();
        const int before = Gems();
        ASSERT_TRUE(ui.PressPath(kList + "/Gems4/buyWithMoneyButton"));
        ui.Frames(8);
        EXPECT_FALSE(GlobalStoreHelper::LoaderShown());
        EXPECT_FALSE(Active(kPopups + "/StoreLoader"));
        EXPECT_EQ(Gems(), before + c.gemsAdded);
        ASSERT_EQ(Active(kPopups + "/PurchaseCompletePopup"), c.confirmed);
        if (!c.confirmed) continue;
        EXPECT_EQ(TextAt(kPopups + "/PurchaseCompletePopup/holder/titleText"), "PURCHASE COMPLETE");
        EXPECT_EQ(TextAt(kPopups + "/PurchaseCompletePopup/holder/itemNameText"), "1000 GEMS");
        EXPECT_EQ(TextAt(kShop + "/GemCounter/gemAmountText"), std::to_string(Gems()));
        ASSERT_TRUE(ui.PressPath(kPopups + "/PurchaseCompletePopup/holder/okButton"));
        ui.Frames(1);
    }
}

// The request keeps the callbacks of the screen that started it: a pending purchase settled after
// the shop closed and another screen registered confirms the shop's row, not the other screen.
// The loader covers the game from the request until the store answers, however long that takes.
TEST_F(ShopScreenTest, TheLoaderStaysWhileTheStoreHasNotAnswered) {
    localStore.Answer(Answer::Never);
    OpenShopAtGems();
    BuyRow("Gems1");
    EXPECT_TRUE(GlobalStoreHelper::LoaderShown());
    EXPECT_TRUE(Active(kPopups + "/StoreLoader"));
}

TEST_F(ShopScreenTest, APendingPurchaseSettledAfterTheShopClosedStillConfirmsTheShopsRow) {
    OpenShopAtGems();
    localStore.Answer(Answer::Pending);
    const int before = Gems();
    BuyRow("Gems4");
    ASSERT_EQ(localStore.store->Unfinished().size(), 1u);
    EXPECT_EQ(Gems(), before);
    hub().CloseAllPopups();
    GlobalStoreHelper::Init([](const std::string&) { ADD_FAILURE() << "a later screen heard the shop's purchase"; });

    ASSERT_TRUE(localStore.store->Resolve(localStore.store->Unfinished().begin()->first, Answer::Succeed));
    ui.Frames(8);
    EXPECT_EQ(Gems(), before + 1000);
    EXPECT_TRUE(localStore.store->Unfinished().empty());
    ASSERT_TRUE(Active(kPopups + "/PurchaseCompletePopup"));
    EXPECT_EQ(TextAt(kPopups + "/PurchaseCompletePopup/holder/itemNameText"), "1000 GEMS");
}

// A permanent upgrade bought from its row: the row offers the next tier under the next key, and
// its owned-level twin appears with what the player now has.
TEST_F(ShopScreenTest, BuyingTheAutoTapperShowsItsOwnedTwinAndOffersTheNextTier) {
    OpenShop();
    ASSERT_TRUE(ui.PressPath(kShop + "/NavBar/PermanentButton"));
    ui.Frames(2);
    EXPECT_FALSE(Active(kList + "/AutoTapperOwned"));
    EXPECT_EQ(TextAt(kList + "/AutoTapper/headline"), "AUTO TAPPER");
    BuyRow("AutoTapper");
    EXPECT_EQ(core().GetPlayerData()->permaBoostAutoMiner, 1);
    ASSERT_TRUE(ui.PressPath(kPopups + "/PurchaseCompletePopup/holder/okButton"));
    ui.Frames(2);
    EXPECT_EQ(TextAt(kList + "/AutoTapper/headline"), "MEGA AUTO TAPPER");
    EXPECT_EQ(Object(kList + "/AutoTapper").GetComponent<ShopItem>()->storeID, "AutoTapper2");
    ASSERT_TRUE(Active(kList + "/AutoTapperOwned"));
    EXPECT_EQ(TextAt(kList + "/AutoTapperOwned/headline"), "AUTO TAPPER");
    EXPECT_TRUE(Active(kList + "/AutoTapperOwned/purchasedImage"));
}

TEST_F(ShopScreenTest, AnOwnedCharacterIsSelectedForFreeAndTheDailyDealReplacesItsBoost) {
    platform::PlayerPrefs::SetInt("PREMIUM_CHAR_3_UNLOCKED", 1);
    SetGems(0);
    OpenShop();
    shop().shopScroller->ScrollTo(ShopScrollPosition::Characters);
    ui.Frames(2);
    shop().RefreshItems();
    EXPECT_EQ(TextAt(kList + "/Character3/buyWithMoneyButton/price"), "SELECT");
    EXPECT_FALSE(Active(kList + "/Character3/buyWithGemsButton"));
    BuyRow("Character3");
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(Active(kPopups + "/NotEnoughGemsPopup"));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID), 23 + 3);

    shop().ShowDailyBoosterDeal(2);
    shop().shopScroller->ScrollTo(ShopScrollPosition::Boosts);
    ui.Frames(2);
    EXPECT_FALSE(Active(kList + "/TapBoostBoost"));
    EXPECT_TRUE(Active(kList + "/TapBoostDeal"));
    SetGems(100);
    ASSERT_TRUE(ui.PressPath(kList + "/TapBoostDeal/buyButton"));
    ui.Frames(1);
    EXPECT_EQ(Gems(), 85);
    EXPECT_FALSE(Active(kList + "/TapBoostDeal"));
    EXPECT_TRUE(Active(kList + "/TapBoostBoost"));
    EXPECT_EQ(SaveGameManager::LoadDailyDeal(), 0);
}

TEST_F(ShopScreenTest, ThePurchaseConfirmationQueueShowsEachEntryAndAnnouncesTheEndOnce) {
    PurchaseCompletePopup& popup = *PurchaseCompletePopup::Find();
    int ends = 0;
    const engine::Subscription heard = PurchaseCompletePopup::OnCloseButtonTriggered.Listen([&ends] { ++ends; });
    popup.AddToQueue("RemoveAds");
    popup.AddToQueue("NoSuchKey");
    popup.AddToQueue(PurchaseCompletePopup::OnlyGems);
    popup.AddToQueue(PurchaseCompletePopup::OnlyGems);
    popup.gemReward = 120;
    popup.SetGrabHandlerTitle();
    popup.ShowQueue();
    ui.Frames(1);
    const std::string name = kPopups + "/PurchaseCompletePopup/holder/itemNameText";
    const std::string title = kPopups + "/PurchaseCompletePopup/holder/titleText";
    EXPECT_EQ(TextAt(name), "NO ADS");
    EXPECT_EQ(TextAt(title), "ITEM UNLOCKED");
    popup.OnCloseButtonPressed();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(TextAt(name), "120 GEMS");
    popup.OnCloseButtonPressed();
    EXPECT_EQ(TextAt(name), "0 GEMS");
    EXPECT_EQ(TextAt(title), "ITEM UNLOCKED");
    EXPECT_EQ(ends, 0);
    popup.OnCloseButtonPressed();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TextAt(title), "PURCHASE COMPLETE");
    // An empty queue shows nothing.
    popup.ShowQueue();
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(ShopScreenTest, TheFreeGemsPopupWaitsForTheFiestaAndIgnoresPressesInItsFirstHalfSecond) {
    auto& popup = *ResolvePath(kPopups + "/FreeGemsReachedPopup")->GetComponent<FreeGemsReachedPopup>();
    core().GetRandomGiftManager()->remainingGiftsInFiesta = 3;
    popup.ShowAsSoonAsPossible();
    ui.Frames(5);
    EXPECT_FALSE(popup.IsOpen());
    core().GetRandomGiftManager()->remainingGiftsInFiesta = 0;
    ui.Frames(2);
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(TextAt(kPopups + "/FreeGemsReachedPopup/holder/gemAmountText"), "25/25");
    EXPECT_EQ(TextAt(kPopups + "/FreeGemsReachedPopup/holder/buyButton/Label"), "INCREASE TO 50");

    popup.OnOpenShop();
    popup.OnOpenShop();
    popup.Hide();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_TRUE(localStore.store->Unfinished().empty());
    EXPECT_FALSE(GlobalStoreHelper::LoaderShown());

    testing_support::RunSeconds(world, 0.6);
    ASSERT_TRUE(ui.PressPath(kPopups + "/FreeGemsReachedPopup/holder/buyButton"));
    ui.Frames(8);
    EXPECT_EQ(core().GetPlayerData()->maxFreeGems, 1);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(Active(kPopups + "/PurchaseCompletePopup"));
    EXPECT_EQ(TextAt(kPopups + "/PurchaseCompletePopup/holder/itemNameText"), "DAILY GEMS DOUBLER");
}

TEST_F(ShopScreenTest, TheWindowsDialogAsksBeforeTheStoreAnswers) {
    localStore.store->SetConfirmer([](const std::string& id, const std::string& key, const std::string& price) {
        ResolvePath(kPopups + "/StoreConfirmDialog")->GetComponent<StoreConfirmDialog>()->Ask(id, key, price);
    });
    OpenShopAtGems();
    const int before = Gems();
    ASSERT_TRUE(ui.PressPath(kList + "/Gems4/buyWithMoneyButton"));
    ui.Frames(2);
    ASSERT_TRUE(Active(kPopups + "/StoreConfirmDialog"));
    EXPECT_EQ(TextAt(kPopups + "/StoreConfirmDialog/holder/productText"), "Gems4");
    EXPECT_EQ(TextAt(kPopups + "/StoreConfirmDialog/holder/priceText"), "$9.99");
    ASSERT_TRUE(ui.PressPath(kPopups + "/StoreConfirmDialog/holder/cancelButton"));
    ui.Frames(8);
    EXPECT_EQ(Gems(), before);
    EXPECT_FALSE(GlobalStoreHelper::LoaderShown());

    ASSERT_TRUE(ui.PressPath(kList + "/Gems4/buyWithMoneyButton"));
    ui.Frames(2);
    ASSERT_TRUE(ui.PressPath(kPopups + "/StoreConfirmDialog/holder/confirmButton"));
    ui.Frames(8);
    EXPECT_EQ(Gems(), before + 1000);
    EXPECT_TRUE(Active(kPopups + "/PurchaseCompletePopup"));
}

}  // namespace

namespace {

int StoredInt(const char* key) { return platform::PlayerPrefs::GetInt(key); }
bool Started(const char* timerKey) { return !platform::PlayerPrefs::GetString(timerKey).empty(); }

}  // namespace

// The shop's bundle section holds the live bundle rows: the perma bundles set up at every opening
// and the running offers' rows with their countdowns.
TEST_F(ShopScreenTest, TheBundleSectionShowsThePermaBundlesAndTheRunningOffers) {
    OpenShop();
    EXPECT_NEAR(SectionOffset("Bundle"), 0.0f, 2.0f);
    for (const char* row : {"PermaBundle1", "PermaBundle2", "PermaBundle3"}) EXPECT_TRUE(Active(kBundles + "/" + row)) << row;
    EXPECT_FALSE(Active(kBundles + "/StarterBundle"));
    EXPECT_TRUE(Active(kShop + "/NavBar/BundlesButton"));
    EXPECT_FALSE(Active(kShop + "/NavBar/CasinoButton"));
    EXPECT_EQ(TextAt(kBundles + "/PermaBundle1/GemReward/Amount"), "75");
    ASSERT_TRUE(ui.PressPath("Canvas/NavLayer/Nav/ShopButton"));
    ui.Frames(1);

    // Owning the small bundle's whole content hides it at the next opening; the starter offer that
    // the shop's close started shows its row, counting down from 48 hours.
    core().GetPlayerData()->maxFreeGems = 1;
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::PERMA_BOOST_OFFLINE_LEVEL, 1);
    ASSERT_TRUE(LimitedOfferManager::Instance()->ActivateStarterBundle());
    LimitedOfferManager::Instance()->limitedOfferPopup->Hide();
    ui.Frames(1);
    core().GetPlayerData()->permaBoostAutoMiner = 1;
    OpenShop();
    EXPECT_FALSE(Active(kBundles + "/PermaBundle1"));
    EXPECT_TRUE(Active(kBundles + "/PermaBundle2"));
    // The starter offer is not for a player with an auto tapper.
    EXPECT_FALSE(Active(kBundles + "/StarterBundle"));
    core().GetPlayerData()->permaBoostAutoMiner = 0;
    ASSERT_TRUE(ui.PressPath("Canvas/NavLayer/Nav/ShopButton"));
    OpenShop();
    EXPECT_TRUE(Active(kBundles + "/PermaBundle1"));
    ASSERT_TRUE(Active(kBundles + "/StarterBundle"));
    const std::string timer = TextAt(kBundles + "/StarterBundle/Timer");
    EXPECT_TRUE(timer == "48:00:00" || timer == "47:59:59") << timer;
}

// The casino section of the shop opens the machine; its claim pays and closes both.
TEST_F(ShopScreenTest, TheCasinoSectionOpensTheMachineAndAClaimClosesTheShop) {
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::HasSeenCasinoTutorial, 1);
    SaveGameManager::EnableFreeSpin();
    hub().navUI->OnNavButtonClicked("CASINO");
    ui.Frames(2);
    ASSERT_TRUE(shop().IsOpen());
    const std::string casino = kList + "/CasinoSection";
    EXPECT_TRUE(InView(casino));
    EXPECT_TRUE(Active(casino + "/Standard/FreeButton"));
    EXPECT_FALSE(Active(casino + "/Standard/SpinButton"));
    EXPECT_EQ(TextAt(casino + "/Premium/EnterButton/Label"), "ENTER");

    ASSERT_TRUE(ui.PressPath(casino + "/Standard/FreeButton"));
    ui.Frames(80);
    const std::string machine = kPopups + "/SlotMachine";
    ASSERT_TRUE(Active(machine));
    ASSERT_TRUE(ui.PressPath(machine + "/SpinHolder/FreeSpinButton"));
    testing_support::RunSeconds(world, 3.0);
    EXPECT_FALSE(SaveGameManager::IsFreeSpinAvailable());
    ASSERT_TRUE(ui.PressPath(machine + "/BottomHolder/ClaimButton"));
    ui.Frames(2);
    EXPECT_FALSE(Active(machine));
    EXPECT_FALSE(shop().IsOpen());

    // The section shows the used free spin at the next opening.
    hub().navUI->OnNavButtonClicked("CASINO");
    ui.Frames(2);
    EXPECT_FALSE(Active(casino + "/Standard/FreeButton"));
    EXPECT_TRUE(Active(casino + "/Standard/SpinButton"));
}

// The tab moments that try the starter and supercharge offers, each with what the miner logic and
// the Hype tab ask for and whether the Miners tab waits to play a character reaction.
TEST_F(ShopScreenTest, TabMomentsTryTheStarterAndSuperchargeOffersAsTheyAsk) {
    enum class Moment { ShopClosedByNav, CasinoClosedByNav, MinersClosed };
    struct Case {
        const char* name;
        Moment moment;
        bool starterAsked;
        bool superchargeAsked;
        int prestigeLevel;
        bool pendingReaction;
        bool starter;
        bool supercharge;
    };
    const Case cases[] = {
        {"shop: the starter first", Moment::ShopClosedByNav, true, true, 1, false, true, false},
        {"shop: else the supercharge", Moment::ShopClosedByNav, false, true, 1, false, false, true},
        {"shop: no supercharge before a reset", Moment::ShopClosedByNav, false, true, 0, false, false, false},
        {"shop: a pending reaction holds both", Moment::ShopClosedByNav, true, true, 1, true, false, false},
        {"casino button: nothing", Moment::CasinoClosedByNav, true, true, 1, false, false, false},
        {"miners: both", Moment::MinersClosed, true, true, 1, false, true, true},
        {"miners: the supercharge alone", Moment::MinersClosed, false, true, 1, false, false, true},
        {"miners: a pending reaction holds both", Moment::MinersClosed, true, true, 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"HAS_SEEN_STARTER_BUNDLE", "TIMER_STARTER_BUNDLE", "TIMER_SUPERCHARGE_BUNDLE",
                                "COOLDOWN_SUPERCHARGE_BUNDLE"}) {
            platform::PlayerPrefs::DeleteKey(key);
        }
        hub().CloseAllPopups();
        LimitedOfferManager::Instance()->limitedOfferPopup->gameObject().SetActive(false);
        ui.Frames(1);
        if (c.moment == Moment::MinersClosed) {
            hub().genUI->Show();
        } else {
            hub().navUI->OnNavButtonClicked(c.moment == Moment::ShopClosedByNav ? "SHOP" : "CASINO");
        }
        ui.Frames(2);
        core().GetGeneratorManager()->showStarterPack = c.starterAsked;
        core().prestigeValues.showSuperchargePack = c.superchargeAsked;
        core().GetPlayerData()->prestigeLevel = c.prestigeLevel;
        hub().genUI->PendingCharacterReaction = c.pendingReaction;
        if (c.moment == Moment::MinersClosed) {
            hub().genUI->Hide(false, true);
        } else {
            hub().navUI->OnNavButtonClicked(c.moment == Moment::ShopClosedByNav ? "SHOP" : "CASINO");
        }
        EXPECT_FALSE(shop().IsOpen());
        EXPECT_EQ(StoredInt("HAS_SEEN_STARTER_BUNDLE") == 1, c.starter);
        EXPECT_EQ(Started("TIMER_SUPERCHARGE_BUNDLE"), c.supercharge);
        EXPECT_EQ(Active(kPopups + "/LimitedOfferPopup"), c.starter || c.supercharge);
    }
}

// The welcome-back popup's close tries the Expert offer from hype level 3 and the Jackpot offer when
// the Expert one did not start and the third hype item is owned.
TEST_F(ShopScreenTest, TheWelcomeBackCloseTriesTheExpertThenTheJackpotOffer) {
    struct Case {
        const char* name;
        int prestigeLevel;
        bool expertCoolingDown;
        bool item3Owned;
        bool expert;
        bool jackpot;
    };
    const Case cases[] = {
        {"level 3: the expert", 3, false, true, true, false},
        {"level 3, expert cooling down: the jackpot", 3, true, true, false, true},
        {"level 2 with the third item: the jackpot", 2, false, true, false, true},
        {"level 2 without it: nothing", 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"TIMER_EXPERT_BUNDLE", "COOLDOWN_EXPERT_BUNDLE", "TIMER_JACKPOT_BUNDLE", "COOLDOWN_JACKPOT_BUNDLE"}) {
            platform::PlayerPrefs::DeleteKey(key);
        }
        if (c.expertCoolingDown) LimitedOfferManager::Instance()->ActivateExpertBundle();
        platform::PlayerPrefs::DeleteKey("TIMER_EXPERT_BUNDLE");
        hub().CloseAllPopups();
        core().GetPlayerData()->prestigeLevel = c.prestigeLevel;
        core().GetPrestigeManager()->ownedItem3 = c.item3Owned;
        ReceiveOfflineCoinsUI& welcomeBack = *hub().offlineCoinUI;
        welcomeBack.gameObject().SetActive(true);
        welcomeBack.OnHideButtonPressed();
        EXPECT_EQ(Started("TIMER_EXPERT_BUNDLE"), c.expert);
        EXPECT_EQ(Started("TIMER_JACKPOT_BUNDLE"), c.jackpot);
    }
}

// The welcome-back popup's remove-ads promo leads to the permanent upgrades and the popup comes
// back, once, when the player leaves the shop: the coins are still waiting there.
TEST_F(ShopScreenTest, TheWelcomeBackPromoOpensThePermanentsAndThePopupReturnsOnceWhenTheShopCloses) {
    hub().CloseAllPopups();
    ReceiveOfflineCoinsUI& welcomeBack = *hub().offlineCoinUI;
    welcomeBack.OnShowButtonPressed();
    welcomeBack.PromoButtonPressed();
    ui.Frames(2);
    EXPECT_FALSE(welcomeBack.gameObject().ActiveSelf());
    ASSERT_TRUE(Active(kShop));
    EXPECT_NEAR(SectionOffset("Permanents"), 0.0f, 2.0f);

    shop().Hide();
    EXPECT_TRUE(welcomeBack.gameObject().ActiveSelf());
    welcomeBack.OnHideButtonPressed();
    OpenShop();
    shop().Hide();
    EXPECT_FALSE(welcomeBack.gameObject().ActiveSelf());
}

// Opening the Hype tab tries the supercharge offer once the tab asks for it (all three items owned,
// the run's cash most of the way to the reset) after a first reset.
TEST_F(ShopScreenTest, OpeningTheHypeTabTriesTheSuperchargeOfferAfterAFirstReset) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        platform::PlayerPrefs::DeleteKey("TIMER_SUPERCHARGE_BUNDLE");
        platform::PlayerPrefs::DeleteKey("COOLDOWN_SUPERCHARGE_BUNDLE");
        PlayerData& player = *core().GetPlayerData();
        for (auto& owned : *player.pItemsOwned) owned = 1;
        player.prestigeLevel = level;
        player.cashTotalSession = 1e300;
        hub().Prestige()->Show();
        EXPECT_EQ(Started("TIMER_SUPERCHARGE_BUNDLE"), level > 0);
        hub().CloseAllPopups();
        LimitedOfferManager::Instance()->limitedOfferPopup->gameObject().SetActive(false);
    }
}
