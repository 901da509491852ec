/*
 * Runs the privacy consent flow: it finds out whether the player must be asked, shows or defers
 * the popup, and passes the result to the ad and attribution services. StartHandler begins it, or
 * Update does once the internet is reachable. CheckConsent either uses a stored answer or requests
 * the location, whose reply ends in AskForConsent or ConsentReceived. The saved consent state is
 * what the steps share, so it is saved before ConsentReceived, which reads it back.
 */
#include "norvane/PrivacyConsentHandler.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "norvane/AdManager.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/ConsentPopup.h"
#include "norvane/CurrentPlatform.h"
#include "persistence/IpStackAPI.h"
#include "persistence/VyNetwork.h"
#include "platform/Log.h"

engine::EngineStatic<engine::Ref<PrivacyConsentHandler>> PrivacyConsentHandler::instance_;

// Falls back to a scene search when nothing is registered and remembers the find, so a handler can
// be registered before its own StartHandler runs. Returns null if the scene has none.
PrivacyConsentHandler* PrivacyConsentHandler::Instance() {
    if (PrivacyConsentHandler* registered = instance_.Get().Get()) return registered;
    PrivacyConsentHandler* found = engine::SceneManager::FindObjectOfType<PrivacyConsentHandler>();
    if (found != nullptr) instance_ = engine::Ref<PrivacyConsentHandler>(found);
    return found;
}

