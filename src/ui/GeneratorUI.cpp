/*
 * Runs one miner row: its production count, price and buy button, offline levels, and the card
 * shown instead of the row for an unowned miner or a next version. Update eases the production
 * figure each frame and at intervals calls Refresh, which reads the miner and passes its values to
 * the setters. The overlay methods set up the panels for a tab, while genManager's current tab
 * decides how later refreshes treat price and card, so the two must agree. Presses pass the row's
 * index to genManager, which does the buying. Initialize has to supply the miner first.
 */
#include "ui/GeneratorUI.h"

#include <algorithm>
#include <cmath>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/TextFormat.h"
#include "rewards/QuestManager.h"
#include "ui/BuyButton.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorAddonUI.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/OfflineLevelDot.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"

using ui_refs::SetActive;
using ui_refs::SetText;

namespace {

// Inside GeneratorUI's methods the word GeneratorAddonUI means the row's panel member, which hides
// the type of that name. Out here it still names the type.
void SetAddonPanelActive(const engine::Ref<GeneratorAddonUI>& panel, bool active) {
    if (panel) panel->gameObject().SetActive(active);
}

GameCore* Core() { return GameCore::instance; }

std::string Upper(const std::string& text) { return platform::TextFormat::ToUpperInvariant(text); }

std::string HourWord(long long hours) { return hours == 1 ? "hour" : "hours"; }

void SetColor(engine::ui::Text* text, engine::Color color) {
    if (text != nullptr) {
        text->SetColor(color);
    }
}

// An index outside the list leaves the present picture alone, so a miner with fewer pictures than
// versions keeps its last one.
void SetSprite(engine::ui::Image* image, const std::vector<engine::ui::Sprite>& sprites, int index) {
    if (image != nullptr && index >= 0 && static_cast<std::size_t>(index) < sprites.size()) {
        image->SetSprite(sprites[static_cast<std::size_t>(index)]);
    }
}

// The object is switched on before its animator is told to play. The speed is set back to 1
// because Freeze leaves it at 0, and the start time of 0 rewinds an effect that was already
// running.
void PlayFromStart(engine::GameObject* object, const char* state) {
    if (object == nullptr) {
        return;
    }
    object->SetActive(true);
    if (auto* animator = object->GetComponent<engine::ui::Animator>()) {
        animator->SetSpeed(1.0f);
        animator->Play(state, -1, 0.0f);
    }
}

void Freeze(engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (auto* animator = object->GetComponent<engine::ui::Animator>()) {
        animator->SetSpeed(0.0f);
    }
    SetActive(object, false);
}

}  // namespace

// Without a manager all three tab tests are false, and the row behaves as on the ordinary buying
// tab.
bool GeneratorUI::isUpgradeGenerator() const {
    return genManager != nullptr && genManager->currentTabState == GeneratorUiTabState::Upgrades;
}

bool GeneratorUI::isOfflineGenerator() const {
    return genManager != nullptr && genManager->currentTabState == GeneratorUiTabState::Offline;
}

bool GeneratorUI::isAddOnGenerator() const {
    return genManager != nullptr && genManager->currentTabState == GeneratorUiTabState::Addons;
}

bool GeneratorUI::Owned() const { return MyGenerator != nullptr && MyGenerator->generatorsOwned > 0; }

bool GeneratorUI::PermaOffline() const {
    const GameCore* core = Core();
    return core != nullptr && core->playerData && core->playerData->permaBoostOfflineLevel == 1;
}

// Versions count from 1, so a row without a miner shows the first pictures.
int GeneratorUI::GeneratorVersion() const { return MyGenerator != nullptr ? MyGenerator->version : 1; }

// The index doubles as the row's id: purchases, the quest mark and the tutorial arrows go by it.
// The miner gets a pointer back to this row. A null miner is accepted, and the row then stays
// without content.
void GeneratorUI::Initialize(Generator* generator, bool hidden, int index) {
    MyGenerator = generator;
    genId = index;
    isHidden = hidden;
    if (generator != nullptr) {
        generator->genUI = this;
        SetText(genName, Upper(generator->name));
    }
    SetActive(genNew, false);
    if (generator != nullptr && AddonPreviewUI) AddonPreviewUI->Initialize(*generator);
}

