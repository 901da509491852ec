/*
 * Picks, builds, tracks and pays the player's single quest. CreateNewQuest takes the next kind
 * from a shuffled list, or the next scripted quest during the tutorial, scales the goal from tap
 * and production income and fixes the reward roll at once. CheckQuestProgress sets questDone when
 * the goal is met, and ReceiveReward pays the band of that same roll and QuestSize, so both must
 * stay unchanged between showing and paying. A GEN quest needs genQuestId set before it is built,
 * because CreateCurrQuest reads it from the member.
 */
#include "rewards/QuestManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/IFirstRunTutorial.h"
#include "core/IGameScreens.h"
#include "core/TapUpgrades.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "rewards/GiftTypeConverter.h"
#include "rewards/IQuestScreen.h"
#include "rewards/QuestKinds.h"
#include "rewards/QuestLootboxHandler.h"
#include "rewards/RewardManager.h"

namespace {

constexpr int kTutorialMineGoal = 80;
constexpr double kScriptedMineGoal = 40.0;
// RewardOfRoll turns these fixed rolls into known bands: 95 lies just above the last FIESTA roll,
// 94, and gives GEMS, while 0 gives CASH.
constexpr int kGemsRoll = 95;
constexpr int kCashRoll = 0;
constexpr int kTutorialCashLevel = 2;
// Both the source of the shuffled order and the list StoredQuestFault accepts, so a new kind needs
// an entry here as well as branches in TryBuildQuestOfKind and CreateCurrQuest.
constexpr std::array<const char*, 5> kKinds{"TAP", "GEN", "MINE", "GIFT", "TAPLEVEL"};

int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }

}  // namespace

QuestManager::QuestManager(engine::Ref<GameCore> core, std::shared_ptr<engine::IRandomSource> random)
    : core_(std::move(core)), random_(std::move(random)) {}

engine::IRandomSource& QuestManager::Random() const { return random_ ? *random_ : engine::Random::Source(); }

// The shared_ptr is released on return, so the raw pointer is valid just as long as another owner
// keeps the screens alive; fetch it anew for each use instead of storing it.
IQuestScreen* QuestManager::Screen() const {
    const GameCore* core = Core();
    const std::shared_ptr<IGameScreens> screens = core != nullptr ? core->gameUI.lock() : nullptr;
    return screens ? screens->QuestScreen() : nullptr;
}

// A missing core or tutorial counts as completed. CreateNewQuest relies on this when it uses the
// tutorial pointer without a null check.
bool QuestManager::TutorialCompleted() const {
    const GameCore* core = Core();
    const std::shared_ptr<IFirstRunTutorial> tutorial = core != nullptr ? core->tutorialManager.lock() : nullptr;
    return !tutorial || tutorial->IsTutorialCompleted();
}

double QuestManager::TapCash() const {
    const GameCore* core = Core();
    return core != nullptr ? core->GetCashForCoins(TapUpgrades::GetCoinsPerTapWithoutBoosts()) : 0.0;
}

double QuestManager::ProductionCash() const {
    const GameCore* core = Core();
    const GeneratorManager* miners = core != nullptr ? core->GetGeneratorManager() : nullptr;
    return miners != nullptr ? core->GetCashForCoins(miners->GetProductionWithoutBoosts()) : 0.0;
}

int QuestManager::OwnedOf(int minerId) const {
    const GameCore* core = Core();
    const GeneratorManager* miners = core != nullptr ? core->GetGeneratorManager() : nullptr;
    const Generator* miner = miners != nullptr ? miners->GetGeneratorById(minerId) : nullptr;
    return miner != nullptr ? miner->generatorsOwned : 0;
}

// ---------------------------------------------------------------------------------------------
// The order of kinds and the next quest

void QuestManager::CreateNewQuestList() {
    questList.assign(kKinds.begin(), kKinds.end());
    questIndex = 0;
    const int count = static_cast<int>(questList.size());
    for (int i = 0; i < count; ++i) {
        // A Fisher-Yates shuffle: position i swaps with one drawn from i to the end, i included,
        // so an even source makes each order equally likely. The upper bound is exclusive: with
        // five kinds and i = 3, j is 3 or 4.
        const int j = Random().Range(i, count);
        std::swap(questList[static_cast<std::size_t>(i)], questList[static_cast<std::size_t>(j)]);
    }
}

