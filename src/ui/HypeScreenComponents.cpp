// Scene data of the hype screen and its rows, the reset popups, the player level bar and the
// Fame tab: every scene field under its own name.
#include <cstdlib>

#include "engine/scene/SceneData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BuyButton.h"
#include "ui/FameUI.h"
#include "ui/HomeUIManager.h"
#include "ui/PlayerLevelUI.h"
#include "ui/PrestigeItemUI.h"
#include "ui/PrestigeUI.h"
#include "ui/ResetPopups.h"
#include "ui/ScreenComponents.h"
#include "util/SimpleProgressBar.h"

namespace {

using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;

// Reads the two fields that the three reset popups inherit from StandardPopup. Each popup's reader
// calls this and then adds its own fields, so a field moved into the base needs reading in this
// one place.
void ReadPopupParts(StandardPopup& popup, const Properties& p) {
    ReadObject(p, "fader", popup.fader);
    ReadObject(p, "holder", popup.holder);
}

// Builds a sprite list from an array of ids. A missing key is allowed and gives an empty list,
// while a value of the wrong type is also reported through Error. Either way the caller gets a
// usable vector.
std::vector<engine::ui::Sprite> ReadSprites(const Properties& p, const char* key) {
    std::vector<engine::ui::Sprite> sprites;
    if (!p.Has(key)) return sprites;
    const nlohmann::json& ids = p.Data()[key];
    if (!ids.is_array()) {
        p.Error(key, "should be a list of sprite ids");
        return sprites;
    }
    for (const auto& id : ids) {
        // Entries that are not strings are skipped without a report and leave no gap, so later
        // sprites move up: ["a", 5, "b"] gives two sprites with "b" at index 1. Code that picks
        // sprites by index depends on the list holding strings throughout.
        if (id.is_string()) sprites.push_back(engine::ui::Sprite{id.get<std::string>()});
    }
    return sprites;
}

// Each quoted key has to match the scene data letter for letter, including the odd capital in
// "VehicleUpgradeButton". The key is plain text to the compiler, so renaming the C++ field alone
// leaves the scene data valid, but a changed key does not find its old entry.
void ReadHypeScreen(PrestigeUI& s, const Properties& p) {
    ReadRef(p, "pItem1", s.pItem1);
    ReadRef(p, "pItem2", s.pItem2);
    ReadRef(p, "pItem3", s.pItem3);
    ReadRef(p, "pLock1", s.pLock1);
    ReadRef(p, "pLock2", s.pLock2);
    ReadRef(p, "pLock3", s.pLock3);
    ReadRef(p, "pItemReset", s.pItemReset);
    ReadRef(p, "hypeLevelText", s.hypeLevelText);
    ReadRef(p, "hypeLevelTextBig", s.hypeLevelTextBig);
    ReadObject(p, "resetCount", s.resetCount);
    ReadRef(p, "resetCountText", s.resetCountText);
    ReadRef(p, "homeUI", s.homeUI);
    ReadObject(p, "activeState", s.activeState);
    ReadObject(p, "navIcon", s.navIcon);
    // Assigned outright rather than merged: if the key is absent, the empty result replaces
    // whatever the field held before.
    s.iconSprites = ReadSprites(p, "iconSprites");
    ReadObject(p, "hypeBonusHolder_small", s.hypeBonusHolder_small);
    ReadObject(p, "hypeBonusHolder_big", s.hypeBonusHolder_big);
    ReadObject(p, "unlockAboveInfoHolder", s.unlockAboveInfoHolder);
    ReadRef(p, "debugText", s.debugText);
    ReadObject(p, "touchBlocker", s.touchBlocker);
    ReadObject(p, "VehicleUpgradeButton", s.VehicleUpgradeButton);
    ReadObject(p, "vehicleUpgradeReward", s.vehicleUpgradeReward);
    ReadObject(p, "premiumBoxReward", s.premiumBoxReward);
    ReadObject(p, "vehicleMaxText", s.vehicleMaxText);
}

// The row and its two sub-panels each come as a pair of backgrounds, a plain one and one ending in
// "Bought". This reader only connects them; it does not choose which of a pair is showing.
void ReadItemRow(PrestigeItemUI& row, const Properties& p) {
    ReadRef(p, "prestigeItemImage", row.prestigeItemImage);
    ReadRef(p, "prestigeItemDescription", row.prestigeItemDescription);
    ReadRef(p, "prestigeItemBoostPercent", row.prestigeItemBoostPercent);
    ReadRef(p, "prestigeBuyButton", row.prestigeBuyButton);
    ReadObject(p, "checkmark", row.checkmark);
    ReadObject(p, "buttonHolder", row.buttonHolder);
    ReadObject(p, "backgroundImage", row.backgroundImage);
    ReadObject(p, "backgroundImageBought", row.backgroundImageBought);
    ReadObject(p, "sub1backgroundImage", row.sub1backgroundImage);
    ReadObject(p, "sub1backgroundImageBought", row.sub1backgroundImageBought);
    ReadObject(p, "sub2backgroundImage", row.sub2backgroundImage);
    ReadObject(p, "sub2backgroundImageBought", row.sub2backgroundImageBought);
    ReadObject(p, "UnlockHolder", row.UnlockHolder);
}

// The current, reached and goal amounts each have a holder and two texts, numbered 1 and 2. A new
// amount therefore needs three reads here, one with ReadObject and two with ReadRef.
void ReadResetRow(PrestigeResetItemUI& row, const Properties& p) {
    ReadObject(p, "currentHolder", row.currentHolder);
    ReadObject(p, "reachedHolder", row.reachedHolder);
    ReadObject(p, "goalHolder", row.goalHolder);
    ReadObject(p, "arrow", row.arrow);
    ReadObject(p, "checkmark", row.checkmark);
    ReadObject(p, "unlockHolder", row.unlockHolder);
    ReadObject(p, "unlockImage", row.unlockImage);
    ReadObject(p, "prestigeResetButton", row.prestigeResetButton);
    ReadObject(p, "prestigeResetButtonInactive", row.prestigeResetButtonInactive);
    ReadRef(p, "currentCashText1", row.currentCashText1);
    ReadRef(p, "currentCashText2", row.currentCashText2);
    ReadRef(p, "reachedCashText1", row.reachedCashText1);
    ReadRef(p, "reachedCashText2", row.reachedCashText2);
    ReadRef(p, "goalCashText1", row.goalCashText1);
    ReadRef(p, "goalCashText2", row.goalCashText2);
    ReadRef(p, "percentageText", row.percentageText);
    ReadRef(p, "infoText1", row.infoText1);
    ReadRef(p, "infoText2", row.infoText2);
    // The markers are optional: without a number in the data, value_or hands back the value the
    // row already has, so the default set in the class stays. With "marker1" given as 0.25, the
    // row gets 0.25 while an absent "marker2" leaves its own default alone.
    row.marker1 = p.Float("marker1").value_or(row.marker1);
    row.marker2 = p.Float("marker2").value_or(row.marker2);
}

// The bar, its two texts and the two level-up animation objects are fetched separately, so the
// scene may place them anywhere and not just below the bar.
void ReadLevelBar(PlayerLevelUI& bar, const Properties& p) {
    ReadRef(p, "progressBar", bar.progressBar);
    ReadRef(p, "levelText", bar.levelText);
    ReadRef(p, "levelUpText", bar.levelUpText);
    ReadObject(p, "levelupBarAnim", bar.levelupBarAnim);
    ReadObject(p, "levelupNumberAnim", bar.levelupNumberAnim);
}

// The keys "acheivementButton_active" and "acheivementButton_inactive" are spelled this way in
// both the data and the fields. Correcting the spelling on one side would break the link.
void ReadFame(FameUI& fame, const Properties& p) {
    ReadObject(p, "achievementsUI", fame.achievementsUI);
    ReadObject(p, "leaderboardUI", fame.leaderboardUI);
    ReadRef(p, "homeUI", fame.homeUI);
    ReadObject(p, "acheivementButton_active", fame.acheivementButton_active);
    ReadObject(p, "acheivementButton_inactive", fame.acheivementButton_inactive);
    ReadObject(p, "leaderboardButton_active", fame.leaderboardButton_active);
    ReadObject(p, "leaderboardButton_inactive", fame.leaderboardButton_inactive);
    ReadObject(p, "activeState", fame.activeState);
    ReadRef(p, "backgroundImage", fame.backgroundImage);
    // The two backgrounds are single ids, so they are read as strings and wrapped in a Sprite.
    // Unlike the lists from ReadSprites, a missing id leaves the field as it was instead of
    // clearing it.
    if (const auto sprite = p.String("spriteAchievements")) fame.spriteAchievements = engine::ui::Sprite{*sprite};
    if (const auto sprite = p.String("spriteLeaderboard")) fame.spriteLeaderboard = engine::ui::Sprite{*sprite};
}

// Takes the shared fader and holder first, then the fields of this popup. There are two close
// buttons and two offline level icons, each under its own numbered key.
void ReadResetInfo(ResetInfoPopup& popup, const Properties& p) {
    ReadPopupParts(popup, p);
    ReadRef(p, "bonusText", popup.bonusText);
    ReadObject(p, "closeButton1", popup.closeButton1);
    ReadObject(p, "closeButton2", popup.closeButton2);
    ReadObject(p, "continueButton", popup.continueButton);
    ReadObject(p, "icon_offlinelevel_1", popup.icon_offlinelevel_1);
    ReadObject(p, "icon_offlinelevel_2", popup.icon_offlinelevel_2);
}

void ReadResetProgress1(ResetProgress1Popup& popup, const Properties& p) {
    ReadPopupParts(popup, p);
    ReadObject(p, "buyButton", popup.buyButton);
    ReadObject(p, "permaOfflineShopItem", popup.permaOfflineShopItem);
    // Links the first reset popup to the second one, which is registered separately below as its
    // own component.
    ReadRef(p, "resetProgress2Popup", popup.resetProgress2Popup);
}

// Registers the hype screen with its rows and locks. Each component type is paired with the
// function that fills its fields, and handlers tie a method name to a call on the component. The
// type name given to RegisterHandler repeats the one given to Register, so the two have to change
// together.
void RegisterHypeScreen(engine::scene::ComponentRegistry& registry) {
    registry.Register<PrestigeUI>("PrestigeUI", ReadHypeScreen);
    // This handler takes an argument, which arrives as text and is turned into the item number:
    // "2" calls BuyPrestigeItem(2). Text that does not begin with a number becomes 0 in atoi, so
    // the scene should give plain digits.
    registry.RegisterHandler<PrestigeUI>("PrestigeUI", "BuyPrestigeItem", [](PrestigeUI& s, const std::string& id) {
        s.BuyPrestigeItem(std::atoi(id.c_str()));
    });
    registry.RegisterHandler<PrestigeUI>("PrestigeUI", "BuyReset", [](PrestigeUI& s) { s.BuyReset(); });
    registry.RegisterHandler<PrestigeUI>("PrestigeUI", "CloseButtonPressed", [](PrestigeUI& s) { s.CloseButtonPressed(); });
    registry.RegisterHandler<PrestigeUI>("PrestigeUI", "InfoButtonPressed", [](PrestigeUI& s) { s.InfoButtonPressed(); });
    registry.RegisterHandler<PrestigeUI>("PrestigeUI", "OnOpenVehicleUpgradePopup",
                                         [](PrestigeUI& s) { s.OnOpenVehicleUpgradePopup(); });
    registry.Register<PrestigeItemUI>("PrestigeItemUI", ReadItemRow);
    // A lock has just two parts, the top and the bottom, so its reader is written in place instead
    // of as a named function.
    registry.Register<PrestigeItemLock>("PrestigeItemLock", [](PrestigeItemLock& lock, const Properties& p) {
        ReadObject(p, "top", lock.top);
        ReadObject(p, "bottom", lock.bottom);
    });
    registry.Register<PrestigeResetItemUI>("PrestigeResetItemUI", ReadResetRow);
}

// The three popups of the reset flow. Their handlers forward straight to the popup's own methods
// and add no checks, so any condition on resetting or buying belongs in those methods.
void RegisterResetPopups(engine::scene::ComponentRegistry& registry) {
    registry.Register<ResetInfoPopup>("ResetInfoPopup", ReadResetInfo);
    registry.RegisterHandler<ResetInfoPopup>("ResetInfoPopup", "OnContinuePressed", [](ResetInfoPopup& r) { r.OnContinuePressed(); });
    registry.Register<ResetProgress1Popup>("ResetProgress1Popup", ReadResetProgress1);
    registry.RegisterHandler<ResetProgress1Popup>("ResetProgress1Popup", "OnReset", [](ResetProgress1Popup& r) { r.OnReset(); });
    registry.RegisterHandler<ResetProgress1Popup>("ResetProgress1Popup", "OnMakePurchase",
                                                  [](ResetProgress1Popup& r) { r.OnMakePurchase(); });
    // This popup reads nothing beyond the fader and holder, so the shared reader is the whole of
    // its reader.
    registry.Register<ResetProgress2Popup>("ResetProgress2Popup", [](ResetProgress2Popup& r, const Properties& p) { ReadPopupParts(r, p); });
    registry.RegisterHandler<ResetProgress2Popup>("ResetProgress2Popup", "OnReset", [](ResetProgress2Popup& r) { r.OnReset(); });
}

}  // namespace

// The one function here visible to other files; the readers and helpers sit in an unnamed
// namespace. A component added to this group has to be registered from here, directly or through
// one of the two helpers, or the registry does not learn of it.
void RegisterHypeScreenComponents(engine::scene::ComponentRegistry& registry) {
    RegisterHypeScreen(registry);
    RegisterResetPopups(registry);
    registry.Register<PlayerLevelUI>("PlayerLevelUI", ReadLevelBar);
    registry.Register<FameUI>("FameUI", ReadFame);
    registry.RegisterHandler<FameUI>("FameUI", "ShowAchievementsTab", [](FameUI& f) { f.ShowAchievementsTab(); });
    registry.RegisterHandler<FameUI>("FameUI", "ShowLeaderboardsTab", [](FameUI& f) { f.ShowLeaderboardsTab(); });
    registry.RegisterHandler<FameUI>("FameUI", "CloseButtonPressed", [](FameUI& f) { f.CloseButtonPressed(); });
}