void GeneratorUI::SetInitialSprites(const std::vector<engine::ui::Sprite>& sprites) {
    iconSprites = sprites;
    SetSpritesForVersion(GeneratorVersion());
}

// Version 1 uses entry 0, version 2 entry 1. The upgrade view also passes the next version here as
// a preview, so the pictures need not match the miner's real version until this is called again.
void GeneratorUI::SetSpritesForVersion(int version) {
    SetSprite(icon, iconSprites, version - 1);
    SetSprite(unlockMask, iconSprites, version - 1);
    SetSprite(backgroundImage, backgroundsModule, version - 1);
}

void GeneratorUI::OnEnable() {
    // A random start makes rows that are enabled together refresh on different frames instead of
    // all at once.
    updateTimer = engine::Random::Range(0.0f, updateTimerDelay);
    for (engine::GameObject* object :
         {tutorialArrowBuyGen, tutorialArrowOfflineLevel, levelup, levelupBar, levleupAnim1, levleupAnim2, unlockAnim}) {
        SetActive(object, false);
    }
    // Effects cut off when the row was disabled must not resume half way, so they are stopped and
    // hidden.
    for (engine::GameObject* object : superChargeAnims) {
        Freeze(object);
    }
    for (engine::GameObject* object : chargeAnims) {
        Freeze(object);
    }
    // The next production value is shown at once rather than counted up to; until it arrives, the
    // last known one stands.
    initProductionSet = false;
    currentProduction = targetProductionInstant;
}

// A row without a holder counts as on screen. Off screen, neither the count nor the refresh timer
// moves, and running effects are hidden so they are not found still showing later.
void GeneratorUI::Update() {
    const bool onScreen = objectHolder == nullptr || objectHolder->ActiveInHierarchy();
    if (!onScreen) {
        for (engine::GameObject* object : {unlockAnim, levleupAnim1, levleupAnim2, levelup, levelupBar}) {
            SetActive(object, false);
        }
        return;
    }
    // Each frame closes a third of the gap: from 0 towards 300 it shows 100, then about 167, then
    // 211. The step is per frame, so a higher frame rate counts faster.
    currentProduction += (targetProduction - currentProduction) / 3;
    UpdateText();
    updateTimer += engine::Time::DeltaTime();
    // The timer keeps growing until the game has started, so a due refresh happens on the first
    // frame after that.
    if (updateTimer >= updateTimerDelay && Core() != nullptr && Core()->gameStarted) {
        Refresh();
        updateTimer = 0;
    }
}

void GeneratorUI::UpdateText() {
    const std::string value = LargeNumberConverter::GetValue(currentProduction, true);
    const std::string unit = LargeNumberConverter::GetName(currentProduction);
    SetText(productionText1, value);
    SetText(productionText2, value + " / s");
    SetText(productionName, unit + " / s");
    // A number with a unit name uses the first holder, and one too small to have a name the
    // second, so exactly one of them is visible.
    SetActive(productuionHolder1, !unit.empty());
    SetActive(productuionHolder2, unit.empty());
}

// The first value after enabling is taken over directly. Later ones only move the target, and
// Update brings the shown figure towards it.
void GeneratorUI::SetProduction(double production) {
    targetProduction = production;
    targetProductionInstant = production;
    if (!initProductionSet) {
        currentProduction = production;
        initProductionSet = true;
    }
}

// Refresh calls this only for unowned miners. ShowUpgradeOverlay writes the next version's
// production into the same text for owned ones, and that must survive the refreshes.
void GeneratorUI::SetProductionForFirst(double production) {
    SetText(firstOfKindProductionText, LargeNumberConverter::GetValueAndName(production) + " coins / s");
}

void GeneratorUI::SetNextUnlock(int nextUnlockAt) { SetText(nextUnlock, "Next unlock at " + std::to_string(nextUnlockAt)); }

