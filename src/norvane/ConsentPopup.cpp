/*
 * Runs a consent question over two content holders and passes the answer on. Show resets the popup
 * to the first page; the no and back buttons only flip pages, while yes and agree both end in
 * Decide, which stores a state, reports it and hides the popup. The isInitialCall flag, set by
 * Show, carries the kind of call over to that report.
 */
#include "norvane/ConsentPopup.h"

#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "norvane/NvkDeployment.h"
#include "norvane/PrivacyConsentHandler.h"
#include "platform/Log.h"
#include "platform/UrlOpener.h"
#include "util/AudioIDs.h"

namespace {

// A reference that yields no object is skipped, so a missing part does not stop the popup.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void ConsentPopup::Show(bool enableCloseButton) {
    SetActive(closeButton, enableCloseButton);
    // No close button means this is the initial call: Show(false) later makes Decide call
    // ConsentReceived(false).
    isInitialCall = !enableCloseButton;
    SetActive(contentHolder1, true);
    SetActive(contentHolder2, false);
    StandardPopup::Show();
}

bool ConsentPopup::OnSecondPage() const {
    const engine::GameObject* second = contentHolder2.Get();
    return second != nullptr && second->ActiveSelf();
}

void ConsentPopup::Decide(UserConsentStates state) {
    engine::Audio::Play(AudioIDs::click);
    PrivacyConsentHandler* handler = PrivacyConsentHandler::Instance();
    if (handler == nullptr) {
        platform::Log::Warning("Consent answered without a consent handler; nothing is stored");
        Hide();
        return;
    }
    // The state is saved before it is reported, so the stored answer is already up to date when
    // ConsentReceived runs.
    handler->SaveUserConsentState(state);
    handler->ConsentReceived(!isInitialCall);
    Hide();
}

void ConsentPopup::YesButtonPressed() { Decide(UserConsentStates::ConsentGivenYes); }

void ConsentPopup::AgreeButtonPressed() { Decide(UserConsentStates::ConsentGivenNo); }

void ConsentPopup::NoButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    SetActive(contentHolder1, false);
    SetActive(contentHolder2, true);
}

void ConsentPopup::BackButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    SetActive(contentHolder2, false);
    SetActive(contentHolder1, true);
}

void ConsentPopup::PrivacyPolicyURLButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    const std::string& url = Norvane::NvkDeployment::Current().privacyPolicyUrl;
    // An empty address ends the test early: the opener is not called and only the warning is
    // logged.
    if (url.empty() || !platform::UrlOpener().Open(url)) platform::Log::Warning("The privacy page could not be opened");
}

void ConsentPopup::CloseButtonPressed() { OnCloseButtonPressed(); }

void ConsentPopup::LateUpdate() {
    const engine::GameObject* close = closeButton.Get();
    if (close != nullptr && close->ActiveSelf() && engine::Input::BackKeyHeld()) OnCloseButtonPressed();
}