void QuestManager::CreateNewQuest() {
    GameCore* core = Core();
    if (core == nullptr) return;
    if (!TutorialCompleted()) {
        questDone = false;
        const std::shared_ptr<IFirstRunTutorial> tutorial = core->tutorialManager.lock();
        const int id = tutorial->GetCurrentTutorialQuestID();
        CreateCustomTutorialQuest(id);
        tutorial->SetCurrentTutorialQuestID(id + 1);
        return;
    }
    questDone = false;
    // With a shuffled list this ends because TAPLEVEL is the one kind that can be skipped. At
    // worst it comes last in one round and first in the next, and the entry after that is built.
    for (;;) {
        if (questList.empty() || questIndex >= static_cast<int>(questList.size())) {
            CreateNewQuestList();
        }
        // Drawn before building because goals and the reward level depend on it. The upper bound
        // is exclusive, so the size is 0 or 1, an index into the two-entry variant arrays.
        QuestSize = Random().Range(0, 2);
        const std::string kind = questList[static_cast<std::size_t>(questIndex)];
        if (TryBuildQuestOfKind(kind)) break;
        ++questIndex;
    }
    nextRewardType = Random().Range(0, 100);
    CreateCurrReward(QuestSize);
    RefreshQuestText();
    // A new quest shows as not done, whatever its start.
    RefreshScreenProgress(currQuest ? currQuest->GetBeginValue() : 0, 0.0);
    ++questIndex;
}

