/*
 * Runs the Miners tab: it pairs rows with generators, switches between the four sub-tab views and
 * carries out the purchases asked for by the rows. Init must come first, because it fills the
 * generator list and genMan, without which RefreshGeneratorUIs does nothing. A sub-tab handler
 * prepares the rows' overlays and then calls TabSwitched, which stores the state that later
 * decides what a buy press means. A purchase takes the payment first, changes the Generator next
 * and refreshes the rows last.
 */
#include "ui/GeneratorsPopUpUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "addons/AddonSwapState.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/GeneratorNames.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/Unlocks.h"
#include "addons/AddonGlobals.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/QuestManager.h"
#include "rewards/AchievementManager.h"
#include "ui/CharacterHandler.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorAddonUI.h"
#include "shop/LimitedOfferManager.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/PurchaseCompletePopup.h"
#include "ui/GeneratorUI.h"
#include "ui/HomeUIManager.h"
#include "ui/OfflineIncomeInfoPopup.h"
#include "ui/TabUIState.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/PopupAnimations.h"
#include "util/UiRefs.h"

using ui_refs::SetActive;

// One event shared by every instance of the screen. Listeners run after the new state and buttons
// are set, but before the last row refresh of the switch.
engine::StaticEventOf<GeneratorUITabSwitchEvent> GeneratorsPopUpUIManager::OnTabSwitched;

namespace {

constexpr int kLastMiner = GeneratorManager::GeneratorCount - 1;
constexpr const char* kOfflineLevelAchievement = AchievementKeys::OFFLINE_LEVEL;
constexpr const char* kOfflinePercentageAchievement = AchievementKeys::OFFLINE_PERCENTAGE;

GameCore* Core() { return GameCore::instance; }

// Without a core the player counts as having no cash, so a price above zero is out of reach.
double PlayerCash() { return Core() != nullptr ? Core()->GetCash() : 0.0; }

bool HasSeen(const char* key) { return platform::PlayerPrefs::GetInt(key) == 1; }

void AddAchievement(const char* id, double amount) {
    if (AchievementManager::instance != nullptr) {
        AchievementManager::instance->AddToAchievementProgress(id, amount);
    }
}

// Looks only at the direct parent of the content. If another object is put between the two, this
// returns null and the automatic scrolling stops working.
engine::ui::ScrollRect* ScrollOf(engine::GameObject* content) {
    if (content == nullptr || content->transform().Parent() == nullptr) {
        return nullptr;
    }
    return content->transform().Parent()->gameObject().GetComponent<engine::ui::ScrollRect>();
}

// Rows outside a scene have no rect, so they read as 0. Callers can't tell that from a real
// position of 0.
float AnchoredY(const GeneratorUI* row) {
    return row != nullptr && ui_refs::IsAttached(*row) ? engine::ui::RectOf(row->gameObject()).AnchoredPosition().y
                                                        : 0.0f;
}

}  // namespace

// Relies on BuyAmountIndex being a valid index, which Init ensures by clamping and SwitchBuyAmount
// by wrapping. The choice "10" gives 10, while "MAX" depends on the generator. Any other text that
// doesn't begin with a number would give 0.
int GeneratorsPopUpUIManager::ChosenAmount(const Generator& generator) const {
    const std::string& choice = BuyAmounts[static_cast<std::size_t>(BuyAmountIndex)];
    if (choice == "MAX") {
        return generator.GetBuyMaxAmount();
    }
    return std::atoi(choice.c_str());
}

void GeneratorsPopUpUIManager::SetBuyAmountText() {
    ui_refs::SetText(textBuyAmount, "BUY " + BuyAmounts[static_cast<std::size_t>(BuyAmountIndex)]);
}

// Builds only while the list is empty, so a second Init reuses the rows already there.
void GeneratorsPopUpUIManager::MakeRows() {
    if (genUIs.empty() && rowBuilder) {
        rowBuilder();
    }
}

