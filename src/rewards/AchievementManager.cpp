/*
 * Owns the achievement table and carries progress from a report by id to a banner, a gem payment
 * and a save. Construction loads the table, indexes it and replays the stored progress, so that
 * levels already open are noted without a banner. After that, a report changes progress,
 * HasOpenRewards raises the reached level, and CheckForCompletionBanner announces it once.
 * ReceiveReward pays one level per call, and TakeChangedForSave hands over what differs from its
 * previous call.
 */
#include "rewards/AchievementManager.h"

#include <algorithm>
#include <cmath>

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/GeneratorNames.h"
#include "core/PlayerPrefKeys.h"
#include "persistence/SaveGameManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/Gifts.h"

namespace {

using Keys = AchievementKeys;

// The fixed data of one achievement that is not a miner's. maxLevel has to equal the number of
// goals AchievementValues holds for the id: with fewer goals the upper levels have nothing to
// reach, with more the surplus is cut off.
struct Row {
    const char* id;
    int maxLevel;
    const char* title;
    const char* desc1;
    const char* desc2;
};

// After the miners, in the order the tab and the save walk them.
constexpr Row kRows[] = {
    {Keys::TAP, 5, "TAP GOD", "Tap", "times"},
    {Keys::TAP_UPGRADE, 5, "COIN COLLECTOR", "Upgrade Tap to Level", ""},
    {Keys::UNBOX_GIFTS, 5, "HIT THE ROAD", "Tap", "Vehicles"},
    {Keys::UNBOX_OFFERS, 3, "DM ME", "Reply to", "Messages"},
    {Keys::UNBOX_EVENTS, 5, "SPIN ME RIGHT ROUND", "Win", "times at the Spinning Wheel"},
    {Keys::REACH_LVL, 5, "LVLUP", "Reach Level", ""},
    {Keys::DOUBLE_OFFLINE, 5, "DOUBLE UP", "Double Offline-Coins", "times, with an offline time of at least 4 hours"},
    {Keys::OWN_DOLLAR, 5, "BIG STASH", "Own", "Dollars"},
    {Keys::COMPLETE_QUESTS, 5, "ADVENTURER", "Complete", "Quests"},
    {Keys::COLLECT_GEMS, 5, "JEWELRY COLLECTION", "Collect", "Free Gems"},
    {Keys::OFFLINE_LEVEL, 5, "AFK MUCH", "Increase Offline-Level", "times"},
    {Keys::OFFLINE_PERCENTAGE, 5, "GOING OFFLINE", "Get", "Generators to maximum Offline-Level"},
    {Keys::BUY_PRESTIGE_ITEMS, 5, "HYPED UP", "Buy", "Hype Items"},
    {Keys::BUY_PRESTIGE_RESET, 5, "FRESH START", "Reset", "times"},
    {Keys::BUYER, 1, "BUYER", "Buy 100 Miners at once", ""},
    {Keys::CHANGE_CHARACTER, 1, "SHAPESHIFTER", "Select a different Character", ""},
    {Keys::DESTROY_TANKS, 3, "JAVELIN MISSILE", "Destroy", "Tanks"},
    {Keys::TAP_BIKES, 3, "FURY ROAD", "Tap", "Bikes"},
    {Keys::TAP_ICECREAM, 3, "I SCREAM FOR CRYPTO", "Tap", "Icecream Trucks"},
    {Keys::TAP_POLICE, 3, "PROTECT AND SERVE", "Tap", "Police Cars"},
    {Keys::TAP_BIGTRUCK, 3, "WHEELS OF STEEL", "Tap", "Road Trains"},
    {Keys::LUCKY_SPIN, 1, "LUCKY BOY", "Win Gems with a Free Daily Spin at the Casino", ""},
    {Keys::AD_BOOST, 1, "GRAB THE POPCORN", "Have an active Ad Boost of at least", "hours"},
    {Keys::DAILY_BOOST, 3, "BARGAIN HUNTER", "Activate", "Daily Boost Deals in the Shop"},
    {Keys::LIMITED_GAMEPLAY_MINER, 1, "COUNTING EVERY PENNY", "Buy a Gaming PC Miner without buying any Crypto Levels", ""},
    {Keys::LIMITED_GAMEPLAY_TAP, 1, "DONKEY WORK", "Unlock the Blockchainsaw Coin without buying any Miners", ""},
    {Keys::GEM_WIN_EVENT, 3, "HIGH ROLLER", "Win Gems at the Spinning Wheel", "times"},
    {Keys::TAPS_PER_SECOND, 1, "FASTEST FINGER IN THE WEST", "Tap 30 times per second", ""},
    {Keys::LEADERBOARD_VISITS, 1, "LIKE A PRO", "Visit the leaderboard", "times"},
    {Keys::UNBOX_ADDONS, 5, "THE GREAT UNBOXING", "Unbox", "Add-Ons"},
    {Keys::CRAFT_ADDONS, 3, "CRAFTING 101", "Craft", "Add-Ons"},
    {Keys::ADDON_BOOST_VALUE, 3, "POWER LEVEL", "Use Add-Ons to boost a Miner up to", "%"},
    {Keys::OWN_ADDONS, 3, "GONNA CATCH THEM ALL", "Own", "different Add-Ons"},
    {Keys::UNBOX_LEGENDARY_ADDON, 1, "MINT CONDITIONS", "Unbox a legendary Add-On", ""},
};

// Compared with the stored gender of the selected character to choose the title of LUCKY_SPIN.
constexpr int kFemale = 2;

// Builds the name used in the warnings below; the loading calls themselves take the bare id.
std::string StoreKey(const std::string& id, const char* suffix) { return "ACHIEVEMENT_" + id + suffix; }

// A stored level outside -1..maxLevel (a damaged store or cloud copy) is pulled back in.
int ClampedLevel(int value, int maxLevel, const std::string& key) {
    // For a five-level achievement 9 becomes 5 and -3 becomes -1. Both ends are meaningful values,
    // so they pass without a warning.
    const int clamped = std::clamp(value, -1, maxLevel);
    if (clamped != value) {
        platform::Log::Warning("Stored " + key + " of " + std::to_string(value) + " lies outside -1.." +
                               std::to_string(maxLevel) + "; using " + std::to_string(clamped));
    }
    return clamped;
}

// Restores the paid flags, the highest reached level and the progress. The store keeps a single
// number for the payments, so paid levels have to form an unbroken run from level 0; a gap would
// not survive a save and load. ReceiveReward keeps to this by paying the first unpaid level.
void LoadSaved(Achievement& achievement) {
    const std::string& id = achievement.id;
    int firstUnpaid = ClampedLevel(SaveGameManager::LoadAchievementLastUnrewardedLevel(id), achievement.maxLevel,
                                   StoreKey(id, "_LAST_UNREWARDED"));
    // -1 is the stored form of everything paid. Turned into maxLevel, it makes the loop below mark
    // all levels; a stored 2 marks levels 0 and 1. Without this step a finished achievement would
    // load as wholly unpaid.
    if (firstUnpaid == -1) {
        firstUnpaid = achievement.maxLevel;
    }
    for (int lvl = 0; lvl < firstUnpaid; ++lvl) {
        achievement.SetRewardPaidForLevel(lvl, true);
    }
    achievement.highestUnlockedRewardLevel = ClampedLevel(SaveGameManager::LoadAchievementHighestUnlockedReward(id),
                                                          achievement.maxLevel, StoreKey(id, "_HIGHEST_UNLOCKED"));
    double progress = SaveGameManager::LoadAchievementProgress(id);
    // Catches infinities as well as NaN. An infinite progress would reach every goal at once, and
    // a NaN would fail each comparison and stay NaN through later additions.
    if (!std::isfinite(progress)) {
        platform::Log::Warning("Stored " + StoreKey(id, "_PROGRESS") + " is not a number; using 0");
        progress = 0;
    }
    achievement.progress = progress;
}

}  // namespace