bool QuestManager::TryBuildQuestOfKind(const std::string& kind) {
    GameCore& core = *Core();
    const double d = currDifficulty;
    const auto s = static_cast<std::size_t>(QuestSize);
    double begin = 0;
    double goal = 0;
    if (kind == "TAP") {
        begin = core.GetTimesTapped();
        // Goals are absolute totals: at difficulty 0.2 and size 0 the quest asks for 0.2 * 500 =
        // 100 taps, so a player at 1340 taps gets a goal of 1440.
        goal = begin + FloorToInt(d * tapVariants[s]);
    } else if (kind == "GEN") {
        // Must come first: it sets genQuestId, which OwnedOf is given next, and genQuestGoal, the
        // number of further miners.
        CalculateNewGenQuestValues(QuestSize);
        begin = OwnedOf(genQuestId);
        goal = begin + genQuestGoal;
        if (goal == 0) goal = 1;
    } else if (kind == "MINE") {
        // Clears what was mined for an earlier quest, which would otherwise count towards this
        // one. begin and goal stay 0, since CreateCurrQuest works out a new MINE goal itself.
        core.SetMinedInQuest(0);
    } else if (kind == "GIFT") {
        begin = core.GetOpenedGifts();
        const int count = FloorToInt(d * giftVariants[s]);
        // The cap is the large variant whatever the size: size 1 gives 2 gifts at difficulty 0.2,
        // and at difficulty 2 the computed 20 is cut to 10.
        goal = begin + std::min(count, giftVariants[1]);
    } else if (kind == "TAPLEVEL") {
        begin = core.GetTapLevel();
        goal = CalculateNewTapLevelQuestValues(0);
        if (goal == -1) {
            platform::Log::Info("Skipping Tap Quest. Goal not reachable soon.");
            return false;
        }
    }
    CreateCurrQuest(begin, goal, kind, false);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Goal formulas

double QuestManager::MinerBudget(int difficulty) const {
    // At size 100 and difficulty 0.2 the budget equals 20 * 100 * 0.2 = 400 taps plus 100 * 0.2 =
    // 20 seconds of production. The clamp keeps an out-of-range index inside the two-entry array.
    const double size = genQuestDifficulties[static_cast<std::size_t>(std::clamp(difficulty, 0, 1))];
    return (TapCash() * 20 * size + ProductionCash() * size) * currDifficulty;
}

int QuestManager::CalculateNewGenQuestValues(int difficulty) {
    const GameCore* core = Core();
    const GeneratorManager* miners = core != nullptr ? core->GetGeneratorManager() : nullptr;
    if (miners == nullptr || miners->generators().empty()) return genQuestGoal;
    const double budget = MinerBudget(difficulty);
    std::vector<const Generator*> candidates;
    for (const auto& miner : miners->generators()) {
        // Miner 0 is let in even if unowned or too dear, so a player who owns nothing can still
        // get a quest; without it the candidate list could be empty and the draw below would have
        // nothing to pick.
        if (miner->id == 0 || (miner->generatorsOwned > 0 && miner->GetBuyAmountForCash(budget) >= 1)) {
            candidates.push_back(miner.get());
        }
    }
    const Generator& picked = *candidates[static_cast<std::size_t>(Random().Range(0, static_cast<int>(candidates.size())))];
    genQuestId = picked.id;
    genQuestGoal = std::max(picked.GetBuyAmountForCash(budget), 2);
    return genQuestGoal;
}

int QuestManager::CalculateNewTapLevelQuestValues(int difficulty) {
    const int a = FloorToInt(currDifficulty * static_cast<float>(tapLevelVariants[static_cast<std::size_t>(std::clamp(difficulty, 0, 1))]));
    // With the default values a is 0.2 * 500 = 100, so the budget is 2000 taps plus 100 seconds of
    // production. If that buys no level, one doubling is tried before giving up with -1.
    double budget = TapCash() * 20 * a + ProductionCash() * a;
    int levels = TapUpgrades::GetBuyAmountForCash(budget);
    if (levels <= 0) {
        budget *= 2;
        levels = TapUpgrades::GetBuyAmountForCash(budget);
        if (levels <= 0) return -1;
    }
    const GameCore* core = Core();
    // The result is an absolute level, not an increase: 3 affordable levels at tap level 12 give
    // 15.
    return levels + (core != nullptr ? core->GetTapLevel() : 0);
}

std::shared_ptr<MineQuest> QuestManager::CreateMineQuest(int targetQuestSize) {
    const double goal = TapCash() * 15 * mineViarants[static_cast<std::size_t>(std::clamp(targetQuestSize, 0, 1))] * currDifficulty;
    return std::make_shared<MineQuest>(core_, goal);
}

void QuestManager::OnGenQuestMinerUpgraded(int minerId) {
    auto* quest = dynamic_cast<GenQuest*>(currQuest.get());
    if (quest == nullptr || quest->GetGenId() != minerId) return;
    const GameCore* core = Core();
    const GeneratorManager* miners = core != nullptr ? core->GetGeneratorManager() : nullptr;
    const Generator* miner = miners != nullptr ? miners->GetGeneratorById(minerId) : nullptr;
    if (miner == nullptr) return;
    // QuestSize still holds the size drawn for this quest, so the new count comes from the same
    // size of budget. The minimum of 2 keeps the goal above the restart count of one.
    genQuestGoal = std::max(miner->GetBuyAmountForCash(MinerBudget(QuestSize)), 2);
    // The upgrade starts the miner over at one unit: the task counts from there, so it never
    // asks for a negative number of miners.
    currQuest = std::make_shared<GenQuest>(core_, miner->generatorsOwned, genQuestGoal, minerId);
    CheckQuestProgress(false);
    RefreshQuestText();
}

// ---------------------------------------------------------------------------------------------
// Building the quest

void QuestManager::CreateCurrQuest(double begin, double goal, const std::string& type, bool loading) {
    if (type == "TAP") {
        currQuest = std::make_shared<TapQuest>(core_, begin, goal);
    } else if (type == "GEN") {
        currQuest = std::make_shared<GenQuest>(core_, begin, goal, genQuestId);
    } else if (type == "GIFT") {
        currQuest = std::make_shared<GiftQuest>(core_, begin, goal);
    } else if (type == "TAPLEVEL") {
        currQuest = std::make_shared<TapLevelQuest>(core_, begin, goal);
    } else if (type == "MINE") {
        if (!TutorialCompleted()) {
            currQuest = std::make_shared<MineQuest>(core_, kTutorialMineGoal);
        } else if (loading) {
            // A restored quest keeps its saved goal; working it out again from today's income
            // would change what the player was asked to mine.
            currQuest = std::make_shared<MineQuest>(core_, goal);
        } else {
            currQuest = CreateMineQuest(0);
        }
    }
    // An unknown type matches no branch and leaves the previous quest in place; this check keeps
    // the new begin from being shown against that old quest.
    if (currQuest && currQuest->GetQuestType() == type) {
        RefreshScreenProgress(begin, std::nullopt);
    }
    RefreshQuestText();
}

void QuestManager::CreateCustomTutorialQuest(int id) {
    GameCore* core = Core();
    if (core == nullptr) return;
    switch (id) {
        case 1:
            CreateCurrQuest(core->GetTimesTapped(), core->GetTimesTapped() + 60, "TAP", false);
            nextRewardType = kGemsRoll;
            break;
        case 2:
            genQuestId = 0;
            CreateCurrQuest(OwnedOf(0), OwnedOf(0) + 1, "GEN", false);
            nextRewardType = kGemsRoll;
            break;
        case 3:
            core->SetMinedInQuest(0);
            currQuest = std::make_shared<MineQuest>(core_, kScriptedMineGoal);
            nextRewardType = kCashRoll;
            break;
        case 4:
            CreateCurrQuest(core->GetTapLevel(), core->GetTapLevel() + 1, "TAPLEVEL", false);
            nextRewardType = kGemsRoll;
            break;
        case 5:
            CreateCurrQuest(core->GetOpenedGifts(), core->GetOpenedGifts() + 5, "GIFT", false);
            nextRewardType = kGemsRoll;
            break;
        default:
            break;
    }
    CreateCurrReward(QuestSize);
    RefreshQuestText();
    RefreshScreenProgress(core->GetTimesTapped(), 0.0);
}

void QuestManager::RefreshScreenProgress(double begin, std::optional<double> act) {
    IQuestScreen* screen = Screen();
    if (screen == nullptr || !currQuest) return;
    if (currQuest->GetQuestType() == "MINE") {
        screen->RefreshMineQuestProgress(currQuest->GetGoalValue(), currQuest->GetTaskDescription());
    } else {
        screen->RefreshQuestProgress(begin, act.value_or(currQuest->GetActValue()), currQuest->GetGoalValue(),
                                     currQuest->GetTaskDescription());
    }
}

// ---------------------------------------------------------------------------------------------
// Rewards

QuestManager::RewardBand QuestManager::RewardOfRoll(int roll, int size) const {
    // Of 100 rolls, 50 give CASH, 15 each TAP, GEN and FIESTA, and 5 GEMS. Size 0 or 1 becomes
    // level 1 or 2, but CASH is pinned to level 2 until the tutorial is completed and GEMS ignores
    // the size. A roll outside 0..99 gives an empty key, which ShowReward and ReceiveReward take
    // as no reward.
    const int level = size + 1;
    if (roll < 0 || roll >= 100) return {};
    if (roll <= 49) return {"CASH", TutorialCompleted() ? level : kTutorialCashLevel};
    if (roll <= 64) return {"TAP", level};
    if (roll <= 79) return {"GEN", level};
    if (roll <= 94) return {"FIESTA", level};
    return {"GEMS", 0};
}

void QuestManager::ShowReward() {
    const RewardBand band = RewardOfRoll(nextRewardType, QuestSize);
    IQuestScreen* screen = Screen();
    if (band.key.empty() || screen == nullptr) return;
    screen->SetRewardUI(band.key, RewardManager::CalcReward(band.key, band.level), band.level);
}

void QuestManager::CreateCurrReward(int targetQuestSize) {
    QuestSize = targetQuestSize;
    ShowReward();
}

void QuestManager::ReceiveReward() {
    // questDone is neither checked nor cleared here and no new quest is built: the caller decides
    // when to pay and what comes next.
    const RewardBand band = RewardOfRoll(nextRewardType, QuestSize);
    const std::optional<GiftType> kind = band.key.empty() ? std::nullopt : GiftTypeConverter::TryGetGiftType(band.key);
    if (std::unique_ptr<IGift> gift = kind ? GiftTypeConverter::TryCreateWithType(*kind) : nullptr) {
        gift->SetLevel(band.level);
        // A fiesta's count is not set by its level.
        gift->CalcReward();
        gift->GetReward();
        if (band.key == "CASH") ShowReward();
        // Only cash and gems have a line here; a production boost speaks as it starts.
        GameCore* core = Core();
        if (core != nullptr && TutorialCompleted() && (band.key == "CASH" || band.key == "GEMS")) {
            core->ReactToReward(band.key);
        }
    }
    if (AchievementManager::instance != nullptr) {
        AchievementManager::instance->AddToAchievementProgress(AchievementKeys::COMPLETE_QUESTS, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Progress

void QuestManager::CheckQuestProgress(bool isInitialCheck) {
    if (!currQuest) return;
    // questDone works as a latch: later checks skip this block, so a finished quest is passed to
    // the loot box counter once while the flag stays set.
    if (!questDone && currQuest->GetProgress() >= 1.0f) {
        questDone = true;
        // A quest found done at load was counted when it was finished.
        if (!isInitialCheck) QuestLootboxHandler::HandleQuestFinished(*currQuest);
    }
    RefreshScreenProgress(currQuest->GetBeginValue(), std::nullopt);
}

void QuestManager::RefreshQuestText() {
    IQuestScreen* screen = Screen();
    if (screen != nullptr && currQuest) screen->RefreshQuestTexts(*currQuest);
}

// ---------------------------------------------------------------------------------------------
// Restoring

std::optional<std::string> QuestManager::StoredQuestFault(const StoredQuest& stored) const {
    if (std::none_of(kKinds.begin(), kKinds.end(), [&](const char* kind) { return stored.type == kind; })) {
        return "an unknown quest type";
    }
    if (stored.questSize < 0 || stored.questSize > 1) return "a quest size outside 0..1";
    // Has to come before the comparisons below: with NaN both goal <= 0 and goal == begin are
    // false, so a NaN goal would pass them.
    if (!std::isfinite(stored.begin) || !std::isfinite(stored.goal)) return "a goal or start that is not a number";
    if (stored.goal <= 0) return "a goal of 0";
    // A "MINE" quest counts from the game core's mined amount, not from its stored start.
    if (stored.type != "MINE" && stored.goal == stored.begin) return "a goal equal to its start";
    if (stored.type == "GEN") {
        const GameCore* core = Core();
        const GeneratorManager* miners = core != nullptr ? core->GetGeneratorManager() : nullptr;
        const int count = miners != nullptr ? static_cast<int>(miners->generators().size()) : 0;
        if (stored.genQuestId < 0 || stored.genQuestId >= count) return "a miner id outside 0.." + std::to_string(count - 1);
    }
    return std::nullopt;
}