// Pulls everything from the miner again, so it may be called at any time, as BuyButtonPressed does
// right after a purchase. The order matters for the price, which is set twice.
void GeneratorUI::Refresh() {
    if (MyGenerator == nullptr) {
        return;
    }
    Generator& generator = *MyGenerator;
    if (Owned()) {
        SetProduction(generator.GetProduction(false));
    } else {
        SetProductionForFirst(generator.GetProduction(false, 1));
    }
    SetLevelProgress(generator.generatorsOwned, generator.lastUnlockAt, generator.nextUnlockAt);
    // Milestones move with every purchase, so the next one is named again each refresh.
    SetNextUnlock(generator.nextUnlockAt);
    // This is the price of one more. UpdateButton below replaces it with the price of the chosen
    // amount or of the upgrade, except on the Upgrades tab at the maximum version, where it
    // returns early.
    SetPrice(generator.GetCostsForNextGenerator());
    SetOfflineCoins(generator, generator.GetOfflinePercentage(), generator.offlineLevel, generator.GetOfflineHours());
    if (generator.IsMaxOfflineLevel()) {
        SetOfflineBuyButtonInteractable(false);
    } else {
        SetNextOfflineLevelPrice(generator.offlineLevelCosts);
        // Enabled without regard to the gems owned: BuyGemButtonPressed compares them and offers
        // the popup when they fall short.
        SetOfflineBuyButtonInteractable(true);
    }
    CheckQuestActive();
    UpdateButton();
    SetText(genName, Upper(generator.name));
}

// The Upgrades tab sells one step to the next version, whatever amount is chosen. Elsewhere the
// amount comes from the manager, or is 1 without one, and the price covers that whole amount.
void GeneratorUI::UpdateButton() {
    if (MyGenerator == nullptr) {
        return;
    }
    const Generator& generator = *MyGenerator;
    if (isUpgradeGenerator()) {
        if (generator.hasMaxVersion()) {
            return;
        }
        SetBuyAmount(1, 0, "UPGRADE");
        SetPrice(generator.GetCostsForUpgrade(generator.version + 1));
        return;
    }
    const int index = genManager != nullptr ? genManager->BuyAmountIndex : 0;
    const int amount = genManager != nullptr ? genManager->ChosenAmount(generator) : 1;
    SetBuyAmount(amount, index, "BUY");
    SetPrice(generator.GetCostsForMultiBuyGenerators(amount));
}

// Besides the button, this decides the look of the card, so each price change also redraws the
// card's title, colours and background.
void GeneratorUI::SetPrice(double price) {
    if (buyButton != nullptr) {
        buyButton->SetPrice(price);
    }
    const double cash = Core() != nullptr ? Core()->GetCash() : 0.0;
    // With 100 coins a price of 100 can be bought and 101 cannot. A price of 0 is never buyable,
    // and without a core the cash counts as 0, which disables the button.
    isBuyable = price > 0 && price <= cash;
    // On the Upgrades tab the next version keeps its full colours even when it is too expensive;
    // only the button is disabled.
    FirstOfKindType type = isBuyable || isUpgradeGenerator() ? FirstOfKindType::Active : FirstOfKindType::Inactive;
    // Tabs that work on an owned miner show the locked card for an unowned one, however much cash
    // there is, so this overrides the choice above.
    if ((isOfflineGenerator() || isAddOnGenerator() || isUpgradeGenerator()) && !Owned()) {
        type = FirstOfKindType::Locked;
    }
    SetupFirstOfKind(type, -1);
    if (buyButton != nullptr) {
        isBuyable ? buyButton->EnableButton() : buyButton->DisableButton();
    }
}

