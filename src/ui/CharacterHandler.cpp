/*
 * Links the reaction rules to the scene. Calls for a comment go to one CharacterReactions object,
 * built at first use; that object gets this component as its bubble, so approved lines come back
 * through SwitchOn and ShowText to the avatar. Update drives the same object on each frame.
 */
#include "ui/CharacterHandler.h"

#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "persistence/VyTime.h"
#include "shop/ShopUi.h"
#include "ui/AchievementsUI.h"
#include "ui/Character.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/TapUpgradeUIManager.h"
#include "ui/TutorialManager.h"

namespace {

bool Up(const engine::Component* screen) { return screen != nullptr && screen->gameObject().ActiveInHierarchy(); }
bool Up(const engine::GameObject* screen) { return screen != nullptr && screen->ActiveInHierarchy(); }

}  // namespace

CharacterReactions& CharacterHandler::Reactions() {
    // The copy constructor leaves reactions_ out, so a copied handler builds its own rules around
    // itself instead of sharing ones tied to the source.
    if (!reactions_) {
        reactions_.emplace(VyTime::Clock(), engine::Random::Source(), *this,
                           CharacterReactions::Hooks{[] { return static_cast<bool>(TutorialManager::tutorialCompleted); },
                                                     [] { return IsGameplayVisible(); }});
    }
    return *reactions_;
}

CharacterHandler* CharacterHandler::Current() { return engine::SceneManager::FindObjectOfType<CharacterHandler>(); }

bool CharacterHandler::IsGameplayVisible() {
    const GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    // Without a hub there is no screen to cover the home view, so it counts as visible.
    if (hub == nullptr) return true;
    return !Up(hub->genUI) && !Up(hub->tapUI) && !Up(hub->presUI) && !Up(hub->achUI.Get()) && !Up(hub->shopUI);
}

void CharacterHandler::Update() { Reactions().Update(); }

void CharacterHandler::ShowFirstGeneratorReaction(int generatorId) {
    const GameCore* core = GameCore::instance;
    const GeneratorManager* generators = core != nullptr ? core->GetGeneratorManager() : nullptr;
    // Valid ids run from 0 to Count - 1; others end here, before the name lookup.
    if (generators == nullptr || generatorId < 0 || generatorId >= GeneratorNames::Count) return;
    ShowTextBubble(generators->generatorNames.GetName(generatorId).playerReaction);
}

void CharacterHandler::ShowCryptoUnlockReaction(int coinLevel) { ShowTextBubble(CryptoManager::GetCryptoTagline(coinLevel)); }

void CharacterHandler::SwitchOn() {
    if (character) character->SwitchOn();
}

void CharacterHandler::ShowText(const std::string& text, float delay, CharacterEmote emote) {
    if (character) character->ShowText(text, delay, emote);
}
