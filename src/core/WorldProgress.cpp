/*
 * Turns the session's earned cash into player levels and each new level into a world item or set.
 * UpdateCash raises the level, and OnLevelReached either places the item at once or queues the
 * level for an announcement. TryAnnounce shows a message for the front of the queue when nothing
 * else is in the way; ShowNewItemPopup then takes the level off the queue and opens the popup, and
 * the PlaceUnlocked methods finish it. The queue is kept in the player prefs, so Init can restore
 * waiting announcements.
 */
#include "core/WorldProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/IFirstRunTutorial.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/SlotManager.h"
#include "core/SlotModel.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "rewards/HomeMessageType.h"
#include "rewards/MessageManager.h"
#include "rewards/RandomGiftManager.h"

engine::StaticEvent<> WorldProgress::OnItemPlaced;

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;
using platform::TextFormat;
using Norvane::Analytics::AnalyticsHandlerAdjust;

PlayerData* Player() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->playerData.get() : nullptr;
}

SlotManager* Slots() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->slotManager.Get() : nullptr;
}

int UnlockTotalCount() {
    const SlotManager* slots = Slots();
    return slots != nullptr ? slots->GetUnlockTotalCount() : 0;
}

void TrackAttribution(const std::string& token) { Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(token); }

void SendLevelAnalytics(const PlayerData& player, int level) {
    FirebaseEventCreator::LogEvent("prestige_level", {"level", std::to_string(player.prestigeLevel + 1)});
    FirebaseEventCreator::LogEvent("player_level", {"level", std::to_string(level + 1)});
    // Levels count from 0 here but are reported from 1, so level 11 is sent as 12.
    if (level == 11) {
        TrackAttribution(AnalyticsHandlerAdjust::LEVEL_12_REACHED);
    }
    if (level == 7 || level == 10 || level == 11) {
        FirebaseEventCreator::LogEvent(
            "videos_watched", std::vector<FirebaseEventCreator::Parameter>{
                                  {"level", TextFormat::ZeroPad(level + 1, 2)},
                                  {"count", std::to_string(PlayerPrefs::GetInt(Keys::VIDEOS_WATCHED))}});
    }
}

}  // namespace

void WorldProgress::Init(double /*initialSessionCash*/) {
    // The valid range comes from the slot manager, so it must exist before Init runs: without it
    // the total is 0 and each saved level is skipped.
    levelUpEventsQueue.clear();
    const std::string text = PlayerPrefs::GetString(Keys::LevelUpQueue);
    const int total = UnlockTotalCount();
    std::size_t start = 0;
    while (start <= text.size()) {
        // A missing separator makes the piece run to the end of the text. "3;5;" yields 3, 5 and
        // an empty last piece, which is skipped; start then lies past the end and the loop stops.
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) {
            continue;
        }
        const std::optional<int> level = TextFormat::ParseInt(piece);
        if (!level || *level < 0 || *level >= total) {
            platform::Log::Warning("LevelUpQueue: skipped \"" + piece + "\", not a world item level");
            continue;
        }
        Enqueue(*level);
    }
}

// Keeps each level in the queue at most once, so a level repeated in the saved text is announced a
// single time.
void WorldProgress::Enqueue(int level) {
    if (std::find(levelUpEventsQueue.begin(), levelUpEventsQueue.end(), level) == levelUpEventsQueue.end()) {
        levelUpEventsQueue.push_back(level);
    }
}

double WorldProgress::GetCostsForLevel(int level) {
    return TextFormat::RoundHalfEven(baseCosts * std::pow(costGrowthRate, level));
}

double WorldProgress::GetCostsForNextLevel() const {
    const PlayerData* player = Player();
    return GetCostsForLevel(player != nullptr ? player->level : 0);
}

// The session total at which the present level was reached: at level 3 this is
// GetCostsForLevel(2). Level 0 has no earlier price and gives 0.
double WorldProgress::GetCostsForPrevLevel() const {
    const PlayerData* player = Player();
    if (player == nullptr || player->level == 0) {
        return 0;
    }
    return GetCostsForLevel(player->level - 1);
}

void WorldProgress::UpdateCash(double /*cash*/) {
    PlayerData* player = Player();
    if (player == nullptr) {
        return;
    }
    // Compares the session's total earnings, not the cash passed in. One call gains at most one
    // level; a total that covers several levels needs as many calls.
    if (player->cashTotalSession >= GetCostsForNextLevel()) {
        const int level = player->level + 1;
        player->SetPlayerLevel(level);
        const GameCore* core = GameCore::instance;
        if (const std::shared_ptr<IGameScreens> screens = core != nullptr ? core->gameUI.lock() : nullptr) {
            screens->LevelUp();
        }
        SendLevelAnalytics(*player, level);
        OnLevelReached(level);
    }
    // Tried on every update, not just after a level-up, so an announcement held back earlier
    // appears once its obstacle is gone.
    TryAnnounce();
}

void WorldProgress::OnLevelReached(int level) {
    SlotManager* slots = Slots();
    if (slots == nullptr || level >= slots->GetUnlockTotalCount()) {
        return;
    }
    // HighestLevelEver rises when the popup step runs, not when a level is queued. With 7 stored,
    // level 8 is queued and level 7 is placed directly.
    if (PlayerPrefs::GetInt(Keys::HighestLevelEver) < level) {
        // The level may already wait in the queue, for example after Init restored it. The
        // level-up events are sent only when it is newly added.
        if (std::find(levelUpEventsQueue.begin(), levelUpEventsQueue.end(), level) == levelUpEventsQueue.end()) {
            levelUpEventsQueue.push_back(level);
            TrackAttribution(AnalyticsHandlerAdjust::LEVEL_UPS);
            FirebaseEventCreator::LogEvent("level_ups");
        }
        SaveLevelUpQueue();
        return;
    }
    // Announced in an earlier run: placed at once, without a popup.
    const SlotModel* item = slots->GetItem(level);
    if (item != nullptr && item->isNewSet) {
        slots->UnlockSet(level);
    } else {
        slots->UnlockItem(level);
    }
    const GameCore* core = GameCore::instance;
    if (item != nullptr && core != nullptr && core->characterHandler) {
        core->characterHandler->ShowTextBubble(item->characterText);
    }
}

