/*
 * Connects scene data to the game's screen components. Readers copy named properties into a
 * component's fields, and handlers let the scene call a component's method by name.
 * RegisterScreenComponents enters both in the registry under type-name strings, then calls the
 * functions that add further screens' components. The readers are handed over as callbacks and do
 * wiring, not game logic. Numbers, flags and store links keep the component's own default when the
 * scene gives no value.
 */
#include "ui/ScreenComponents.h"

#include "core/TapArea.h"
#include "core/TapCashOverlay.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/UpdatePrompt.h"
#include "shop/ShopUi.h"
#include "ui/AchievementsUI.h"
#include "ui/CryptoValueHolder.h"
#include "ui/AddonScreenData.h"
#include "ui/UnboxScreenData.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/MultiTouchInfoPopup.h"
#include "ui/NavUI.h"
#include "ui/NewGamePopup.h"
#include "ui/NewItemPopup.h"
#include "ui/ReceiveOfflineCoinsUI.h"
#include "ui/QuestProgressUI.h"
#include "ui/QuestUIManager.h"
#include "rewards/MessageManager.h"
#include "ui/SleepModePopup.h"
#include "ui/StandardPopup.h"
#include "ui/SyncConflictUI.h"
#include "ui/TapUpgradeUIManager.h"
#include "ui/TopUIManager.h"
#include "ui/GeneratorUpgradeMinerNotificationUI.h"
#include "util/UtilityComponents.h"
#include "util/CoinButtonEventTrigger.h"
#include "util/SceneObjectPool.h"

