/*
 * Ties type names used in scene data to the framework's components, to readers that fill their
 * public fields and to the button handlers that can be called by name. RegisterNorvaneComponents
 * is the entry point and passes one registry through the consent and ad groups. Each reader gets a
 * component that already carries its defaults and overwrites what the properties supply. The
 * quoted names are the link to the scene data, so renaming a C++ member leaves them as they are,
 * while changing a string breaks the scenes that use it.
 */
#include "norvane/NorvaneComponents.h"

#include "engine/scene/SceneData.h"
#include "norvane/AdVideoOverlay.h"
#include "norvane/AdjustHelper.h"
#include "norvane/ConsentPopup.h"
#include "norvane/FirebaseInitializer.h"
#include "norvane/IronSourceHelper.h"
#include "norvane/NvkConfiguration.h"
#include "norvane/PrivacyConsentHandler.h"

namespace Norvane {
namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;

// Each switch falls back to its own current value when the property yields none, so a scene that
// lists only "Ads" leaves Leaderboards at true and CloudSave at false, as the class declares them.
void ReadConfiguration(NvkConfiguration& nvk, const Properties& p) {
    nvk.CloudSave = p.Bool("CloudSave").value_or(nvk.CloudSave);
    nvk.Achievements = p.Bool("Achievements").value_or(nvk.Achievements);
    nvk.Leaderboards = p.Bool("Leaderboards").value_or(nvk.Leaderboards);
    nvk.Ads = p.Bool("Ads").value_or(nvk.Ads);
    nvk.Sharing = p.Bool("Sharing").value_or(nvk.Sharing);
    nvk.Notifications = p.Bool("Notifications").value_or(nvk.Notifications);
    nvk.Analytics = p.Bool("Analytics").value_or(nvk.Analytics);
    nvk.isAmazon = p.Bool("isAmazon").value_or(nvk.isAmazon);
    // The number found for the name is cast straight to ServiceProvider, so the order of this list
    // has to agree with the order of that enum; a new provider must be added at the same position
    // in both.
    if (const std::optional<int> provider = p.Enum("serviceProvider", {"EngineAnalytics", "GameAnalytics", "Adjust", "Debug"})) {
        nvk.analyticsConfiguration.serviceProvider = static_cast<Analytics::AnalyticsProvider::ServiceProvider>(*provider);
    }
}

void RegisterConsent(ComponentRegistry& registry) {
    registry.Register<PrivacyConsentHandler>("PrivacyConsentHandler", [](PrivacyConsentHandler& handler, const Properties& p) {
        handler.showConsentPopupAutomatically =
            p.Bool("showConsentPopupAutomatically").value_or(handler.showConsentPopupAutomatically);
        // Without the property the reference stays unset, and PrivacyConsentHandler::Popup later
        // searches the scene for a ConsentPopup instead.
        if (p.Has("consentPopup")) handler.consentPopup = p.ComponentRef<ConsentPopup>("consentPopup");
    });
    registry.Register<ConsentPopup>("ConsentPopup", [](ConsentPopup& popup, const Properties& p) {
        ReadObject(p, "fader", popup.fader);
        ReadObject(p, "holder", popup.holder);
        ReadObject(p, "closeButton", popup.closeButton);
        ReadObject(p, "contentHolder1", popup.contentHolder1);
        ReadObject(p, "contentHolder2", popup.contentHolder2);
    });
    // Handlers are looked up under the component's type name, so this must be the same text that
    // the Register call above uses.
    const std::string type = "ConsentPopup";
    registry.RegisterHandler<ConsentPopup>(type, "YesButtonPressed", [](ConsentPopup& c) { c.YesButtonPressed(); });
    registry.RegisterHandler<ConsentPopup>(type, "NoButtonPressed", [](ConsentPopup& c) { c.NoButtonPressed(); });
    registry.RegisterHandler<ConsentPopup>(type, "AgreeButtonPressed", [](ConsentPopup& c) { c.AgreeButtonPressed(); });
    registry.RegisterHandler<ConsentPopup>(type, "BackButtonPressed", [](ConsentPopup& c) { c.BackButtonPressed(); });
    registry.RegisterHandler<ConsentPopup>(type, "PrivacyPolicyURLButtonPressed",
                                           [](ConsentPopup& c) { c.PrivacyPolicyURLButtonPressed(); });
    registry.RegisterHandler<ConsentPopup>(type, "CloseButtonPressed", [](ConsentPopup& c) { c.CloseButtonPressed(); });
}

// The two helpers are registered without a reader because they take nothing from the scene's
// properties; the overlay needs one for its objects and its optional countdown text.
void RegisterAds(ComponentRegistry& registry) {
    registry.Register<IronSourceHelper>("IronSourceHelper");
    registry.Register<FBAdsHelper>("FBAdsHelper");
    registry.Register<AdVideoOverlay>("AdVideoOverlay", [](AdVideoOverlay& overlay, const Properties& p) {
        ReadObject(p, "content", overlay.content);
        ReadObject(p, "closeButton", overlay.closeButton);
        if (p.Has("countdownText")) overlay.countdownText = p.ComponentRef<engine::ui::Text>("countdownText");
    });
    registry.RegisterHandler<AdVideoOverlay>("AdVideoOverlay", "CloseButtonPressed",
                                             [](AdVideoOverlay& o) { o.CloseButtonPressed(); });
}

}  // namespace

void RegisterNorvaneComponents(ComponentRegistry& registry) {
    registry.Register<NvkConfiguration>("NvkConfiguration", ReadConfiguration);
    registry.Register<FirebaseInitializer>("FirebaseInitializer");
    registry.Register<AdjustHelper>("AdjustHelper");
    registry.Register<EngineScriptUpdater>("EngineScriptUpdater");
    RegisterConsent(registry);
    RegisterAds(registry);
}

}  // namespace Norvane