engine::Ref<AchievementManager> AchievementManager::instance;

// The table is filled before Awake sets instance, so nothing called from here may count on
// reaching this manager through instance.
AchievementManager::AchievementManager() { InitAchievements(); }

AchievementManager::~AchievementManager() {
    // Cleared only while it still names this object, so destroying an older manager leaves a newer
    // one registered.
    if (instance == this) {
        instance = nullptr;
    }
}

std::vector<Achievement> AchievementManager::LoadStoredTable() {
    std::vector<Achievement> table;
    table.reserve(Keys::Count);
    const GeneratorNames names;
    // Miners come first and have five levels, matching the five fallback goals their ids receive.
    for (int miner = 0; miner < GeneratorNames::Count; ++miner) {
        const GeneratorName& name = names.GetName(miner);
        table.emplace_back(Keys::ForGenerator(miner), 5, name.achievmentName, "Own", name.achievmentUnit);
    }
    for (const Row& row : kRows) {
        table.emplace_back(row.id, row.maxLevel, row.title, row.desc1, row.desc2);
    }
    for (Achievement& achievement : table) {
        // The gender is read once: a later change of character keeps the title until the next start.
        if (achievement.id == Keys::LUCKY_SPIN &&
            platform::PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterGender) == kFemale) {
            achievement.ChangeTitle("LUCKY GIRL");
        }
        LoadSaved(achievement);
    }
    return table;
}

// Replaces the whole table, so pointers obtained earlier from GetAchievement no longer hold.
// Clearing handedOut_ makes the next TakeChangedForSave return the full table again.
void AchievementManager::InitAchievements() {
    achievements_ = LoadStoredTable();
    handedOut_.clear();
    index_.clear();
    // Has to be complete before the loop below, because SetAchievementProgress finds its
    // achievement through this index. It stores positions in achievements_, whose order and size
    // then stay fixed.
    for (std::size_t i = 0; i < achievements_.size(); ++i) {
        index_[achievements_[i].id] = i;
    }
    // Sets each progress to the value it already has. The point is the check that follows: open
    // levels are entered in shownAchievements, so the first report during play does not announce
    // old ones.
    for (Achievement& achievement : achievements_) {
        SetAchievementProgress(achievement.id, achievement.progress, true);
    }
}

