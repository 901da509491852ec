#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "persistence/SaveGameManager.h"
#include "rewards/Achievement.h"

// The game's 76 achievements: built and loaded from the store at creation, fed by id from the
// rest of the game, claimed from the achievements tab. The game core adds it to its own object
// when the game starts; it registers itself as instance when it wakes. Reports for an id
// outside the table are ignored.
class AchievementManager : public engine::ComponentOf<AchievementManager> {
public:
    static engine::Ref<AchievementManager> instance;

    AchievementManager();
    ~AchievementManager() override;
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    // Builds the table in its fixed order and loads each achievement's saved state.
    void InitAchievements();
    Achievement* GetAchievement(const std::string& id);
    void SetAchievementProgress(const std::string& id, double progress, bool isInitialization);
    void AddToAchievementProgress(const std::string& id, double amount);
    // Pays the first open level's gems, marks it paid and saves; an achievement without an open
    // reward (or an unknown id) pays nothing, so a repeated press cannot pay twice.
    void ReceiveReward(const std::string& id);
    // Shows the unlock banner once per level while the application runs; during the load it
    // only notes the levels that were already open.
    void CheckForCompletionBanner(Achievement& achievement, bool isInitialization);

    // The table as the store holds it (levels clamped, progress read), without the banner
    // bookkeeping of a running manager; also what the cloud copy carries before one exists.
    static std::vector<Achievement> LoadStoredTable();

    // Every achievement in the table's order (the order the save and the cloud copy write).
    const std::vector<Achievement>& GetAchievementDict() const { return achievements_; }
    // The achievements whose stored form differs from what the last call handed out (all of
    // them on the first call), so that a save writes only those: the store holds the rest.
    std::map<std::string, SavedAchievement> TakeChangedForSave();

    // The stars reached over all achievements.
    int CountStars();

    std::set<std::string> shownAchievements;

protected:
    void Awake() override { instance = this; }

private:

    std::vector<Achievement> achievements_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::optional<SavedAchievement>> handedOut_;
};
