/*
 * Start hooks and button handlers for developer scenes. One component switches its own object off,
 * another sets the engine's target frame rate, and the button handlers here each write one line to
 * the log and change no game state. The components share nothing and need no order among
 * themselves.
 */
#include "dev/DeveloperElements.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/Log.h"

// Start runs once in a component's life, so an object that is switched on again later stays on.
void DebugElement::Start() { gameObject().SetActive(false); }

void TestScene::Start() { engine::Time::SetTargetFrameRate(FrameRate); }

void InputManager::OnRandomEventButtonClick() { platform::Log::Info("ToDo: Implement Random Event"); }
void InputManager::OnRandomOfferClick() { platform::Log::Info("ToDo: Implement Random Offer"); }
void InputManager::OnShopButtonClick() { platform::Log::Info("ToDo: Implement Shop"); }
void InputManager::OnPrestigeButtonClick() { platform::Log::Info("ToDo: Implement Prestige"); }
void InputManager::OnUpgradeTapButtonClick() { platform::Log::Info("ToDo: Implement UpgradeTap"); }
void InputManager::OnGeneratorsButtonClick() { platform::Log::Info("ToDo: Implement Generators"); }
void InputManager::OnOptionsButtonClick() { platform::Log::Info("ToDo: Implement Options"); }
void InputManager::OnGemShopButtonClick() { platform::Log::Info("ToDo: Implement Gem Shop"); }
void InputManager::OnBoostShopButtonClick() { platform::Log::Info("ToDo: Implement Boost Shop"); }
void InputManager::OnQuestButtonClick() { platform::Log::Info("ToDo: Implement Quests"); }