void GeneratorsPopUpUIManager::Init() {
    platform::Log::Info("INIT GENERATORS UI");
    MakeRows();
    currentTabState = GeneratorUiTabState::Miners;
    GameCore* core = Core();
    genMan = core != nullptr ? core->genMan.get() : nullptr;
    // The list borrows raw pointers from genMan, which keeps ownership. Clearing it first stops a
    // second Init from entering each generator twice.
    generators.clear();
    if (genMan != nullptr) {
        for (const auto& generator : genMan->generators()) {
            generators.push_back(generator.get());
        }
    }
    // An index outside the list (an edited store) reads as the nearest choice.
    BuyAmountIndex = std::clamp(platform::PlayerPrefs::GetInt(PlayerPrefKeys::BUY_AMOUNT_MINER), 0,
                                static_cast<int>(BuyAmounts.size()) - 1);
    SetBuyAmountText();

    const GeneratorNames names;
    // Rows and generators are paired by index, up to the end of the shorter list. A surplus row is
    // not bound here, so the loops that read MyGenerator test it for null.
    const std::size_t count = std::min(genUIs.size(), generators.size());
    for (std::size_t i = 0; i < count; ++i) {
        GeneratorUI* row = genUIs[i];
        Generator* generator = generators[i];
        if (row == nullptr) {
            continue;
        }
        row->genManager = this;
        // The first miner is never hidden, even when it was never owned. Any other miner starts
        // hidden until wasOwned is set: index 3 with wasOwned false passes true.
        row->Initialize(generator, i != 0 && !generator->wasOwned, static_cast<int>(i));
        // The cast turns a negative icon id into a huge number, which then fails the size test
        // below like any other id out of range.
        const auto iconId = static_cast<std::size_t>(names.GetName(static_cast<int>(i)).iconID);
        std::vector<engine::ui::Sprite> sprites;
        for (const auto* list : {&iconSprites, &iconSprites_v2, &iconSprites_v3, &iconSprites_v4, &iconSprites_v5}) {
            // A missing icon still adds an entry. Leaving it out would move the later versions'
            // sprites one place down, so version 3 would show at the place of version 2.
            sprites.push_back(iconId < list->size() ? (*list)[iconId] : engine::ui::Sprite{});
        }
        row->SetInitialSprites(sprites);
        row->SetProduction(generator->GetProduction(false));
        row->SetPrice(generator->GetCostsForNextGenerator());
        row->SetProductionForFirst(generator->GetProduction(false, 1));
        row->SetOfflineCoins(*generator, generator->GetOfflinePercentage(), generator->offlineLevel,
                             generator->GetOfflineHours());
        row->SetNextUnlock(generator->nextUnlockAt);
        row->SetLevelProgress(generator->generatorsOwned, generator->lastUnlockAt, generator->nextUnlockAt);
        row->Refresh();
    }
    // Replaces the shared list as a whole, so rows from an earlier Init don't stay in it.
    Unlocks::generatorUIs->assign(genUIs.begin(), genUIs.end());
    RefreshGeneratorUIs();
}

void GeneratorsPopUpUIManager::CheckNotification() {
    if (genMan != nullptr) {
        genMan->CheckNotification();
    }
}

void GeneratorsPopUpUIManager::Show() {
    if (navIcon != nullptr) {
        PopupAnimations::IconAnim(*navIcon);
    }
    isActive = true;
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(true);
    }
    SetActive(activeState, true);
    if (homeUI != nullptr) {
        homeUI->ToggleFader(true, false);
    }
    SetActive(offlineCoinsTutorialArrow, false);
    CheckNotification();
    // Cleared on opening, so that Hide passes on only a first purchase made during this visit.
    PendingCharacterReaction = false;
    if (Core() != nullptr && Core()->gameStarted) {
        RefreshGeneratorUIs();
    }
    ScrollToNewestBuyableRow();
    SetBackground(background_sprite_basic);
    SetActive(buttonBuyAmount, true);
    SetActive(infoButton, false);
    // Ends a loop left from an earlier Show without a Hide between them, otherwise two loops would
    // run side by side.
    StopCoroutine(refreshGeneratorVisibility);
    // The object was switched on above, but an inactive parent still keeps it inactive in the
    // hierarchy, and then no loop is started.
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        refreshGeneratorVisibility = StartCoroutine(VisibilityStep());
    }
    ShowMinersTab();
    MaybeShowFirstUpgradeTip();
    TabUIState::OpenedTab(TabType::Miners);
}

