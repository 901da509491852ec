/*
 * Follows the privacy consent flow from the location check to the start of the ad networks. A
 * location reply, handed over directly or fetched by StartHandler, makes PrivacyConsentHandler
 * either settle consent itself or open the popup, whose buttons store the answer and pass it on.
 * The stored preference links the steps: it decides whether the player is asked, whether the popup
 * can be closed and whether an answer counts as a change. Tests observe that preference, the
 * popup, the calls reaching the ad service and the attribution events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "norvane/AdManager.h"
#include "norvane/ConsentPopup.h"
#include "norvane/CurrentPlatform.h"
#include "norvane/IAdMediationService.h"
#include "norvane/PrivacyConsentHandler.h"
#include "persistence/IpStackAPI.h"
#include "persistence/VyNetwork.h"
#include "platform/AnalyticsSink.h"
#include "platform/DeviceInfo.h"
#include "platform/PlayerPrefs.h"
#include "support/FakeHttpClient.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"

namespace {

// Records what the ad-mediation service is handed; never has a video.
class RecordingAdService : public Norvane::Ads::IAdMediationService {
public:
    // Only the key is recorded, in the same list as the consent calls, so tests can check that
    // consent is set before the networks start.
    void Init(const std::string& appKey, const std::vector<std::string>&) override { calls.push_back("init " + appKey); }
    void SetUserId(const std::string& id) override { calls.push_back("user " + id); }
    void SetConsent(bool consent) override { calls.push_back(consent ? "consent true" : "consent false"); }
    void OnApplicationPause(bool) override {}
    bool IsRewardedVideoAvailable() override { return false; }
    void ShowRewardedVideo() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial() override {}

    std::vector<std::string> calls;
};

// Without a value the reply has no location at all, which is a different case from a reply that
// says the player is outside the EU.
IpStack::IpStackResponse Located(std::optional<bool> isEu) {
    IpStack::IpStackResponse reply;
    if (isEu) {
        reply.location.emplace();
        reply.location->is_eu = *isEu;
    }
    return reply;
}

class ConsentFlow : public ::testing::Test {
protected:
    // The analytics scope opens first, so events raised during the setup below would be recorded
    // too. AdManager receives its service and ids here, but the service gets no call until consent
    // is settled.
    ConsentFlow() {
        recording.emplace(sink);
        VyNetwork::InternetReachable = true;
        Norvane::Ads::AdManager::instance->UseService(ads, 120.0f);
        Norvane::Ads::AdManager::instance->Init({{"i", "i", "i"}, {"rv-ios", "rv-android", "rv-fire"}});
        engine::GameObject& popupObject = engine::GameObject::Create("ConsentPopup");
        popup = &popupObject.AddComponent<ConsentPopup>();
        popup->closeButton = &engine::GameObject::Create("Close", &popupObject);
        popup->contentHolder1 = &engine::GameObject::Create("Page1", &popupObject);
        popup->contentHolder2 = &engine::GameObject::Create("Page2", &popupObject);
        // The popup starts hidden once its parts are attached, so a later PopupOpen result comes
        // from the handler and not from the setup.
        popupObject.SetActive(false);
        handler = &engine::GameObject::Create("Consent").AddComponent<PrivacyConsentHandler>();
        handler->consentPopup = popup;
    }
    void Store(UserConsentStates state) { UserConsentState::Save(state); }
    // The raw preference text is read instead of going through UserConsentState, so the tests also
    // pin the stored spelling that saved games depend on.
    std::string Stored() const { return platform::PlayerPrefs::GetString(UserConsentState::playerPrefKey); }
    bool PopupOpen() const { return popup->IsOpen(); }
    bool CloseButtonShown() const { return popup->closeButton->ActiveSelf(); }
    std::vector<std::string> AttributionFlags() const {
        std::vector<std::string> flags;
        for (const auto& event : sink->EventsOf(platform::AnalyticsSink::Attribution)) {
            // An event without the parameter becomes "?", so it shows up as a mismatch instead of
            // disappearing from the list.
            flags.push_back(event.parameters.value("deleteUser", "?"));
        }
        return flags;
    }
    int Starts() const {
        int starts = 0;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; each match adds 1.
        for (const auto& call : ads->calls) starts += call.rfind("init ", 0) == 0;
        return starts;
    }

    testing_support::ScopedPreferenceStore store;
    const platform::DeviceInfo::Scope device;
    engine::Engine world;
    testing_support::LogCapture log;
    // The sink is declared before the scope that records into it, so the scope is destroyed first.
    std::shared_ptr<platform::RecordingAnalyticsSink> sink = std::make_shared<platform::RecordingAnalyticsSink>();
    std::optional<platform::AnalyticsSink::Scope> recording;
    std::shared_ptr<RecordingAdService> ads = std::make_shared<RecordingAdService>();
    ConsentPopup* popup = nullptr;
    PrivacyConsentHandler* handler = nullptr;
};

TEST_F(ConsentFlow, OutsideTheEuNothingIsAskedAndTheNetworksStartWithConsent) {
    handler->OnLocationReply(Located(false));
    EXPECT_EQ(Stored(), "NotNeeded");
    EXPECT_FALSE(PopupOpen());
    // The whole list is compared, so this checks the order as well: the consent flag has to arrive
    // before the networks are initialised.
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"consent true", "init rv-android"}));
    EXPECT_FALSE(handler->userWithinEU);
    EXPECT_TRUE(sink->Events().empty());
}

TEST_F(ConsentFlow, InsideTheEuThePlayerIsAskedFirstAndTheNetworksWaitForTheAnswer) {
    handler->OnLocationReply(Located(true));
    EXPECT_TRUE(PopupOpen());
    // A first decision has no close button, because the networks wait for an answer.
    EXPECT_FALSE(CloseButtonShown());
    EXPECT_TRUE(ads->calls.empty());
    popup->YesButtonPressed();
    EXPECT_EQ(Stored(), "ConsentGivenYes");
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"consent true", "init rv-android"}));
    EXPECT_TRUE(sink->Events().empty()) << "the first decision is no change";
}

TEST_F(ConsentFlow, SayingNoGoesThroughTheSecondPage) {
    handler->OnLocationReply(Located(true));
    // No only turns to the second page and decides nothing yet, so Back can undo it. Agree on that
    // page is what stores the refusal, after which the networks still start, but with consent
    // false.
    popup->NoButtonPressed();
    EXPECT_TRUE(popup->OnSecondPage());
    popup->BackButtonPressed();
    EXPECT_FALSE(popup->OnSecondPage());
    popup->NoButtonPressed();
    popup->AgreeButtonPressed();
    EXPECT_EQ(Stored(), "ConsentGivenNo");
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"consent false", "init rv-android"}));
}

TEST_F(ConsentFlow, AFailedLocationCheckAsksLikeTheEuAndTakesNoConsentForGranted) {
    for (const auto& reply : {IpStack::IpStackResponse::Error(), Located(std::nullopt)}) {
        // Handler and popup are shared by both rounds, so the state is reset and the popup hidden;
        // otherwise the second round would see the leftovers of the first.
        Store(UserConsentStates::NotAsked);
        popup->gameObject().SetActive(false);
        handler->OnLocationReply(reply);
        EXPECT_EQ(Stored(), "UnknownCountry");
        EXPECT_TRUE(PopupOpen());
        EXPECT_TRUE(handler->userWithinEU);
        EXPECT_TRUE(ads->calls.empty()) << "nothing reaches the ad service before an answer";
    }
    popup->YesButtonPressed();
    EXPECT_EQ(Stored(), "ConsentGivenYes");
    // The player was asked twice but answered once, so the networks start once.
    EXPECT_EQ(Starts(), 1);
}

TEST_F(ConsentFlow, WithoutABackendTheCheckFailsAndThePlayerIsAsked) {
    // No geolocation service is configured here. The check has to end as a failure within one
    // frame, not leave the player waiting without a popup.
    handler->StartHandler();
    world.RunFrame(0.02f);
    EXPECT_EQ(Stored(), "UnknownCountry");
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(Starts(), 0);
}

TEST_F(ConsentFlow, TheGeolocationAnswerOfTheBackendDecides) {
    auto http = std::make_shared<testing_support::FakeHttpClient>();
    IpStack::IpStackAPI::Configure({"http://127.0.0.1:9", "key"}, http);
    handler->StartHandler();
    // The request goes out during StartHandler itself, before any frame runs. The assertion is
    // fatal because the response below needs a waiting request.
    ASSERT_EQ(http->WaitingCount(), 1u);
    http->RespondOk(R"({"time_zone":{"gmt_offset":3600},"location":{"is_eu":true}})");
    world.RunFrame(0.02f);
    EXPECT_TRUE(PopupOpen());
    EXPECT_TRUE(handler->userWithinEU);
}

TEST_F(ConsentFlow, OfflineAtStartTheCheckRunsOnceWhenOnline) {
    auto http = std::make_shared<testing_support::FakeHttpClient>();
    IpStack::IpStackAPI::Configure({"http://127.0.0.1:9", "key"}, http);
    VyNetwork::InternetReachable = false;
    handler->StartHandler();
    for (int i = 0; i < 5; ++i) world.RunFrame(0.02f);
    EXPECT_EQ(http->Sent().size(), 0u);
    VyNetwork::InternetReachable = true;
    // The request is never answered, so these further frames also show that a pending check is not
    // sent again.
    for (int i = 0; i < 5; ++i) world.RunFrame(0.02f);
    EXPECT_EQ(http->Sent().size(), 1u);
}

TEST_F(ConsentFlow, AStoredDecisionIsAppliedWithoutAsking) {
    struct Case {
        UserConsentStates stored;
        const char* consent;
        bool withinEu;
    };
    int starts = 0;
    for (const Case c : {Case{UserConsentStates::NotNeeded, "consent true", false},
                         Case{UserConsentStates::ConsentGivenYes, "consent true", true},
                         Case{UserConsentStates::ConsentGivenNo, "consent false", true}}) {
        // Clearing the calls makes front() the first call of this case and limits Starts() to it.
        // AdManager keeps its started state between cases, so the starts add up to 1 over three
        // game starts.
        ads->calls.clear();
        Store(c.stored);
        handler->StartHandler();
        EXPECT_EQ(ads->calls.front(), c.consent);
        // No new location check is needed: a stored NotNeeded means outside the EU, while either
        // answer means the player was inside it.
        EXPECT_EQ(handler->userWithinEU, c.withinEu);
        EXPECT_FALSE(PopupOpen());
        starts += Starts();
    }
    EXPECT_EQ(starts, 1) << "a game start re-applies the decision, the networks start once";
}

TEST_F(ConsentFlow, AChangeOfMindFromTheSettingsIsReportedAsDeletionOrInstall) {
    Store(UserConsentStates::ConsentGivenYes);
    handler->StartHandler();
    handler->ShowConsentPopup();
    EXPECT_TRUE(CloseButtonShown());
    // Going from yes to no reports deleteUser as "true", and going back to yes reports "false", so
    // the two flags appear in that order.
    popup->NoButtonPressed();
    popup->AgreeButtonPressed();
    handler->ShowConsentPopup();
    popup->YesButtonPressed();
    EXPECT_EQ(AttributionFlags(), (std::vector<std::string>{"true", "false"}));
    const auto events = sink->EventsOf(platform::AnalyticsSink::Attribution);
    EXPECT_EQ(events[0].parameters["os"], "android");
    EXPECT_FALSE(log.Contains("TRACK EVENT")) << "straight to the attribution service";
}

TEST_F(ConsentFlow, AnUnknownCountryAskedAgainInTheEuGetsACloseButtonAndCountsAsAChange) {
    // UnknownCountry is already a stored state, unlike NotAsked. That is why the popup can be
    // closed here and a plain yes is reported, whereas a first yes reports nothing.
    Store(UserConsentStates::UnknownCountry);
    handler->OnLocationReply(Located(true));
    EXPECT_TRUE(CloseButtonShown());
    popup->YesButtonPressed();
    EXPECT_EQ(AttributionFlags(), std::vector<std::string>{"false"});
}

TEST_F(ConsentFlow, ClosingThePopupStoresAndStartsNothing) {
    Store(UserConsentStates::UnknownCountry);
    handler->OnLocationReply(Located(true));
    // Closing is not an answer: the state stays UnknownCountry and the networks remain unstarted.
    popup->CloseButtonPressed();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Stored(), "UnknownCountry");
    EXPECT_TRUE(ads->calls.empty());
}

TEST_F(ConsentFlow, TheBackKeyClosesThePopupOnlyWhileItHasACloseButton) {
    engine::RawInput back;
    back.backKeyHeld = true;
    handler->OnLocationReply(Located(true));
    world.RunFrame(0.02f, back);
    EXPECT_TRUE(PopupOpen()) << "the first decision cannot be put off";
    // The same held key is fed to both frames. What differs is the stored decision, which gives
    // the reopened popup a close button and so lets the key close it.
    Store(UserConsentStates::ConsentGivenYes);
    handler->ShowConsentPopup();
    world.RunFrame(0.02f, back);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(ConsentFlow, OnFireOsTheConsentFlagIsNeverSet) {
    Norvane::CurrentPlatform::instance->SetPlatformToAmazon();
    // The fixture has already run Init for Android, so it must run again after the platform switch
    // for the Fire OS id to be picked.
    Norvane::Ads::AdManager::instance->Init({{"i", "i", "i"}, {"rv-ios", "rv-android", "rv-fire"}});
    handler->OnLocationReply(Located(false));
    EXPECT_EQ(ads->calls, std::vector<std::string>{"init rv-fire"});
}

TEST_F(ConsentFlow, APopupWaitingForLaterOpensWhenAsked) {
    // With automatic display off, the handler only remembers that the popup is due. The later
    // request opens it even though this flag is still false.
    handler->showConsentPopupAutomatically = false;
    handler->OnLocationReply(Located(true));
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(handler->willShowConsentPopup);
    handler->ShowConsentPopupWhenAvailable();
    EXPECT_TRUE(PopupOpen());
}

}  // namespace
