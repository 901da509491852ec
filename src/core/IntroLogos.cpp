/*
 * Plays the logo sequence, then starts the game if it is ready and switches the logo object off.
 * Start queues the fades and launches two independent timers, one for the game start and one for
 * closing. The static wasShown picks a shorter sequence and its own delays once a first showing
 * has reached its start point.
 */
#include "core/IntroLogos.h"

#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "persistence/PlayFabHandler.h"
#include "platform/Log.h"
#include "util/ColorTool.h"
#include "util/VyTween.h"

engine::EngineStatic<bool> IntroLogos::wasShown{false};
engine::StaticEvent<> IntroLogos::OnHideLogos;

namespace {

constexpr float kFadeSeconds = 0.5f;

// A positive alpha is the level to fade in to; zero selects the fade-out. A missing target is
// skipped.
void Fade(engine::GameObject* target, float alpha, float delay, const std::string& ease) {
    if (target == nullptr) {
        return;
    }
    if (alpha > 0) {
        VyTween::FadeIn(*target, kFadeSeconds, delay, ease, alpha, false);
    } else {
        VyTween::FadeOut(*target, kFadeSeconds, delay, ease, alpha, false);
    }
}

// Active but invisible, so the later fade-in starts from nothing.
void ShowTransparent(engine::GameObject* logo) {
    if (logo == nullptr) {
        return;
    }
    logo->SetActive(true);
    ColorTool::SetAlpha(*logo, 0.0f);
}

}  // namespace

void IntroLogos::Start() {
    if (fader != nullptr) {
        fader->SetActive(true);
    }
    ShowTransparent(logoHarrowlux);
    ShowTransparent(logoDunmarsh);

    OnHideLogos.Invoke();
    // A later logo screen (after a reload) reaches only listeners that subscribed anew.
    OnHideLogos.RemoveAllListeners();

    // Read once, so the fades and both delays follow the same choice even though StartPoint sets
    // the flag later.
    const bool repeat = wasShown;
    if (repeat) {
        PlayRepeatShowing();
    } else {
        PlayFirstShowing();
    }
    StartCoroutine(StartPoint(repeat ? repeatStartPoint : firstStartPoint));
    StartCoroutine(CloseAfter(repeat ? repeatClose : firstClose));
}

// Each fade lasts half a second: the first logo leaves from 2.0 to 2.5, just as the second begins
// to appear.
void IntroLogos::PlayFirstShowing() {
    Fade(logoHarrowlux, 1.0f, 0.25f, VyTween::EaseType_easeOutQuad);
    Fade(logoHarrowlux, 0.0f, 2.0f, VyTween::EaseType_easeInQuad);
    Fade(logoDunmarsh, 1.0f, 2.5f, VyTween::EaseType_easeOutQuad);
    Fade(logoDunmarsh, 0.0f, 4.5f, VyTween::EaseType_easeInQuad);
    Fade(&gameObject(), 0.0f, 5.0f, VyTween::EaseType_linear);
}

void IntroLogos::PlayRepeatShowing() { Fade(&gameObject(), 0.0f, 0.2f, VyTween::EaseType_linear); }

engine::Coroutine IntroLogos::StartPoint(float delay) {
    co_await engine::WaitForSeconds(delay);
    wasShown = true;
    GameCore* core = GameCore::instance;
    if (core == nullptr) {
        co_return;
    }
    if (!core->gameInitialized) {
        platform::Log::Info("loading not done. Showing splash screen.");
        // The game core starts the game itself as soon as its initialisation ends.
        if (PlayFabHandler::instance != nullptr) {
            PlayFabHandler::instance->ShowSplash(true);
        }
        co_return;
    }
    // The game may already be running by now, and this check keeps it from being started twice.
    if (!core->gameStarted) {
        platform::Log::Info("starting game from logo screen");
        core->StartGame();
    }
}

engine::Coroutine IntroLogos::CloseAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    gameObject().SetActive(false);
}