// Picks the last buyable row with no miner owned yet and scrolls to it. The search starts at index
// 4, so the first four rows never cause a scroll. If rows 4 and 6 both qualify, row 6 wins.
void GeneratorsPopUpUIManager::ScrollToNewestBuyableRow() {
    if (genUIs.empty()) {
        return;
    }
    const GeneratorUI* target = nullptr;
    for (std::size_t i = 4; i < genUIs.size(); ++i) {
        const GeneratorUI* row = genUIs[i];
        if (row != nullptr && row->isBuyable && row->MyGenerator != nullptr && row->MyGenerator->generatorsOwned == 0) {
            target = row;
        }
    }
    engine::ui::ScrollRect* scroll = ScrollOf(contentHolder);
    if (target == nullptr || scroll == nullptr) {
        return;
    }
    // Clamped movement applies while the content jumps. ElasticNextFrame restores the elastic
    // movement one frame later.
    scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
    const float firstY = AnchoredY(genUIs.front());
    // The offset leaves seven times the first row's position above the target. With the first row
    // at -50 and the target at -850, the content goes to |-850 + 350| = 500.
    ScrollContentTo(std::max(0.0f, std::abs(AnchoredY(target) - 7 * firstY)));
    StartCoroutine(ElasticNextFrame());
}

engine::Coroutine GeneratorsPopUpUIManager::ElasticNextFrame() {
    co_await engine::WaitForFrame();
    // The scroll view is looked up again after the wait, because the content may have changed or
    // gone in the meantime.
    if (engine::ui::ScrollRect* scroll = ScrollOf(contentHolder)) {
        scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Elastic);
    }
}

void GeneratorsPopUpUIManager::ScrollContentTo(float y) {
    if (contentHolder != nullptr) {
        engine::ui::RectOf(*contentHolder).SetAnchoredPosition({0.0f, y});
    }
}

// The loop has no exit of its own. Show and Hide stop it through the handle in
// refreshGeneratorVisibility.
engine::Coroutine GeneratorsPopUpUIManager::VisibilityStep() {
    while (true) {
        co_await engine::WaitForEndOfFrame();
        RefreshVisibility();
    }
}

// Switches off the contents of rows outside the screen. The corners come from the same object that
// is switched, so a hidden row is still measured and comes back when it is scrolled into view.
void GeneratorsPopUpUIManager::RefreshVisibility() {
    const float width = static_cast<float>(engine::ui::Screen::Width());
    const float height = static_cast<float>(engine::ui::Screen::Height());
    for (GeneratorUI* row : genUIs) {
        if (row == nullptr || row->objectHolder == nullptr) {
            continue;
        }
        // The rows sit on a screen canvas, so their world corners are screen pixels.
        const auto corners = engine::ui::RectOf(*row->objectHolder).GetWorldCorners();
        // One corner inside the screen is enough, borders included. On a screen 1080 wide, a row
        // spanning x 0 to 1080 and y -50 to 150 has its upper corners inside and is shown, while
        // one from y -300 to -100 is not.
        bool seen = false;
        for (const engine::Vector3& corner : corners) {
            seen = seen || (corner.x >= 0 && corner.x <= width && corner.y >= 0 && corner.y <= height);
        }
        SetActive(row->objectHolder, seen);
    }
}

// Closes the tab and puts the rows back to their plain view. skipSafe leaves out the save, and
// closingOnlyThis says that the player closed just this tab, which is a condition for the offers
// below.
void GeneratorsPopUpUIManager::Hide(bool skipSafe, bool closingOnlyThis) {
    AddonSwapState::SetIsInSwitchmode(false);
    // Kept before isActive is cleared, because the offer test further down needs to know whether
    // the tab was really open.
    const bool wasActive = isActive;
    StopCoroutine(refreshGeneratorVisibility);
    isActive = false;
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(false);
    }
    SetActive(activeState, false);
    if (homeUI != nullptr) {
        homeUI->ToggleFader(false, false);
    }
    HideAllOfflineOverlays();
    CheckNotification();
    if (!skipSafe && Core() != nullptr) {
        Core()->SaveGame(true, false);
    }
    GameCore* core = Core();
    const GameUIManager* hub = GameUIManager::Of(core);
    const bool othersOpen = hub != nullptr && hub->IsPopupOpen();
    // Offers follow only when an open tab was closed by itself and no other popup is up. A missing
    // hub counts as no popup open.
    if (wasActive && closingOnlyThis && !othersOpen) {
        if (LimitedOfferManager* offers = LimitedOfferManager::Instance()) offers->OffersAfterMinersTabClosed(PendingCharacterReaction);
    }
    TabUIState::ClosedTab(TabType::Miners);
}