// Fills the card but does not show it; ShowMainView or an overlay does that. At the maximum
// version there is no card to prepare and the old content stays.
void GeneratorUI::SetupFirstOfKind(FirstOfKindType type, int version) {
    if (MyGenerator == nullptr || MyGenerator->hasMaxVersion()) {
        return;
    }
    // A negative version means the card picks it: the miner's own, or one higher on the Upgrades
    // tab. A version 1 miner there gets 2 and the title ends in \" V2\"; version 1 itself gets no
    // suffix.
    if (version < 0) {
        version = MyGenerator->version + (isUpgradeGenerator() ? 1 : 0);
    }
    std::string title = Upper(MyGenerator->initialName);
    if (version > 1) {
        title += " V" + std::to_string(version);
    }
    // A hidden miner keeps its name secret only while it is too expensive; once affordable its
    // type is Active and the title appears.
    if (type == FirstOfKindType::Inactive && isHidden) {
        title = "?????";
    }
    SetText(firstOfKindTitle, title);
    // The locked background stands alone, so both texts are hidden, and shown again as soon as the
    // type changes.
    const bool showTexts = type != FirstOfKindType::Locked;
    if (firstOfKindTitle != nullptr) {
        SetActive(&firstOfKindTitle->gameObject(), showTexts);
    }
    if (firstOfKindProductionText != nullptr) {
        SetActive(&firstOfKindProductionText->gameObject(), showTexts);
    }
    switch (type) {
    case FirstOfKindType::Locked:
        if (firstOfKindBackground != nullptr) firstOfKindBackground->SetSprite(backgroundLocked);
        break;
    case FirstOfKindType::Inactive:
        if (firstOfKindBackground != nullptr) firstOfKindBackground->SetSprite(backgroundNotByable);
        SetColor(firstOfKindTitle, firstOfKindInactiveTextColor);
        SetColor(firstOfKindProductionText, firstOfKindInactiveTextColor);
        break;
    case FirstOfKindType::Active:
        SetSprite(firstOfKindBackground, backgroundsFirstOfKind, version - 1);
        SetColor(firstOfKindTitle, isUpgradeGenerator() ? firstOfKindUpgradeTextColor : engine::Color::White());
        SetColor(firstOfKindProductionText, engine::Color::White());
        break;
    }
}

void GeneratorUI::ShowMainView(bool mainView) {
    SetActive(activeHolder, mainView);
    SetActive(firstOfKindHolder, !mainView);
}

void GeneratorUI::SetLevelProgress(int levelProgress, int lastUnlock, int nextUnlockAt) {
    // On the Upgrades tab the card appears only if a further version is unlocked and exists. While
    // updateWithDelay is set, the row keeps its main view so the upgrade just bought stays
    // visible.
    if (isUpgradeGenerator() && !updateWithDelay) {
        const bool nextVersionCard = MyGenerator != nullptr &&
                                     MyGenerator->version < GeneratorManager::MaxUnlockedVersion &&
                                     !MyGenerator->hasMaxVersion();
        ShowMainView(!nextVersionCard);
    } else {
        ShowMainView(Owned());
    }
    // Touched only while unowned; BuyButtonPressed hides the arrow after a purchase.
    if (!Owned()) {
        SetActive(tutorialArrowBuyGen, genId == 0 && !TutorialManager::tutorialCompleted);
    }
    if (progressImage != nullptr) {
        // The bar shows the way between two milestones: level 30 between 25 and 50 gives 5 / 25 =
        // 0.2. Equal milestones give 0, which avoids dividing by zero. Only the x scale changes.
        const float scale = lastUnlock == nextUnlockAt ? 0.0f
                                                       : static_cast<float>(levelProgress - lastUnlock) /
                                                             static_cast<float>(nextUnlockAt - lastUnlock);
        engine::Vector3 local = progressImage->transform().LocalScale();
        local.x = scale;
        progressImage->transform().SetLocalScale(local);
    }
    SetText(levelProgressText, std::to_string(levelProgress));
}