void PrivacyConsentHandler::StartHandler() {
    PrivacyConsentHandler* registered = instance_.Get().Get();
    if (registered == nullptr) {
        instance_ = engine::Ref<PrivacyConsentHandler>(this);
    } else if (registered != this) {
        // A second handler, for instance from a reloaded scene, removes its whole game object and
        // returns before it can start another consent check. Its handlerStarted isn't set here, so
        // its Update stays idle too.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (ConsentPopup* popup = Popup()) popup->Hide();
    if (VyNetwork::InternetReachable) {
        CheckConsent();
    } else {
        waitForInternetConnection = true;
    }
    handlerStarted = true;
}

// Clearing the flag before the check makes the delayed start happen once, not on each frame with a
// connection.
void PrivacyConsentHandler::Update() {
    if (!waitForInternetConnection || !handlerStarted || !VyNetwork::InternetReachable) return;
    waitForInternetConnection = false;
    CheckConsent();
}

void PrivacyConsentHandler::SaveUserConsentState(UserConsentStates state) {
    UserConsentState::Save(state);
    // Any state but NotAsked cancels a popup that was waiting to be shown.
    if (state != UserConsentStates::NotAsked) willShowConsentPopup = false;
}

void PrivacyConsentHandler::CheckConsent() {
    // An unknown country is looked up again just like a first start; the other stored states are
    // settled and need no request.
    const UserConsentStates stored = GetSavedUserConsentState();
    if (stored == UserConsentStates::NotAsked || stored == UserConsentStates::UnknownCountry) {
        // The reply can arrive after this object is gone, so the callback holds a Ref and checks
        // it instead of capturing this.
        const engine::Ref<PrivacyConsentHandler> self(this);
        IpStack::IpStackAPI::GetIpStackInfoAsync([self](const IpStack::IpStackResponse& reply) {
            if (PrivacyConsentHandler* handler = self.Get()) handler->OnLocationReply(reply);
        });
        return;
    }
    userWithinEU = stored != UserConsentStates::NotNeeded;
    ConsentReceived(false);
}

void PrivacyConsentHandler::OnLocationReply(const IpStack::IpStackResponse& reply) {
    if (reply.IsError) {
        LocationUnknown();
        return;
    }
    // A reply without an error may still lack a location; it is passed on as null and treated as
    // unknown.
    RequestFinished(reply.location ? &*reply.location : nullptr);
}

void PrivacyConsentHandler::RequestFinished(const IpStack::IpStackLocation* location) {
    if (location == nullptr) {
        LocationUnknown();
        return;
    }
    if (location->is_eu) {
        // A location outside the EU settles the matter only while userWithinEU is false. If it was
        // already set, the player is asked despite this reply.
        userWithinEU = true;
    } else if (!userWithinEU) {
        SaveUserConsentState(UserConsentStates::NotNeeded);
        ConsentReceived(false);
        return;
    }
    AskForConsent();
}

// A player whose location is unknown may be in the EU: asked like one, never taken to have
// agreed. The state makes the next start check again.
void PrivacyConsentHandler::LocationUnknown() {
    // Saving has to come before asking: it clears willShowConsentPopup, which AskForConsent may
    // set again. In the reverse order a deferred popup would be forgotten.
    SaveUserConsentState(UserConsentStates::UnknownCountry);
    userWithinEU = true;
    AskForConsent();
}

void PrivacyConsentHandler::AskForConsent() {
    if (showConsentPopupAutomatically) {
        ShowConsentPopup();
    } else {
        willShowConsentPopup = true;
    }
}

ConsentPopup* PrivacyConsentHandler::Popup() {
    if (consentPopup.Get() == nullptr) {
        if (ConsentPopup* found = engine::SceneManager::FindObjectOfType<ConsentPopup>()) {
            consentPopup = engine::Ref<ConsentPopup>(found);
        }
    }
    return consentPopup.Get();
}

void PrivacyConsentHandler::ShowConsentPopup() {
    ConsentPopup* popup = Popup();
    if (popup == nullptr) {
        platform::Log::Warning("The scene has no consent popup to show");
        return;
    }
    // The popup is told whether any state has been stored, which includes UnknownCountry, not only
    // a yes or no from the player.
    popup->Show(GetSavedUserConsentState() != UserConsentStates::NotAsked);
}

// Works in either order with the location check: if the question is already waiting it is shown
// now, otherwise the flag lets AskForConsent show it as soon as it is needed.
void PrivacyConsentHandler::ShowConsentPopupWhenAvailable() {
    if (willShowConsentPopup) {
        ShowConsentPopup();
    } else {
        showConsentPopupAutomatically = true;
    }
}

// Reads the saved state rather than taking it as an argument. With ConsentGivenNo and
// consentUpdated true, given is false, the ads are told so except on Fire OS, and a deletion
// request goes out. With UnknownCountry the ads get false too, but nothing is sent.
void PrivacyConsentHandler::ConsentReceived(bool consentUpdated) {
    const UserConsentStates state = GetSavedUserConsentState();
    const bool fireOs = Norvane::CurrentPlatform::Platform() == Norvane::CurrentPlatform::FIREOS;
    Norvane::Ads::AdManager& ads = Norvane::Ads::AdManager::instance.Get();
    const bool given = state == UserConsentStates::NotNeeded || state == UserConsentStates::ConsentGivenYes;
    if (!fireOs) ads.SetConsent(given);
    if (given) {
        gameAnalyticsInitialized = true;
        if (consentUpdated) SendConsentChange(false);
    } else if (consentUpdated && state == UserConsentStates::ConsentGivenNo) {
        SendConsentChange(true);
    }
    // The networks start once per handler, even when consent is refused, and after SetConsent
    // above, so they start with the choice already passed on. Later calls only update the consent.
    if (adNetworkInitialized) return;
    adNetworkInitialized = true;
    ads.InitAdNetworks();
}

// Straight to the attribution service: these two are the consent flow's own, sent also while
// the player declines (the deletion request is what a declining player asks for).
void PrivacyConsentHandler::SendConsentChange(bool deleteUser) {
    using Norvane::Analytics::AnalyticsHandlerAdjust;
    const std::string& token = deleteUser ? AnalyticsHandlerAdjust::DELETE_USER.Token()
                                          : AnalyticsHandlerAdjust::APP_INSTALL.Token();
    AnalyticsHandlerAdjust::SendToService(token, deleteUser);
}