void GeneratorsPopUpUIManager::CloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide(false, true);
}

void GeneratorsPopUpUIManager::LateUpdate() {
    // The back key closes the front window only: the tab's own info popup goes first.
    const bool popupInFront = offlineIncomeInfoPopup != nullptr && offlineIncomeInfoPopup->IsOpen();
    // The test is for a held key, but Hide clears isActive, so keeping the key down closes the tab
    // only once.
    if (isActive && !popupInFront && engine::Input::BackKeyHeld()) {
        CloseButtonPressed();
    }
}

void GeneratorsPopUpUIManager::HideAllOfflineOverlays() {
    for (GeneratorUI* row : genUIs) {
        if (row != nullptr && row->MyGenerator != nullptr) {
            row->HideOfflineOverlay(row->MyGenerator->offlineLevel);
        }
    }
}

void GeneratorsPopUpUIManager::SetBackground(const engine::ui::Sprite& sprite) {
    if (background_gen != nullptr) {
        background_gen->SetSprite(sprite);
    }
}

// Asks that the last miner is owned right now, the same condition that makes the Upgrades button
// available, so the tip doesn't point at a button that isn't there.
void GeneratorsPopUpUIManager::MaybeShowFirstUpgradeTip() {
    if (LastMinerIsCurrentlyPurchased() && !HasSeen("HasSeenMinerUpgradeTutorial1")) {
        if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance)) tutorial->Script().ShowMinerUpgradeTutorial1();
    }
}

// Opens a sub-tab from code. The Addons case goes through its button handler and therefore also
// plays the click sound, unlike the other three.
void GeneratorsPopUpUIManager::ShowTab(GeneratorUiTabState tab) {
    switch (tab) {
    case GeneratorUiTabState::Miners:
        ShowMinersTab();
        break;
    case GeneratorUiTabState::Offline:
        ShowOfflineTab();
        break;
    case GeneratorUiTabState::Addons:
        AddonsTabPressed();
        break;
    case GeneratorUiTabState::Upgrades:
        ShowUpgradeMinersVersion();
        break;
    }
}

// Opens the Upgrades view without the click, the tutorial and the scrolling that
// UpgradeMinersButtonPressed adds.
void GeneratorsPopUpUIManager::ShowUpgradeMinersVersion() {
    RefreshUpgradeView();
    TabSwitched(GeneratorUiTabState::Upgrades);
}

void GeneratorsPopUpUIManager::MinersTabPressed() {
    engine::Audio::Play(AudioIDs::click);
    ShowMinersTab();
}

void GeneratorsPopUpUIManager::BuyMinersButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    ShowMinersTab();
}

void GeneratorsPopUpUIManager::BoostWithDiamondsButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    ShowOfflineTab();
}

void GeneratorsPopUpUIManager::UpgradeMinersButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    RefreshUpgradeView();
    TabSwitched(GeneratorUiTabState::Upgrades);
    if (!HasSeen("HasSeenMinerUpgradeTutorial2")) {
        if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance)) tutorial->Script().ShowMinerUpgradeTutorial2();
    }
    // Must come after TabSwitched, because the scroll picks its target by currentTabState.
    ScrollToLastOwnedGenerator();
}

void GeneratorsPopUpUIManager::InfoButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (offlineIncomeInfoPopup != nullptr) {
        offlineIncomeInfoPopup->Show();
    }
}

// Removes both the offline overlay and the addon view from every bound row, so it can be called
// from any sub-tab. Show also uses it, so the screen opens on this view whatever was open before.
void GeneratorsPopUpUIManager::ShowMinersTab() {
    for (GeneratorUI* row : genUIs) {
        if (row != nullptr && row->MyGenerator != nullptr) {
            row->HideOfflineOverlay(row->MyGenerator->offlineLevel);
            row->HideAddonTab();
        }
    }
    SetBackground(background_sprite_basic);
    SetActive(buttonBuyAmount, true);
    SetActive(infoButton, false);
    MaybeShowFirstUpgradeTip();
    RefreshGeneratorUIs();
    TabSwitched(GeneratorUiTabState::Miners);
}

