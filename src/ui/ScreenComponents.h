#pragma once

class StandardPopup;

namespace engine::scene {
class ComponentRegistry;
class Properties;
}  // namespace engine::scene

// A popup's shared scene fields: its "fader" and "holder".
void ReadPopup(StandardPopup& popup, const engine::scene::Properties& p);

// Registers the game's screen components with the scene-data registry: the hub, the home screen
// and top bar, the coin, the navigation bar and the popups, then the miners and Crypto screens'.
void RegisterScreenComponents(engine::scene::ComponentRegistry& registry);

// The miners, Crypto and boost screens' components (MinersScreenComponents.cpp).
void RegisterMinersScreenComponents(engine::scene::ComponentRegistry& registry);

// The world on the home screen, its item popups, the new-game choice and the welcome-back popup
// (WorldComponents.cpp).
void RegisterWorldComponents(engine::scene::ComponentRegistry& registry);
// The quest popup, the home quest strip, the reward panel and the home message bar
// (QuestScreenComponents.cpp).
void RegisterQuestScreenComponents(engine::scene::ComponentRegistry& registry);

// The hype screen, the reset popups, the player level bar and the Fame tab
// (HypeScreenComponents.cpp).
void RegisterHypeScreenComponents(engine::scene::ComponentRegistry& registry);

// The achievements list, its tiles and the unlock banner (AchievementScreenComponents.cpp).
void RegisterAchievementScreenComponents(engine::scene::ComponentRegistry& registry);

// The account, save-conflict and leaderboard screens' components (AccountScreenComponents.cpp).
void RegisterAccountScreenComponents(engine::scene::ComponentRegistry& registry);
// The vehicle perk offer, the vehicle cards and popup, the reskill and the miner-drop icons
// (VehicleScreenComponents.cpp).
void RegisterVehicleScreenComponents(engine::scene::ComponentRegistry& registry);
// The tutorial speaker, the avatar and its picker, the settings and notifications popups
// (TutorialScreenComponents.cpp).
void RegisterTutorialScreenComponents(engine::scene::ComponentRegistry& registry);
// The prize wheel, the chat offer and the login calendar (PrizeScreenComponents.cpp).
void RegisterPrizeScreenComponents(engine::scene::ComponentRegistry& registry);