namespace {

using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;
using engine::ui::Button;
using engine::ui::Text;

// Entries that aren't strings are dropped and the later ones move up, so a bad entry shifts the
// index of each sprite after it. That matters for lists indexed by level or coin version.
std::vector<engine::ui::Sprite> SpriteList(const nlohmann::json& ids) {
    std::vector<engine::ui::Sprite> sprites;
    for (const auto& id : ids) {
        if (id.is_string()) sprites.push_back(engine::ui::Sprite{id.get<std::string>()});
    }
    return sprites;
}

// "coinImages": [["v1 coin 0", ...], ["v2 coin 0", ...], ...] by coin version.
void ReadCoinTables(const Properties& p, const char* key, std::array<std::vector<engine::ui::Sprite>, 5>& tables) {
    // Without the key the tables keep what they had, and no error is reported.
    if (!p.Has(key)) return;
    const nlohmann::json& data = p.Data()[key];
    // The count is checked before anything is written: a sixth list would index past the fixed
    // array. On an error none of the tables change.
    if (!data.is_array() || data.size() > tables.size()) {
        p.Error(std::string("\"") + key + "\" should be up to five lists of sprite ids");
        return;
    }
    // A shorter array is accepted: two lists replace tables 0 and 1 and leave 2 to 4 as they were.
    for (std::size_t i = 0; i < data.size(); ++i) tables[i] = SpriteList(data[i]);
}

// Fills the hub through which other code reaches the screens and popups, as RewardUI does for its
// icons. Each key is spelled exactly like its member, so renaming a member here without the scene
// data, or the other way round, breaks that link.
void ReadHub(GameUIManager& hub, const Properties& p) {
    ReadRef(p, "topUI", hub.topUI);
    ReadRef(p, "tapUI", hub.tapUI);
    ReadRef(p, "genUI", hub.genUI);
    ReadRef(p, "questUI", hub.questUI);
    ReadRef(p, "homeUI", hub.homeUI);
    ReadObject(p, "presUI", hub.presUI);
    ReadObject(p, "eventPopupUI", hub.eventPopupUI);
    ReadObject(p, "offerPopupUI", hub.offerPopupUI);
    ReadRef(p, "shopUI", hub.shopUI);
    ReadObject(p, "fameUI", hub.fameUI);
    ReadRef(p, "achUI", hub.achUI);
    ReadObject(p, "playerLevelUI", hub.playerLevelUI);
    ReadRef(p, "navUI", hub.navUI);
    ReadObject(p, "messageUI", hub.messageUI);
    ReadRef(p, "offlineCoinUI", hub.offlineCoinUI);
    ReadRef(p, "newItemPopup", hub.newItemPopup);
    ReadRef(p, "newSetPopup", hub.newSetPopup);
    ReadObject(p, "resetInfoPopup", hub.resetInfoPopup);
    ReadObject(p, "resetProgress1Popup", hub.resetProgress1Popup);
    ReadObject(p, "resetProgress2Popup", hub.resetProgress2Popup);
    ReadObject(p, "freeGemsReachedPopup", hub.freeGemsReachedPopup);
    ReadObject(p, "notEnoughGemsPopup", hub.notEnoughGemsPopup);
    ReadObject(p, "notificationsPopup", hub.notificationsPopup);
    ReadRef(p, "sleepModePopup", hub.sleepModePopup);
    ReadObject(p, "limitedOfferPopup", hub.limitedOfferPopup);
    ReadObject(p, "limitedOfferTimer", hub.limitedOfferTimer);
    ReadRef(p, "syncConflictPopup", hub.syncConflictPopup);
    ReadRef(p, "newGamePopup", hub.newGamePopup);
    ReadObject(p, "leaderboardUI", hub.leaderboardUI);
    ReadObject(p, "miniCharacter", hub.miniCharacter);
    ReadRef(p, "multiTouchInfoPopup", hub.multiTouchInfoPopup);
    ReadObject(p, "dailyRewardsPopup", hub.dailyRewardsPopup);
    ReadObject(p, "vehicleInfoPopup", hub.vehicleInfoPopup);
    ReadObject(p, "vehicleUpgradeOverlay", hub.vehicleUpgradeOverlay);
    ReadObject(p, "characterSelection", hub.characterSelection);
    ReadObject(p, "addonsPopup", hub.addonsPopup);
    ReadObject(p, "addonsUnboxOverlay", hub.addonsUnboxOverlay);
    ReadObject(p, "addonCapPopup", hub.addonCapPopup);
    ReadObject(p, "addonDropChancePopup", hub.addonDropChancePopup);
    ReadRef(p, "updatePrompt", hub.updatePrompt);
    ReadCoinTables(p, "coinImages", hub.coinImages);
    ReadCoinTables(p, "smallCoinImages", hub.smallCoinImages);
    // Pairs each scene key with the address of the hub's list, so one loop body serves the seven
    // reward kinds. std::pair deduces const char* for the keys, which gives the entries one common
    // type despite their different lengths. RewardUI uses the level as an index into these lists,
    // so the order of ids in the scene decides which icon a level shows.
    for (const auto& [key, list] : {std::pair{"cashLevels", &hub.cashLevels}, std::pair{"genLevels", &hub.genLevels},
                                    std::pair{"tapLevels", &hub.tapLevels}, std::pair{"gemsLevels", &hub.gemsLevels},
                                    std::pair{"giftFiestaLevels", &hub.giftFiestaLevels},
                                    std::pair{"premiumGemLevels", &hub.premiumGemLevels},
                                    std::pair{"ComponentLevels", &hub.ComponentLevels}}) {
        // A key that is present replaces the whole list, even with an empty one, and RewardUI then
        // leaves its image alone. An absent key leaves the list untouched.
        if (p.Has(key)) *list = SpriteList(p.Data()[key]);
    }
}

// The hub has an offlineCoinUI key too. The two are read from separate components' properties, so
// replacing that panel in the scene means updating both entries.
void ReadHome(HomeUIManager& home, const Properties& p) {
    ReadRef(p, "questProgressUI", home.questProgressUI);
    ReadRef(p, "offlineCoinUI", home.offlineCoinUI);
    ReadObject(p, "popupFader_half", home.popupFader_half);
    ReadObject(p, "popupFader_full", home.popupFader_full);
    ReadRef(p, "messageManager", home.messageManager);
    ReadObject(p, "topHolder", home.topHolder);
    ReadRef(p, "tapArea", home.tapArea);
    ReadObject(p, "achievementInfo", home.achievementInfo);
    ReadObject(p, "optionsButton", home.optionsButton);
    ReadObject(p, "optionsButtonInactive", home.optionsButtonInactive);
    ReadObject(p, "buyGemsButton", home.buyGemsButton);
    ReadObject(p, "buyGemsButtonInactive", home.buyGemsButtonInactive);
    ReadRef(p, "characterButton", home.characterButton);
    ReadRef(p, "adBoostButton", home.adBoostButton);
}

// Cash and income each have two sets of texts and holders, and income has a further centred
// holder. This links them all; which set is visible is not decided here. The same goes for the
// place and top-number badges.
void ReadTopBar(TopUIManager& top, const Properties& p) {
    ReadObject(p, "gemCounterObject", top.gemCounterObject);
    ReadRef(p, "gemAmountText", top.gemAmountText);
    ReadRef(p, "cashAmountText1", top.cashAmountText1);
    ReadRef(p, "cashAmountText2", top.cashAmountText2);
    ReadRef(p, "cashNameText", top.cashNameText);
    ReadRef(p, "incomePerSecText1", top.incomePerSecText1);
    ReadRef(p, "incomePerSecText2", top.incomePerSecText2);
    ReadRef(p, "incomePerSecNameText", top.incomePerSecNameText);
    ReadRef(p, "dailyFreeGemsText", top.dailyFreeGemsText);
    ReadRef(p, "tapsPerSecondText", top.tapsPerSecondText);
    ReadObject(p, "cashHolder1", top.cashHolder1);
    ReadObject(p, "cashHolder2", top.cashHolder2);
    ReadObject(p, "incomePerHolder1", top.incomePerHolder1);
    ReadObject(p, "incomePerHolder2", top.incomePerHolder2);
    ReadObject(p, "centeredIncomePerHolder2", top.centeredIncomePerHolder2);
    ReadRef(p, "coinValueText", top.coinValueText);
    ReadRef(p, "cryptoValueHolder", top.cryptoValueHolder);
    ReadObject(p, "place1Circle", top.place1Circle);
    ReadObject(p, "place1Number", top.place1Number);
    ReadObject(p, "place2Circle", top.place2Circle);
    ReadObject(p, "place2Number", top.place2Number);
    ReadObject(p, "place3Circle", top.place3Circle);
    ReadObject(p, "place3Number", top.place3Number);
    ReadObject(p, "topXCircle", top.topXCircle);
    ReadObject(p, "top50Number", top.top50Number);
    ReadObject(p, "top100Number", top.top100Number);
    ReadObject(p, "top250Number", top.top250Number);
}

// Sets references and starts nothing: the on, off and bar parts of the timer are linked without
// choosing which of them shows.
void ReadCoinWidget(CryptoValueHolder& widget, const Properties& p) {
    ReadRef(p, "timerText", widget.timerText);
    ReadObject(p, "x2Icon", widget.x2Icon);
    ReadObject(p, "boostOffIcon", widget.boostOffIcon);
    ReadObject(p, "timer_on", widget.timer_on);
    ReadObject(p, "timer_off", widget.timer_off);
    ReadObject(p, "timer_bar", widget.timer_bar);
    ReadRef(p, "adBoostPopup", widget.adBoostPopup);
    ReadRef(p, "coinImage", widget.coinImage);
    ReadObject(p, "tutorialArrow", widget.tutorialArrow);
}

// The five buttons each have a notification object beside them, but tutorial arrows exist just for
// gen, tap and prestige. A new tab therefore needs at least a button and a notification line here,
// plus the matching members in NavUI.
void ReadNav(NavUI& nav, const Properties& p) {
    ReadRef(p, "shopButton", nav.shopButton);
    ReadRef(p, "genButton", nav.genButton);
    ReadRef(p, "tapButton", nav.tapButton);
    ReadRef(p, "prestigeButton", nav.prestigeButton);
    ReadRef(p, "achButton", nav.achButton);
    ReadObject(p, "shopNotification", nav.shopNotification);
    ReadObject(p, "genNotification", nav.genNotification);
    ReadObject(p, "tapNotification", nav.tapNotification);
    ReadObject(p, "prestigeNotification", nav.prestigeNotification);
    ReadObject(p, "achNotification", nav.achNotification);
    ReadObject(p, "genTutorialArrow", nav.genTutorialArrow);
    ReadObject(p, "tapTutorialArrow", nav.tapTutorialArrow);
    ReadObject(p, "prestigeTutorialArrow", nav.prestigeTutorialArrow);
}

void ReadTapArea(TapArea& area, const Properties& p) {
    ReadRef(p, "tapCashOverlayPool", area.tapCashOverlayPool);
    ReadObject(p, "coin", area.coin);
    ReadObject(p, "fireAnimation", area.fireAnimation);
    ReadRef(p, "UICam", area.UICam);
}

void ReadCashOverlay(TapCashOverlay& overlay, const Properties& p) {
    ReadRef(p, "cashAmountText", overlay.cashAmountText);
    ReadRef(p, "cashNameText", overlay.cashNameText);
    ReadObject(p, "holder", overlay.holder);
}

// Both objects are optional. Has is asked before Object, so a missing key is not looked up, and a
// null result leaves the pool's field as it was. The pool keeps handles rather than the raw
// pointers found here.
void ReadPool(SceneObjectPool& pool, const Properties& p) {
    if (engine::GameObject* templ = p.Has("pooledObject") ? p.Object("pooledObject") : nullptr) {
        pool.pooledObject = templ->Handle();
    }
    if (engine::GameObject* holder = p.Has("holderObject") ? p.Object("holderObject") : nullptr) {
        pool.holderObject = holder->Handle();
    }
    // The pool's current value serves as the fallback, so a scene can set the amount, the growth
    // flag, both or neither.
    pool.amount = p.Int("amount").value_or(pool.amount);
    pool.willGrow = p.Bool("willGrow").value_or(pool.willGrow);
}

}  // namespace