void GeneratorsPopUpUIManager::ShowOfflineTab() {
    for (GeneratorUI* row : genUIs) {
        if (row != nullptr && row->MyGenerator != nullptr) {
            // Hiding first makes each row build its overlay anew, also when the offline view is
            // already open. PermaOfflinePurchased depends on this view being redrawn.
            row->HideOfflineOverlay(row->MyGenerator->offlineLevel);
            row->ShowOfflineOverlay(row->MyGenerator->generatorsOwned > 0);
        }
    }
    SetActive(offlineCoinsTutorialArrow, false);
    SetBackground(background_sprite_boost);
    SetActive(buttonBuyAmount, false);
    SetActive(infoButton, true);
    const GameCore* core = Core();
    // Any level other than 0 counts as bought. Without a core or player data the boost reads as
    // not bought, and the button stays visible.
    const bool permaOwned = core != nullptr && core->playerData && core->playerData->permaBoostOfflineLevel != 0;
    SetActive(buttonBoostMakePermanent, !permaOwned);
    GlobalStoreHelper::MarkBuyButton(buttonBoostMakePermanent);
    RefreshGeneratorUIs();
    TabSwitched(GeneratorUiTabState::Offline);
}

void GeneratorsPopUpUIManager::AddonsTabPressed() {
    engine::Audio::Play(AudioIDs::click);
    for (GeneratorUI* row : genUIs) {
        if (row != nullptr && row->MyGenerator != nullptr) {
            row->HideOfflineOverlay(row->MyGenerator->offlineLevel);
            row->ShowAddonTab(row->MyGenerator->generatorsOwned > 0);
        }
    }
    SetBackground(background_sprite_addons);
    TabSwitched(GeneratorUiTabState::Addons);
}

// Prepares the rows and the background but leaves currentTabState alone. A caller that opens the
// sub-tab has to call TabSwitched afterwards, or a buy press would still be handled for the old
// state.
void GeneratorsPopUpUIManager::RefreshUpgradeView() {
    for (GeneratorUI* row : genUIs) {
        if (row != nullptr && row->MyGenerator != nullptr) {
            row->HideOfflineOverlay(row->MyGenerator->offlineLevel);
            row->ShowUpgradeOverlay(row->MyGenerator->generatorsOwned > 0, false);
        }
    }
    SetBackground(background_sprite_upgrade);
    SetActive(buttonBuyAmount, false);
    RefreshGeneratorUIs();
}

// The last step of every sub-tab change. The state is stored before the buttons, the listeners and
// the rows are updated, so that anything reading currentTabState during the switch finds the new
// value.
void GeneratorsPopUpUIManager::TabSwitched(GeneratorUiTabState newState) {
    currentTabState = newState;
    UpdateTabButtons(newState);
    UpdateBottomButtons(newState);
    OnTabSwitched.Invoke(newState);
    RefreshGeneratorUIs();
}

void GeneratorsPopUpUIManager::UpdateTabButtons(GeneratorUiTabState newState) {
    const auto show = [&](GeneratorUiTabState tab, bool available) {
        // The enum value is the index into both button arrays, so their order must follow the
        // order of the enum.
        const auto index = static_cast<std::size_t>(tab);
        // The inactive button stays on for the selected tab too, and the active one is added to
        // it. With Offline selected, Offline has both, Miners has only the inactive one, and an
        // unavailable Upgrades tab has neither.
        SetActive(tabButtonsInactive[index], available);
        SetActive(tabButtonsActive[index], available && newState == tab);
    };
    show(GeneratorUiTabState::Miners, true);
    show(GeneratorUiTabState::Offline, true);
    show(GeneratorUiTabState::Addons, AddonGlobals::HasPlayerUnlockedAddons() && AddonGlobals::HasUserEverCreatedAddon());
    show(GeneratorUiTabState::Upgrades, LastMinerIsCurrentlyPurchased());
}

