/*
 * Turns live game counters into the progress and texts of each quest kind. The quests keep no
 * counts of their own: every call reads the core afresh, and a core that is gone reads as 0. Task
 * texts state the job as it was set, while most descriptions state what is left, so those change
 * as the player advances. Progress goes through Share(), which sees only a count and a goal; each
 * kind decides what to pass.
 */
#include "rewards/QuestKinds.h"

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/LargeNumberConverter.h"
#include "core/UnitNameUtil.h"
#include "platform/TextFormat.h"

namespace {

std::string Plain(double value) { return platform::TextFormat::RoundTrip(value); }

// "Tap 5 times." / "Tap 1 vehicle."
std::string Counted(const std::string& verb, double count, const char* unit, const char* units) {
    return verb + " " + Plain(count) + " " + UnitNameUtil::ChooseUnit(unit, units, count) + ".";
}

}  // namespace

float QuestBase::Share(double count, double goal) {
    // Written as a negation so that a NaN goal also counts as done. The result is not capped: 12
    // of 10 gives 1.2.
    if (!(goal > 0)) return 1.0f;
    return static_cast<float>(count) / static_cast<float>(goal);
}

// ---------------------------------------------------------------------------------------------

double TapQuest::GetActValue() const { return Core() != nullptr ? Core()->GetTimesTapped() : 0; }

// Lifetime taps run on between quests, so the start is taken off both sides: begin 100, goal 150
// and 120 taps now give 20 / 50 = 0.4.
float TapQuest::GetProgress() const { return Share(GetActValue() - beginValue, goalValue - beginValue); }

std::string TapQuest::GetTaskText() const { return Counted("Tap", goalValue - beginValue, "time", "times"); }

// Counts down: in that same case the task stays "Tap 50 times." while this reads "Tap 30 times."
std::string TapQuest::GetTaskDescription() const { return Counted("Tap", goalValue - GetActValue(), "time", "times"); }

// ---------------------------------------------------------------------------------------------

const Generator* GenQuest::Miner() const {
    const GameCore* core = Core();
    const GeneratorManager* miners = core != nullptr ? core->GetGeneratorManager() : nullptr;
    return miners != nullptr ? miners->GetGeneratorById(genId) : nullptr;
}

std::string GenQuest::MinerName() const {
    const Generator* miner = Miner();
    return miner != nullptr ? miner->name : "";
}

double GenQuest::GetActValue() const {
    const Generator* miner = Miner();
    return miner != nullptr ? miner->generatorsOwned : 0;
}

// Measured against the full count owned, not the purchases since the start: begin 10, goal 25 and
// 15 owned give 0.6, while the description asks for 10 more.
float GenQuest::GetProgress() const { return Share(GetActValue(), goalValue); }

std::string GenQuest::GetTaskText() const { return "Buy " + Plain(goalValue - beginValue) + " " + MinerName() + "."; }

std::string GenQuest::GetTaskDescription() const { return "Buy " + Plain(goalValue - GetActValue()) + " " + MinerName(); }

// ---------------------------------------------------------------------------------------------

MineQuest::MineQuest(engine::Ref<GameCore> core, double goal) : QuestBase(std::move(core), 0, goal) {
    // Set in the body because Mined() reads the core reference, which the base must hold first.
    beginValue = Mined();
}

double MineQuest::Mined() const { return Core() != nullptr ? Core()->GetMinedInQuest() : 0; }

// Uses Mined() because GetActValue() is a fixed -1 for this kind. With a goal of 1000 and 250
// earned this is 0.25, and the description shows the 750 left.
float MineQuest::GetProgress() const { return Share(Mined(), goalValue); }

std::string MineQuest::GetTaskText() const {
    return "Earn $" + LargeNumberConverter::GetValueAndName(goalValue) + " by tapping.";
}

std::string MineQuest::GetTaskDescription() const {
    return "Tap: $" + LargeNumberConverter::GetValueAndName(goalValue - Mined());
}

// ---------------------------------------------------------------------------------------------

double GiftQuest::GetActValue() const { return Core() != nullptr ? Core()->GetOpenedGifts() : 0; }

float GiftQuest::GetProgress() const { return Share(GetActValue(), goalValue); }

std::string GiftQuest::GetTaskText() const { return Counted("Tap", goalValue - beginValue, "vehicle", "vehicles"); }

// With a goal of 12 and 11 gifts opened this reads "Tap 1 vehicle."
std::string GiftQuest::GetTaskDescription() const {
    return Counted("Tap", goalValue - GetActValue(), "vehicle", "vehicles");
}

// ---------------------------------------------------------------------------------------------

double TapLevelQuest::GetActValue() const { return Core() != nullptr ? Core()->GetTapLevel() : 0; }

// Counts from level 0, so a quest for level 10 begun at level 5 opens half full.
float TapLevelQuest::GetProgress() const { return Share(GetActValue(), goalValue); }

std::string TapLevelQuest::GetTaskText() const { return "Upgrade your tap to level " + Plain(goalValue) + "."; }
