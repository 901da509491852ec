#include "dev/DebugMenu.h"

#include <string>

#include "core/GameCore.h"
#include "dev/AutoPlayAI.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "persistence/BackendGameLink.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "util/AudioIDs.h"

void DebugMenu::Show() {
    gameObject().SetActive(true);
    const AutoPlayAI* bot = autoPlayAI.Get();
    SetButtonText(bot != nullptr && bot->isRunning ? StopText : StartText);
    if (engine::ui::Text* log = logText.Get()) {
        // The game's font has no tab glyph; the stored log keeps its tabs for the developer's tools.
        std::string text = platform::PlayerPrefs::GetString(AutoPlayAI::LogKey);
        for (std::size_t at = text.find('\t'); at != std::string::npos; at = text.find('\t', at)) {
            text.replace(at, 1, "  ");
        }
        log->SetText(std::move(text));
    }
}

void DebugMenu::Hide() { gameObject().SetActive(false); }

void DebugMenu::AutoplayButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    AutoPlayAI* bot = autoPlayAI.Get();
    if (bot == nullptr) {
        return;
    }
    if (bot->isRunning) {
        bot->StopBot();
        SetButtonText(StartText);
        return;
    }
    bot->StartBot();
    SetButtonText(StopText);
    Hide();
}

// The wipe happens at the next start (the game core reads the flag before anything loads),
// so that nothing of this run's memory can be saved over the empty store.
void DebugMenu::ResetGameButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    platform::PlayerPrefs::SetInt(GameCore::DeleteAllAtStartKey, 1);
    platform::PlayerPrefs::Save();
    if (const auto& quit = BackendGameLink::Current().quitApplication) {
        quit();
        return;
    }
    platform::Log::Warning("DebugMenu: nothing here can end the application");
}

// The menu closes first, so the street it covers is seen while the fiesta's vehicles pass.
void DebugMenu::GiftFiestaButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide();
    if (GameCore::instance == nullptr) {
        platform::Log::Warning("DebugMenu: no game runs to hold a gift fiesta");
        return;
    }
    GameCore::instance->StartGiftFiesta(FiestaVehicles, FiestaLevel);
}

void DebugMenu::SetButtonText(const char* text) const {
    if (engine::ui::Text* label = autoplayButtonText.Get()) {
        label->SetText(text);
    }
}

void DebugMenuKey::Update() {
    DebugMenu* menu = debugMenu.Get();
    if (menu == nullptr || !engine::Input::FunctionKeyPressed(FunctionKey)) {
        return;
    }
    if (menu->gameObject().ActiveSelf()) {
        menu->Hide();
    } else {
        menu->Show();
    }
}