void GeneratorsPopUpUIManager::UpdateBottomButtons(GeneratorUiTabState newState) {
    SetActive(BuyMinersButtons, newState == GeneratorUiTabState::Miners);
    SetActive(OfflineMinersButtons, newState == GeneratorUiTabState::Offline);
    SetActive(AddonMinersButtons, newState == GeneratorUiTabState::Addons);
    // The addon buttons are told about every switch, so the call for leaving can also come on a
    // change from Miners to Offline.
    if (AddonButtonsUI == nullptr) return;
    if (newState == GeneratorUiTabState::Addons) {
        AddonButtonsUI->SwitchedToAddonTab();
    } else {
        AddonButtonsUI->SwitchedAwayFromAddonTab();
    }
}

void GeneratorsPopUpUIManager::SwitchBuyAmount() {
    engine::Audio::Play(AudioIDs::click);
    // Wraps from the last choice to the first: with four choices, index 3 gives (3 + 1) % 4 = 0.
    // The index is stored at once, so the next Init restores it.
    BuyAmountIndex = (BuyAmountIndex + 1) % static_cast<int>(BuyAmounts.size());
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::BUY_AMOUNT_MINER, BuyAmountIndex);
    SetBuyAmountText();
    RefreshGeneratorUIs();
}

// Handles a row's buy press in two ways: on the Upgrades sub-tab it buys the miner's next version,
// and on any other it buys more miners. An unknown id ends the call after the sound, before any
// payment.
void GeneratorsPopUpUIManager::BuyButtonPressed(int id) {
    engine::Audio::Play(AudioIDs::buyButton);
    GameCore* core = Core();
    Generator* generator = genMan != nullptr ? genMan->GetGeneratorById(id) : nullptr;
    if (core == nullptr || generator == nullptr) {
        return;
    }
    if (currentTabState == GeneratorUiTabState::Upgrades) {
        // There is no version above the highest; a refused payment upgrades nothing.
        if (generator->hasMaxVersion() || !core->RemoveCash(generator->GetCostsForUpgrade(generator->version + 1))) {
            return;
        }
        genMan->UpgradeGenerator(id);
        // Here the id also serves as the row index, so ids must match the order of the rows. A
        // negative id becomes a huge number in the cast and fails the size test.
        if (static_cast<std::size_t>(id) < genUIs.size() && genUIs[static_cast<std::size_t>(id)] != nullptr) {
            genUIs[static_cast<std::size_t>(id)]->UpgradeGenerator();
        }
        if (core->questMan) {
            core->questMan->OnGenQuestMinerUpgraded(id);
        }
        RefreshGeneratorUIs();
        return;
    }
    // Read before BuyGenerator changes the count, otherwise the first purchase could not be
    // recognised below.
    const int ownedBefore = generator->generatorsOwned;
    int amount = ChosenAmount(*generator);
    // When the chosen amount is too dear, the press falls back to a single miner. If 10 cost 500
    // and the player has 300, the amount becomes 1, and the payment below asks the price of one.
    if (PlayerCash() < generator->GetCostsForMultiBuyGenerators(amount)) {
        amount = 1;
    }
    // A refused payment (cash short even for one) buys nothing.
    if (!core->RemoveCash(generator->GetCostsForMultiBuyGenerators(amount))) {
        return;
    }
    generator->BuyGenerator(amount);
    if (ownedBefore == 0) {
        PendingCharacterReaction = true;
        if (CharacterHandler* reactions = CharacterHandler::Current()) reactions->ShowFirstGeneratorReaction(id);
    }
    if (LastMinerHasBeenPurchased() && LastMinerIsCurrentlyPurchased() && !HasSeen("HasSeenMinerUpgradeTutorial1")) {
        if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance)) tutorial->Script().ShowMinerUpgradeTutorial1();
        // Owning the last miner makes the Upgrades button available, and no tab switch follows
        // here that would show it.
        UpdateTabButtons(currentTabState);
    }
    RefreshGeneratorUIs();
}