// Takes the base type so that readers of derived popups can call it first and then add their own
// fields. It stands outside the unnamed namespace because the header offers it to other source
// files.
void ReadPopup(StandardPopup& popup, const Properties& p) {
    ReadObject(p, "fader", popup.fader);
    ReadObject(p, "holder", popup.holder);
}

// The strings are the names by which scene data refers to types and methods, so they must stay in
// step with it; renaming a C++ class doesn't require changing its string. A handler is registered
// under the same type name as its component.
void RegisterScreenComponents(engine::scene::ComponentRegistry& registry) {
    RegisterAddonScreenComponents(registry);
    RegisterUnboxScreenComponents(registry);
    registry.Register<GameUIManager>("GameUIManager", ReadHub);
    registry.Register<HomeUIManager>("HomeUIManager", ReadHome);
    // The lambda fixes the call's form: the handler takes the component and no further argument,
    // and forwards to the method of the same name.
    registry.RegisterHandler<HomeUIManager>("HomeUIManager", "ShowOfflinePopup", [](HomeUIManager& h) { h.ShowOfflinePopup(); });
    registry.Register<TopUIManager>("TopUIManager", ReadTopBar);
    registry.RegisterHandler<TopUIManager>("TopUIManager", "MoreGemsButtonPressed",
                                           [](TopUIManager& t) { t.MoreGemsButtonPressed(); });
    registry.Register<CryptoValueHolder>("CryptoValueHolder", ReadCoinWidget);
    registry.RegisterHandler<CryptoValueHolder>("CryptoValueHolder", "AdBoostButtonPressed",
                                                [](CryptoValueHolder& c) { c.AdBoostButtonPressed(); });
    registry.Register<NavUI>("NavUI", ReadNav);
    // Unlike the other handlers here, this one takes a string, which it passes on unchanged. One
    // handler can thus serve several navigation buttons, told apart by the name they send.
    registry.RegisterHandler<NavUI>("NavUI", "OnNavButtonClicked",
                                    [](NavUI& nav, const std::string& name) { nav.OnNavButtonClicked(name); });

    // The base popup is registered as a component in its own right, so a popup that needs nothing
    // beyond a fader, a holder and closing can use it without a class of its own.
    registry.Register<StandardPopup>("StandardPopup", ReadPopup);
    registry.RegisterHandler<StandardPopup>("StandardPopup", "OnCloseButtonPressed",
                                            [](StandardPopup& popup) { popup.OnCloseButtonPressed(); });
    // The derived popup is passed on as a StandardPopup to get its shared fields. Without this
    // call its fader and holder would not be read, since the reader registered for StandardPopup
    // belongs to another type name.
    registry.Register<SleepModePopup>("SleepModePopup", [](SleepModePopup& s, const Properties& p) { ReadPopup(s, p); });
    registry.RegisterHandler<SleepModePopup>("SleepModePopup", "OnWakeUp", [](SleepModePopup& s) { s.OnWakeUp(); });
    // The shared popup fields come first, then the two store links. A link missing from the scene
    // keeps the value the component already holds.
    registry.Register<UpdatePrompt>("UpdatePrompt", [](UpdatePrompt& prompt, const Properties& p) {
        ReadPopup(prompt, p);
        prompt.GFAppStoreLink = p.String("GFAppStoreLink").value_or(prompt.GFAppStoreLink);
        prompt.GFGooglePlayLink = p.String("GFGooglePlayLink").value_or(prompt.GFGooglePlayLink);
    });
    registry.RegisterHandler<UpdatePrompt>("UpdatePrompt", "ToStoreButtonPressed",
                                           [](UpdatePrompt& u) { u.ToStoreButtonPressed(); });
    registry.Register<MultiTouchInfoPopup>("MultiTouchInfoPopup",
                                           [](MultiTouchInfoPopup& m, const Properties& p) { ReadPopup(m, p); });
    registry.RegisterHandler<MultiTouchInfoPopup>("MultiTouchInfoPopup", "OnGotItPressed",
                                                  [](MultiTouchInfoPopup& m) { m.OnGotItPressed(); });

    registry.Register<TapArea>("TapArea", ReadTapArea);
    registry.Register<TapCashOverlay>("TapCashOverlay", ReadCashOverlay);
    // Registered without a reader, so no scene properties are copied into it here.
    registry.Register<CoinButtonEventTrigger>("CoinButtonEventTrigger");
    registry.Register<SceneObjectPool>("SceneObjectPool", ReadPool);
    // The delay is counted in frames, going by the field it fills, and keeps the component's
    // default when the scene doesn't give one.
    registry.Register<GeneratorUpgradeMinerNotificationUI>(
        "GeneratorUpgradeMinerNotificationUI", [](GeneratorUpgradeMinerNotificationUI& badge, const Properties& p) {
            ReadObject(p, "NotifyIcon", badge.NotifyIcon);
            badge.frameDelayForCheck = p.Int("frameDelayForCheck").value_or(badge.frameDelayForCheck);
        });

    RegisterUtilityComponents(registry);

    // These screens keep their readers and handlers in functions of their own. A new component
    // belongs in its screen's function; a new group needs a call here, or its type names stay
    // unknown to the registry.
    RegisterMinersScreenComponents(registry);
    RegisterWorldComponents(registry);
    RegisterQuestScreenComponents(registry);
    RegisterHypeScreenComponents(registry);
    RegisterAchievementScreenComponents(registry);
    RegisterAccountScreenComponents(registry);
    RegisterVehicleScreenComponents(registry);
    RegisterTutorialScreenComponents(registry);
    RegisterPrizeScreenComponents(registry);
}