void GeneratorUI::SetOfflineCoins(Generator& generator, float offlineShare, int offlineLevel, float offlineHoursNow) {
    // Both buttons are switched on first, then CheckUpgradeOfflineButton leaves the fitting one.
    // At the highest level that check returns early, and the branch further down hides both.
    if (buyOfflineButton != nullptr) SetActive(&buyOfflineButton->gameObject(), true);
    if (superchargeOfflineButton != nullptr) SetActive(&superchargeOfflineButton->gameObject(), true);
    SetActive(maximumOfflineLevel, false);
    CheckUpgradeOfflineButton();

    // Part hours are cut off, so 2.5 reads \"2 hours\".
    const auto hours = static_cast<long long>(offlineHoursNow);
    if (offlineShare == 0.0f) {
        SetText(offlineCoins, "No offline income");
    } else {
        // In single precision, as the shares are stored, and with 7 significant digits, so
        // 0.3 reads "30" rather than the widened 30.000001.
        const float percent = offlineShare * 100.0f;
        SetText(offlineCoins, platform::TextFormat::Float7(percent) + "% income for " + std::to_string(hours) + " " +
                                  HourWord(hours));
    }
    // The highest level is a level count, not a share: an add-on can lift the share above 1.
    if (generator.IsMaxOfflineLevel()) {
        SetText(nextOfflineCoins, "MAXIMUM REACHED!");
        if (buyOfflineButton != nullptr) SetActive(&buyOfflineButton->gameObject(), false);
        if (superchargeOfflineButton != nullptr) SetActive(&superchargeOfflineButton->gameObject(), false);
        SetActive(maximumOfflineLevel, true);
    } else {
        // The preview assumes one level adds a tenth of the income and one hour: 0.3 for 2 hours
        // becomes \"40% income for 3 hours\".
        const float nextShare = offlineShare + 0.1f;
        const float nextPercent = nextShare * 100.0f;
        const long long nextHours = hours + 1;
        SetText(nextOfflineCoins, std::to_string(static_cast<long long>(nextPercent)) + "% income for " +
                                      std::to_string(nextHours) + " " + HourWord(nextHours));
    }

    const bool perma = PermaOffline();
    for (std::size_t i = 0; i < offlineLevelDots.size(); ++i) {
        OfflineLevelDot* dot = offlineLevelDots[i];
        if (dot == nullptr || genManager == nullptr) {
            continue;
        }
        const auto& sprites = genManager->offlineLevelSprites;
        // Dot i stands for level i + 1, so this is the same test as in CheckUpgradeOfflineButton.
        // With superchargedValue 5, dots 0 to 3 look normal and dot 4 supercharged; the permanent
        // boost makes all of them normal.
        const bool normal = static_cast<int>(i) < superchargedValue - 1 || perma;
        const int level = static_cast<int>(i);
        // At offline level 2, dots 0 and 1 are lit, dot 2 is marked as next while the overlay is
        // open, and the rest are dark. The sprite list must hold at least five entries, as the
        // index is not checked.
        if (level < offlineLevel) {
            dot->SetStateActive(sprites[normal ? 0 : 1]);
        } else if (level == offlineLevel && offlineOverlayVisible) {
            dot->SetStateUnlock(sprites[4]);
        } else {
            dot->SetStateInactive(sprites[normal ? 2 : 3]);
        }
    }
    // While the overlay is open, ShowOfflineOverlay has forced the active panel on, and a refresh
    // must not undo that at level 0.
    if (!offlineOverlayVisible) {
        SetActive(offlinePanelActive, offlineLevel > 0);
        SetActive(offlinePanelInactive, offlineLevel == 0);
        if (offlinePanelActiveImage != nullptr && genManager != nullptr) {
            offlinePanelActiveImage->SetSprite(genManager->offlineLevelBackgroundSprites[perma ? 0 : 1]);
        }
    }
    SetActive(tutorialArrowOfflineLevel, genId == 0 && offlineLevel == 0 && !TutorialManager::tutorialCompleted);
}