void GeneratorsPopUpUIManager::BuyGemButtonPressed(int id) {
    engine::Audio::Play(AudioIDs::offlineUpgrade);
    GameCore* core = Core();
    Generator* generator = genMan != nullptr ? genMan->GetGeneratorById(id) : nullptr;
    // The test for the highest level comes before the payment, so a press on a finished miner
    // costs no gems.
    if (core == nullptr || generator == nullptr || generator->IsMaxOfflineLevel()) {
        return;
    }
    if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance); tutorial != nullptr && !TutorialManager::tutorialCompleted) {
        tutorial->OfflineLevelPurchased();
    }
    // The price is read before the level goes up, so the player pays for the step being bought.
    if (!core->RemoveGems(generator->offlineLevelCosts)) {
        return;
    }
    generator->offlineLevel += 1;
    // True only on the step from 3 to 4, as the level has just been raised by one.
    if (generator->offlineLevel == 4 && !HasSeen("HasSeenSuperchargeTutorial")) {
        if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance)) tutorial->Script().ShowSuperchargeTutorial();
    }
    RefreshGeneratorUIs();
    AddAchievement(kOfflineLevelAchievement, 1);
    // Tested again after the raise, so the achievement counts on the step that reaches the highest
    // level. Later presses return at the test above and can't add to it again.
    if (generator->IsMaxOfflineLevel()) {
        AddAchievement(kOfflinePercentageAchievement, 1);
    }
}

void GeneratorsPopUpUIManager::MakePermanentButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // The callback may run long after this call, so it holds a Ref and tests it instead of
    // capturing this.
    const engine::Ref<GeneratorsPopUpUIManager> self = this;
    // The callback is registered before the purchase starts, so it is in place when the result
    // arrives.
    GlobalStoreHelper::Init([self](const std::string&) {
        if (GeneratorsPopUpUIManager* screen = self) screen->ProductPurchased();
    });
    GlobalStoreHelper::PurchaseItem(GlobalStoreHelper::PermaOfflineLevels);
}

void GeneratorsPopUpUIManager::ProductPurchased() {
    // A purchase that finishes while the screen is inactive skips the confirmation and the redraw.
    // The next ShowOfflineTab reads the bought state from the player data anyway.
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        StartCoroutine(PurchaseConfirmationStep());
    }
}

engine::Coroutine GeneratorsPopUpUIManager::PurchaseConfirmationStep() {
    for (int frame = 0; frame < 4; ++frame) {
        co_await engine::WaitForFrame();
    }
    PurchaseCompletePopup::ShowFor(GlobalStoreHelper::PermaOfflineLevels);
    PermaOfflinePurchased();
}

// Passing through the Miners view resets the rows before the offline view is built with the new
// state. Offline ends up selected, and OnTabSwitched fires once for each of the two.
void GeneratorsPopUpUIManager::PermaOfflinePurchased() {
    ShowMinersTab();
    ShowOfflineTab();
}

void GeneratorsPopUpUIManager::RefreshGeneratorUIs() {
    if (genMan == nullptr) {
        return;
    }
    for (GeneratorUI* row : genUIs) {
        if (row != nullptr) {
            row->Refresh();
        }
    }
}

void GeneratorsPopUpUIManager::SetCoinSprite(const engine::ui::Sprite& sprite) {
    for (GeneratorUI* row : genUIs) {
        if (row != nullptr) {
            row->SetCoinSprites(sprite);
        }
    }
}

