#include "rewards/QuestManager.h"

void QuestManager::CreateCurrQuest(double begin, double goal, const std::string& type, bool /*loading*/) {
    currQuest = std::make_shared<StoredQuest>(type, begin, goal);
    questDone = false;
}

void QuestManager::CheckQuestProgress(bool /*isInitialCheck*/) { ++progressChecks; }