Achievement* AchievementManager::GetAchievement(const std::string& id) {
    const auto found = index_.find(id);
    return found == index_.end() ? nullptr : &achievements_[found->second];
}

// Replaces the progress and may lower it; AddToAchievementProgress is the variant for running
// counts.
void AchievementManager::SetAchievementProgress(const std::string& id, double progress, bool isInitialization) {
    Achievement* achievement = GetAchievement(id);
    if (achievement == nullptr) {
        return;
    }
    achievement->progress = progress;
    // Not a mere question: HasOpenRewards also raises highestUnlockedRewardLevel, which the banner
    // key is built from.
    if (achievement->HasOpenRewards()) {
        CheckForCompletionBanner(*achievement, isInitialization);
    }
}

void AchievementManager::AddToAchievementProgress(const std::string& id, double amount) {
    Achievement* achievement = GetAchievement(id);
    if (achievement == nullptr) {
        return;
    }
    achievement->progress += amount;
    if (achievement->HasOpenRewards()) {
        CheckForCompletionBanner(*achievement, false);
    }
}

void AchievementManager::CheckForCompletionBanner(Achievement& achievement, bool isInitialization) {
    // Built from the level as it stands on entry, so callers run HasOpenRewards first. If TAP
    // jumps from 9000 to 120000, it passes three goals and the key is "TAP GOD 3": one banner
    // appears, with none for levels 1 and 2.
    const std::string key = achievement.title + " " + std::to_string(achievement.highestUnlockedRewardLevel);
    if (!achievement.HasOpenRewards() || shownAchievements.count(key) != 0) {
        return;
    }
    // Recorded before the initialization test and the core test, so a level noted during loading,
    // or while no GameCore exists, is not announced later.
    shownAchievements.insert(key);
    if (isInitialization) {
        return;
    }
    if (GameCore* core = GameCore::instance) {
        core->ShowAchievementInfoText(achievement.title, achievement.highestUnlockedRewardLevel, achievement.maxLevel,
                                      achievement.id);
        core->UpdateAchievementNotificationBubble();
    }
}

// Pays a single level per call, the lowest unpaid one; three open levels take three calls.
// HasOpenRewards being true means some reached level is unpaid, so the first unpaid level exists
// and has been reached too.
void AchievementManager::ReceiveReward(const std::string& id) {
    Achievement* achievement = GetAchievement(id);
    if (achievement == nullptr || !achievement->HasOpenRewards()) {
        return;
    }
    // Must come before the level is marked paid, because it prices the first unpaid level. With
    // levels 0 to 2 of five paid, it gives 2 gems for level 3; run after the marking, it would see
    // level 4 and give 4.
    achievement->UpdateGemReward();
    const int gems = achievement->gemReward;
    // The level is marked paid before the gems arrive: the save that adding gems makes then
    // holds both, and a crash in between never pays the same level twice.
    achievement->SetRewardPaidForLevel(achievement->GetLastUnRewardedLevel(), true);
    PayThroughBoostManager(BoostManager::BoostType::Gems, std::vector<int>{gems}, 0);
    if (GameCore* core = GameCore::instance) {
        core->SaveGame(true, false);
    }
}

std::map<std::string, SavedAchievement> AchievementManager::TakeChangedForSave() {
    // New slots are empty, and an empty slot counts as changed below, which is why the first call
    // returns everything.
    handedOut_.resize(achievements_.size());
    std::map<std::string, SavedAchievement> changed;
    for (std::size_t i = 0; i < achievements_.size(); ++i) {
        const Achievement& achievement = achievements_[i];
        // The level is -1 once all are paid, the form LoadSaved turns back into a full set of paid
        // flags.
        const SavedAchievement now{achievement.progress, achievement.GetLastUnRewardedLevel(),
                                   achievement.highestUnlockedRewardLevel};
        const std::optional<SavedAchievement>& last = handedOut_[i];
        if (last && last->progress == now.progress && last->lastUnrewardedLevel == now.lastUnrewardedLevel &&
            last->highestUnlockedRewardLevel == now.highestUnlockedRewardLevel) {
            continue;
        }
        changed[achievement.id] = now;
        // Remembered at the moment of handing out, not after a write. The caller therefore has to
        // store what it receives, since the next call leaves these entries out unless they change
        // again.
        handedOut_[i] = now;
    }
    return changed;
}

int AchievementManager::CountStars() {
    int stars = 0;
    for (Achievement& achievement : achievements_) {
        // Counts reached levels whether or not their gems were claimed: level 3 adds three stars.
        // The call may raise the stored highest level, so this method is not const.
        stars += achievement.GetCurrentLevel();
    }
    return stars;
}