// Looks at the level about to be bought, not the present one: below superchargedValue, or with the
// permanent boost, the normal button shows, otherwise the supercharge one.
void GeneratorUI::CheckUpgradeOfflineButton() {
    const int next = MyGenerator != nullptr ? MyGenerator->offlineLevel + 1 : 1;
    const bool normal = PermaOffline() || next < superchargedValue;
    // At the highest level both buttons stay hidden (the maximum marker shows instead).
    if (MyGenerator != nullptr && MyGenerator->IsMaxOfflineLevel()) {
        return;
    }
    if (buyOfflineButton != nullptr) SetActive(&buyOfflineButton->gameObject(), normal);
    if (superchargeOfflineButton != nullptr) SetActive(&superchargeOfflineButton->gameObject(), !normal);
}

void GeneratorUI::CheckQuestActive() {
    const GameCore* core = Core();
    const QuestManager* quests = core != nullptr ? core->questMan.get() : nullptr;
    // The mark needs a current quest of the miner type that is not yet done and names this row's
    // index.
    const bool active = quests != nullptr && quests->currQuest && quests->currQuest->GetQuestType() == "GEN" &&
                        !quests->questDone && quests->genQuestId == genId;
    SetActive(questActiveImage, active);
}

void GeneratorUI::SetOfflineBuyButtonInteractable(bool enabled) {
    if (buyOfflineButton != nullptr) buyOfflineButton->SetInteractable(enabled);
    if (superchargeOfflineButton != nullptr) superchargeOfflineButton->SetInteractable(enabled);
    if (enabled) {
        // The level may have changed since the last check, so enabling also settles which of the
        // two buttons is visible.
        CheckUpgradeOfflineButton();
    }
}

// Either button may be the visible one, so both carry the same price.
void GeneratorUI::SetNextOfflineLevelPrice(int priceInGems) {
    SetText(offlineButtonText, std::to_string(priceInGems));
    SetText(offlineSuperchargeButtonText, std::to_string(priceInGems));
}

void GeneratorUI::SetBuyAmount(int amount, int index, const std::string& prefix) {
    if (buyButton != nullptr) {
        buyButton->SetBuyAmount(amount, index, prefix);
    }
}

void GeneratorUI::SetCoinSprites(const engine::ui::Sprite& sprite) {
    if (coinImage1 != nullptr) coinImage1->SetSprite(sprite);
    if (coinImage2 != nullptr) coinImage2->SetSprite(sprite);
}

// The type goes in before the view is switched. The next SetPrice keeps the card locked as long as
// the miner is unowned and one of the three side tabs is open.
void GeneratorUI::SetLockedCard() {
    SetupFirstOfKind(FirstOfKindType::Locked, -1);
    ShowMainView(false);
}

// Brings the row back from the other tabs to the ordinary view. An unowned miner's card is hidden
// here too, and comes back with the next SetLevelProgress.
void GeneratorUI::HideOfflineOverlay(int offlineLevel) {
    SetAddonPanelActive(GeneratorAddonUI, false);
    SetActive(offlinePanel, false);
    SetActive(buyButtonsHolder, true);
    SetActive(infoHolder, true);
    if (offlineLevelBackground != nullptr) {
        engine::ui::RectOf(*offlineLevelBackground).SetSizeDelta({265.0f, 55.0f});
    }
    SetActive(firstOfKindHolder, false);
    // From here on SetOfflineCoins chooses the panel by level again; the two lines below do it at
    // once rather than at the next refresh.
    offlineOverlayVisible = false;
    SetActive(offlinePanelActive, offlineLevel > 0);
    SetActive(offlinePanelInactive, offlineLevel == 0);
    // Undoes the next version's pictures that the upgrade view may have left.
    SetSpritesForVersion(GeneratorVersion());
    SetActive(upgradeBought, false);
}

void GeneratorUI::ShowOfflineOverlay(bool genUnlocked) {
    SetAddonPanelActive(GeneratorAddonUI, false);
    if (genUnlocked) {
        SetActive(offlinePanel, true);
        CheckUpgradeOfflineButton();
        SetActive(firstOfKindHolder, false);
        if (offlineLevelBackground != nullptr) {
            engine::ui::RectOf(*offlineLevelBackground).SetSizeDelta({265.0f, 155.0f});
        }
        // Makes SetOfflineCoins mark the next level's dot and leave the panels alone. The active
        // panel is shown even at level 0, so that the first level can be bought.
        offlineOverlayVisible = true;
        SetActive(offlinePanelActive, true);
        SetActive(offlinePanelInactive, false);
    } else {
        SetLockedCard();
        SetActive(offlinePanel, false);
    }
    SetActive(buyButtonsHolder, false);
    SetActive(infoHolder, false);
}

