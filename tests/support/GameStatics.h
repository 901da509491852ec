#pragma once

#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyTime.h"
#include "rewards/MessageManager.h"
#include "ui/TutorialManager.h"

namespace testing_support {

// Puts the game's process-wide state back as a fresh process has it, so that a test can play
// the real scene from its start (and play it again).
inline void ResetGameStatics() {
    GameCore::reloadScene = false;
    GameCore::OnGameAwake.RemoveAllListeners();
    GameCore::OnGameStarted.RemoveAllListeners();
    IntroLogos::wasShown = false;
    IntroLogos::OnHideLogos.RemoveAllListeners();
    TutorialManager::tutorialCompleted = true;
    MessageManager::Init();
    VyTime::ResetState();
    PlayFabHandler::instance = nullptr;
}

}  // namespace testing_support