// Scrolls to the row that matters for the open sub-tab. On Upgrades this is the next miner to
// upgrade, if it is affordable, and on Miners the last owned row at the highest version. The other
// two sub-tabs find no target and keep their position.
void GeneratorsPopUpUIManager::ScrollToLastOwnedGenerator() {
    if (genUIs.empty()) {
        return;
    }
    int highestVersion = 1;
    for (const Generator* generator : generators) {
        highestVersion = std::max(highestVersion, generator->version);
    }
    const GeneratorUI* target = nullptr;
    if (currentTabState == GeneratorUiTabState::Upgrades) {
        for (const GeneratorUI* row : genUIs) {
            if (row == nullptr || row->MyGenerator == nullptr || row->MyGenerator->version >= GeneratorManager::MaxVersion) {
                continue;
            }
            if (row->MyGenerator->GetCostsForUpgrade(row->MyGenerator->version + 1) <= PlayerCash()) {
                target = row;
            }
            // Only the first row below the highest version is considered, affordable or not. With
            // rows 0 and 1 at MaxVersion, row 2 alone is tested, and if it is too dear there is no
            // target.
            break;
        }
    } else if (currentTabState == GeneratorUiTabState::Miners) {
        HideAllOfflineOverlays();
        // There is no break, so the last match wins: owned miners with versions 2, 2 and 1 give
        // the second row.
        for (const GeneratorUI* row : genUIs) {
            if (row != nullptr && row->MyGenerator != nullptr && row->MyGenerator->generatorsOwned > 0 &&
                row->MyGenerator->version == highestVersion) {
                target = row;
            }
        }
    }
    if (target == nullptr) {
        if (currentTabState == GeneratorUiTabState::Miners) {
            ScrollContentTo(0.0f);
        }
        return;
    }
    // The start-up scroll comes before the tab was ever open: lay the rows out first, so their
    // places are real even while the tab is closed.
    if (contentHolder != nullptr) {
        engine::ui::LayoutRebuilder::RebuildSubtree(*contentHolder);
    }
    const float firstY = AnchoredY(genUIs.front());
    float maxScroll = 0.0f;
    if (const engine::ui::ScrollRect* scroll = ScrollOf(contentHolder)) {
        // A list shorter than its view has nothing to scroll: the range is empty, not negative.
        maxScroll = std::max(0.0f, scroll->ContentSize().y - scroll->ViewportSize().y);
    }
    // With the first row at -50 and the target at -850, the offset is 800 - 250 = 550, cut to
    // maxScroll if the list ends sooner. For the first row itself it would be -250, which the
    // clamp raises to 0.
    ScrollContentTo(std::clamp(std::abs(AnchoredY(target) - firstY) + 5 * firstY, 0.0f, maxScroll));
}

void GeneratorsPopUpUIManager::RefreshUpgradeViewWithDelay(int gerneratorVersion) {
    // Stored before the activity test, so the request is recorded even when no coroutine starts.
    lastUpgradeViewRefreshVersion = gerneratorVersion;
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        StartCoroutine(RefreshRefreshUpgradeViewDeferredStep(gerneratorVersion));
    }
}

engine::Coroutine GeneratorsPopUpUIManager::RefreshRefreshUpgradeViewDeferredStep(int gerneratorVersion) {
    co_await engine::WaitForSeconds(1.0f);
    // The last generator stands for the whole list here: once it has the highest version, the
    // tutorial is left out, but the view is still refreshed.
    if (!generators.empty() && !generators.back()->hasMaxVersion()) {
        if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance)) {
            tutorial->Script().ShowMinerUpgradeTutorial3ForVersion(gerneratorVersion);
        }
    }
    RefreshUpgradeView();
}

// The size test makes this false before Init and for a shortened list, where the index would be
// out of range.
bool GeneratorsPopUpUIManager::LastMinerIsCurrentlyPurchased() const {
    return generators.size() > static_cast<std::size_t>(kLastMiner) && generators[kLastMiner]->generatorsOwned > 0;
}

// Reads the wasOwned flag instead of the present count, so the answer can differ from
// LastMinerIsCurrentlyPurchased when the count is zero.
bool GeneratorsPopUpUIManager::LastMinerHasBeenPurchased() const {
    return generators.size() > static_cast<std::size_t>(kLastMiner) && generators[kLastMiner]->wasOwned;
}

void GeneratorsPopUpUIManager::DisableAllButtons(bool activateOfflineTab) {
    for (engine::ui::Button* button : buttons) {
        if (button != nullptr) button->SetInteractable(false);
    }
    // Index 4 is the one button that can stay usable, so the order of the list matters. With fewer
    // than five entries, all buttons stay disabled.
    if (activateOfflineTab && buttons.size() > 4 && buttons[4] != nullptr) {
        buttons[4]->SetInteractable(true);
    }
}

// Enables every button in the list without regard to its state before DisableAllButtons.
void GeneratorsPopUpUIManager::EnableAllButtons() {
    for (engine::ui::Button* button : buttons) {
        if (button != nullptr) button->SetInteractable(true);
    }
}

// Only shows the tutorial arrow and leaves the buttons as they are. Show and ShowOfflineTab hide
// the arrow again.
void GeneratorsPopUpUIManager::EnableOfflineCoinsButton() { SetActive(offlineCoinsTutorialArrow, true); }