// Holds announcements back while an earlier level is still being presented, a tap-value boost or
// gift fiesta runs, a new-item message is up or the tutorial is unfinished. A refused level stays
// queued. Without a tutorial manager there is nothing to wait for.
bool WorldProgress::CanAnnounce() const {
    const GameCore* core = GameCore::instance;
    if (levelUpEventsQueue.empty() || core == nullptr || presentedLevel_) {
        return false;
    }
    if (BoostManager::instance != nullptr && BoostManager::instance->currentTapValueBoost) {
        return false;
    }
    if (core->randomGiftMan && core->randomGiftMan->GiftFiestaRunning()) {
        return false;
    }
    if (MessageManager::IsNewMsgItemShowing()) {
        return false;
    }
    const auto tutorial = core->tutorialManager.lock();
    return tutorial == nullptr || tutorial->IsTutorialCompleted();
}

void WorldProgress::TryAnnounce() {
    if (CanAnnounce()) {
        // The front is only read here; ShowNewItemPopup removes it, so a message that is never
        // opened does not lose its level.
        HandleNewUnlock(levelUpEventsQueue.front());
    }
}

void WorldProgress::HandleNewUnlock(int playerLevel) {
    // ShowNewItemPopup presents this remembered level but erases the front of the queue. The two
    // match because new levels are added at the back; nothing may be inserted ahead in between.
    currentVisibleMsgPlayerLevel = playerLevel;
    MessageManager::ShowMessage(HomeMessageType::NewItem);
    const GameCore* core = GameCore::instance;
    const auto tutorial = core != nullptr ? core->tutorialManager.lock() : nullptr;
    if (tutorial != nullptr && tutorial->IsTutorialCompleted() && PlayerPrefs::GetInt(Keys::HasSeenNewItemTutorial) == 0) {
        tutorial->ShowNewItemTutorial();
    }
}

void WorldProgress::ShowNewItemPopup() {
    MessageManager::HideMessage(HomeMessageType::NewItem);
    if (levelUpEventsQueue.empty()) {
        return;  // a stale message (the queue was emptied meanwhile) presents nothing
    }
    // From here the level counts as announced: it leaves the saved queue, and the new
    // HighestLevelEver lets OnLevelReached place it without a popup if a later run reaches it
    // again.
    levelUpEventsQueue.erase(levelUpEventsQueue.begin());
    SaveLevelUpQueue();
    PlayerPrefs::SetInt(Keys::HighestLevelEver, currentVisibleMsgPlayerLevel);
    const SlotManager* slots = Slots();
    const SlotModel* item = slots != nullptr ? slots->GetItem(currentVisibleMsgPlayerLevel) : nullptr;
    // Blocks further announcements until a PlaceUnlocked method clears it. It is set before the
    // popup is requested, so a placement made during that call is not overwritten afterwards.
    presentedLevel_ = currentVisibleMsgPlayerLevel;
    presentingNewSet_ = item != nullptr && item->isNewSet;
    const GameCore* core = GameCore::instance;
    const std::shared_ptr<IGameScreens> screens = core != nullptr ? core->gameUI.lock() : nullptr;
    if (screens && screens->ShowWorldItemPopup(currentVisibleMsgPlayerLevel, presentingNewSet_)) {
        return;
    }
    // Without the popup the item is placed at once, so the level does not stay presented forever
    // and hold back every later announcement.
    if (presentingNewSet_) {
        PlaceUnlockedSet(currentVisibleMsgPlayerLevel);
    } else {
        PlaceUnlockedItem(currentVisibleMsgPlayerLevel);
    }
}

// Ends the presentation, so the next queued level can be announced on a later update. OnItemPlaced
// follows the unlock call and is raised even without a slot manager.
void WorldProgress::PlaceUnlockedItem(int playerLevel) {
    presentedLevel_.reset();
    if (SlotManager* slots = Slots()) {
        slots->UnlockItem(playerLevel);
    }
    OnItemPlaced.Invoke();
}

// Clears the presented level just as for a single item, but raises no OnItemPlaced.
void WorldProgress::PlaceUnlockedSet(int playerLevel) {
    presentedLevel_.reset();
    if (SlotManager* slots = Slots()) {
        slots->UnlockSet(playerLevel);
    }
}

// Writes the form Init reads, a semicolon after each level: 3 and 5 become "3;5;". An empty queue
// is written too, replacing the levels saved before.
void WorldProgress::SaveLevelUpQueue() const {
    std::string text;
    for (const int level : levelUpEventsQueue) {
        text += std::to_string(level) + ";";
    }
    PlayerPrefs::SetString(Keys::LevelUpQueue, text);
}

// Clears the queue in memory and in the prefs, since Init would otherwise bring the old levels
// back. The presented level is dropped as well, or it would block announcements in the next run.
void WorldProgress::ResetLevelUpQueue() {
    levelUpEventsQueue.clear();
    presentedLevel_.reset();
    SaveLevelUpQueue();
    // The message may still announce a level of the finished run.
    MessageManager::HideMessage(HomeMessageType::NewItem);
}

// Changes only the queue in memory; the level reaches the prefs with the next SaveLevelUpQueue.
void WorldProgress::DebugAddItemToQueue(int id) {
    Enqueue(id);
    TryAnnounce();
}