// The panel is switched on before Initialize, so its OnEnable comes first and Initialize then
// draws into a live panel. Calling it on each visit is fine, since it adds its listeners once.
void GeneratorUI::ShowAddonTab(bool generatorUnlocked) {
    if (generatorUnlocked) {
        SetAddonPanelActive(GeneratorAddonUI, true);
        if (GeneratorAddonUI && MyGenerator != nullptr) GeneratorAddonUI->Initialize(*MyGenerator);
        return;
    }
    SetActive(offlinePanel, false);
    SetActive(buyButtonsHolder, false);
    SetActive(infoHolder, false);
    SetLockedCard();
}

void GeneratorUI::HideAddonTab() {
    SetAddonPanelActive(GeneratorAddonUI, false);
    if (activeHolder != nullptr) {
        engine::RectTransform& rect = engine::ui::RectOf(*activeHolder);
        // Only the sideways position goes back to 0; the height is kept.
        rect.SetAnchoredPosition({0.0f, rect.AnchoredPosition().y});
    }
}

// With withDelay the row shows the upgrade as bought first, and HideUnlockStep later calls again
// without it to offer the next version.
void GeneratorUI::ShowUpgradeOverlay(bool genUnlocked, bool withDelay) {
    SetAddonPanelActive(GeneratorAddonUI, false);
    updateWithDelay = withDelay;
    if (withDelay) {
        // Restarts the wait, so a refresh does not fall right into the unlock animation.
        updateTimer = 0;
    }
    if (!genUnlocked || MyGenerator == nullptr) {
        SetLockedCard();
        SetActive(offlinePanel, false);
        SetActive(buyButtonsHolder, false);
        return;
    }
    const Generator& generator = *MyGenerator;
    // Nothing to offer yet: the top unlocked version is reached, the miner has no higher one, or
    // the purchase is still being shown. The row then keeps its real pictures and the bought mark.
    if (generator.version >= GeneratorManager::MaxUnlockedVersion || generator.hasMaxVersion() || withDelay) {
        SetSpritesForVersion(generator.version);
        SetActive(upgradeBought, true);
        SetActive(firstOfKindHolder, false);
        return;
    }
    // Everything below previews the next version: a version 1 miner shows version 2's pictures,
    // title and production before it is bought.
    SetSpritesForVersion(generator.version + 1);
    SetActive(upgradeBought, false);
    SetupFirstOfKind(FirstOfKindType::Active, generator.version + 1);
    SetActive(firstOfKindHolder, true);
    SetText(firstOfKindProductionText,
            LargeNumberConverter::GetValueAndName(generator.GetBaseProductionAfterUpgrade(generator.version + 1)) +
                " coins / s");
}

void GeneratorUI::BuyButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // Has to be asked before the manager buys, as afterwards the first purchase could not be told
    // from later ones.
    if (!Owned()) {
        ShowUnlockAnimation();
    }
    if (genManager != nullptr) {
        genManager->BuyButtonPressed(genId);
    }
    Refresh();
    AnimIcon();
    SetActive(tutorialArrowBuyGen, false);
}

void GeneratorUI::BuyGemButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (MyGenerator == nullptr || MyGenerator->IsMaxOfflineLevel()) {
        return;
    }
    const double gems = Core() != nullptr ? Core()->GetGems() : 0.0;
    // Having exactly the price is enough. Otherwise the popup opens and neither animation nor
    // purchase follows.
    if (gems < MyGenerator->offlineLevelCosts) {
        if (GameUIManager* hub = GameUIManager::Of(Core())) {
            hub->ShowNotEnoughGemsPopup(false, false, false);
        }
        return;
    }
    // Runs before the purchase because it takes the present offline level as the index of the
    // effect; afterwards it would play the one for the following level.
    ShowSuperchargeAnim();
    if (genManager != nullptr) {
        genManager->BuyGemButtonPressed(genId);
    }
    // The level may now have crossed into the supercharged range, which calls for the other
    // button.
    CheckUpgradeOfflineButton();
    // The tutorial's offline step has already moved on through the Miners tab's report
    // (TutorialManager::OfflineLevelPurchased); advancing here as well would skip a step.
    SetActive(tutorialArrowOfflineLevel, false);
}

void GeneratorUI::UpgradeGenerator() {
    ShowUnlockAnimation();
    // A miner that has just reached version 2 or more gets the delayed view, so its new look is
    // seen before the next offer.
    ShowUpgradeOverlay(true, GeneratorVersion() > 1);
}

void GeneratorUI::ShowLevelUp(double multiplier) {
    ++levelUpsShown;
    lastLevelUpMultiplier = multiplier;
    engine::Audio::Play(AudioIDs::minerUnlock);
    PlayFromStart(levelup, "IconLevelUpAnim");
    SetActive(levleupAnim1, true);
    SetActive(levleupAnim2, true);
    SetActive(levelupBar, true);
    if (!ui_refs::IsAttached(*this)) {
        return;
    }
    // The earlier timer must go: for level-ups at 0 and 1.5 seconds it would hide the second one
    // at 2.0, after only half a second.
    StopCoroutine(hideLevelUpAnimationDelay);
    // Without an active object no timer is started; OnEnable hides the effects before the row is
    // seen again.
    if (gameObject().ActiveInHierarchy()) {
        hideLevelUpAnimationDelay = StartCoroutine(HideLevelUpStep());
    }
}

engine::Coroutine GeneratorUI::HideLevelUpStep() {
    co_await engine::WaitForSeconds(2.0f);
    for (engine::GameObject* object : {levelup, levleupAnim1, levleupAnim2, levelupBar}) {
        SetActive(object, false);
    }
}

void GeneratorUI::ShowUnlockAnimation() {
    SetActive(unlockAnim, true);
    engine::Audio::Play(AudioIDs::minerUnlock);
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        hideUnlockAnimationDelay = StartCoroutine(HideUnlockStep());
    }
}

engine::Coroutine GeneratorUI::HideUnlockStep() {
    co_await engine::WaitForSeconds(1.0f);
    SetActive(unlockAnim, false);
    // A second has passed, so the tab is tested again in case the player has left it. Passing
    // false also clears updateWithDelay; at the top version the bought view simply stays.
    if (isUpgradeGenerator() && GeneratorVersion() < GeneratorManager::MaxUnlockedVersion) {
        ShowUpgradeOverlay(true, false);
    }
}

// Both lists are indexed by the level before the purchase. With superchargedValue 5, level 3 plays
// chargeAnims[3], while level 4 leads to 5 and plays superChargeAnims[4]. A level without an entry
// plays nothing.
void GeneratorUI::ShowSuperchargeAnim() {
    if (MyGenerator == nullptr) {
        return;
    }
    const int level = MyGenerator->offlineLevel;
    const bool normal = PermaOffline() || level + 1 < superchargedValue;
    const std::vector<engine::Ref<engine::GameObject>>& anims = normal ? chargeAnims : superChargeAnims;
    if (level < 0 || static_cast<std::size_t>(level) >= anims.size()) {
        return;
    }
    PlayFromStart(anims[static_cast<std::size_t>(level)], normal ? "ChargeAnim" : "SuperchargeAnim");
}

void GeneratorUI::AnimIcon() {
    if (icon == nullptr) {
        return;
    }
    engine::GameObject& target = icon->gameObject();
    // Shrinking to 0.9 first gives the quarter-second tween something to grow back from, which
    // reads as a small bounce on each press.
    target.transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    VyTween::ScaleIn(target, 0.25f, 0.0f, VyTween::EaseType_easeOutBack, false);
}
