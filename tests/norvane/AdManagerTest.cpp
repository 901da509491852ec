/*
 * Runs the ad manager singleton over a LocalAdService whose outcome, availability and timings each
 * test sets, and checks what reaches the game. The fixture installs the service, hands over the
 * ids, starts the networks and then listens, in that order; tests about the time before the start
 * or about bad ids make these calls by hand. Time moves only when a test moves it, through Update
 * calls or, for the overlay, through engine frames. Results are read from the recorded event
 * order, the captured log and the call log the service writes as JSON lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "norvane/AdVideoOverlay.h"
#include "norvane/IronSourceHelper.h"
#include "norvane/AdManager.h"
#include "norvane/LocalAdService.h"
#include "norvane/MissingValueInConfigurationException.h"
#include "norvane/ServiceFiles.h"
#include "platform/Json.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Norvane::Ads::AdManager;
using Norvane::Ads::LocalAdService;
using Outcome = LocalAdService::Outcome;
using Availability = LocalAdService::Availability;

// A file that does not exist gives an empty list, because the first getline on an unopened stream
// fails. Each line has to be one JSON value of its own.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(*platform::Json::Parse(line));
    return lines;
}

// The ad manager over the local service, its networks started on the Android ids, recording
// the order of the finished and aborted events.
class AdFlow : public ::testing::Test {
protected:
    // Can be called again within one test to swap in a service with other settings. Each call adds
    // its listeners once more, so a test that restarts and then shows a video would see its events
    // recorded several times.
    void Start(LocalAdService::Settings settings, float watchdogSeconds = 120.0f) {
        service = std::make_shared<LocalAdService>(settings);
        ads().UseService(service, watchdogSeconds);
        ads().Init({{"is-ios", "is-android", "is-fire"}, {"rv-ios", "rv-android", "rv-fire"}});
        ads().InitAdNetworks();
        // Listening begins after the networks have started, so the list holds only what comes from
        // a later show.
        ads().OnUnskippableVideoAdFinishedEvent.AddListener([this] { events.push_back("finished"); });
        ads().OnUnskippableVideoAdAbortedEvent.AddListener([this] { events.push_back("aborted"); });
    }
    static AdManager& ads() { return AdManager::instance.Get(); }
    // Lets time pass in steps of a tenth of a second, as frames would.
    void Pass(float seconds) {
        // The float sum of tenths drifts a little, so the last step can fall just before or after
        // the asked time. Tests therefore stay clear of exact limits, for instance checking at 29
        // and 31 seconds around a limit of 30. No engine frame runs here, only the manager's own
        // Update.
        for (float t = 0.0f; t < seconds; t += 0.1f) ads().Update(0.1f);
    }

    engine::Engine world;
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    // Shared with the manager; the test keeps its own handle to ask whether the service was
    // started or is showing.
    std::shared_ptr<LocalAdService> service;
    std::vector<std::string> events;
};

struct OutcomeCase {
    // Becomes the end of the generated test's name, so it must be unique and made of letters,
    // digits or underscores, as GoogleTest demands.
    const char* name;
    Outcome outcome;
    std::vector<std::string> events;
};

class AdOutcomes : public AdFlow, public ::testing::WithParamInterface<OutcomeCase> {};

// With a 3 second video and a reward delay of 1.5 seconds, the slowest case is over after about
// 4.5 seconds. The first check at 2 seconds falls inside the video, the last one at 12 seconds
// well behind everything.
TEST_P(AdOutcomes, ReachTheGameAsFinishedAndAbortedInTheServicesOrder) {
    LocalAdService::Settings settings;
    settings.outcome = GetParam().outcome;
    settings.videoSeconds = 3.0f;
    settings.rewardDelaySeconds = 1.5f;
    Start(settings);
    ASSERT_TRUE(ads().IsUnskippableVideoAdReady());
    ads().ShowUnskippableVideoAd();
    // Already set when the show call returns, and also in the case where showing fails.
    EXPECT_TRUE(AdManager::AdWasPlayed);
    Pass(2.0f);
    // A failed show may report its abort at once; the other three outcomes must stay silent while
    // the video runs.
    EXPECT_TRUE(events.empty() || GetParam().outcome == Outcome::ShowFailed) << "nothing before the video ran";
    Pass(10.0f);
    EXPECT_EQ(events, GetParam().events);
}

// "aborted" follows a close even when the reward was earned, before or after it. A listener can
// thus not take it to mean that no reward comes; only a lasting absence of "finished" says so.
INSTANTIATE_TEST_SUITE_P(
    LocalService, AdOutcomes,
    ::testing::Values(OutcomeCase{"RewardThenClose", Outcome::RewardThenClose, {"finished", "aborted"}},
                      OutcomeCase{"CloseThenReward", Outcome::CloseThenReward, {"aborted", "finished"}},
                      OutcomeCase{"CloseWithoutReward", Outcome::CloseWithoutReward, {"aborted"}},
                      OutcomeCase{"ShowFailed", Outcome::ShowFailed, {"aborted"}}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// With a limit of 30 seconds, nothing may come at 29 and exactly one abort by 31. The further 60
// seconds would be enough for a second abort if the watchdog were not disarmed after its first.
TEST_F(AdFlow, AVideoThatNeverClosesIsAbortedByTheWatchdogOnce) {
    LocalAdService::Settings settings;
    settings.outcome = Outcome::NeverCloses;
    Start(settings, 30.0f);
    ads().ShowUnskippableVideoAd();
    Pass(29.0f);
    EXPECT_TRUE(events.empty());
    Pass(2.0f);
    EXPECT_EQ(events, std::vector<std::string>{"aborted"});
    EXPECT_TRUE(log.Contains("did not close"));
    Pass(60.0f);
    EXPECT_EQ(events.size(), 1u);
}

// The close comes at 2 seconds and the reward not before 40, so the 30 second limit passes between
// the two. A watchdog still armed after the close would put a second "aborted" into the list, and
// one that gave up on the video would lose the late reward.
TEST_F(AdFlow, TheWatchdogLeavesAVideoAloneThatClosedInTime) {
    LocalAdService::Settings settings;
    settings.outcome = Outcome::CloseThenReward;
    settings.videoSeconds = 2.0f;
    settings.rewardDelaySeconds = 40.0f;
    Start(settings, 30.0f);
    ads().ShowUnskippableVideoAd();
    Pass(60.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"aborted", "finished"}));
}

TEST_F(AdFlow, AvailabilityFollowsTheService) {
    struct Case {
        Availability availability;
        float readyAfter;
        bool readyAtOnce;
        bool readyLater;
    };
    // All four cases run on the same manager, one start after the other. Since NotReady follows
    // Ready, readiness left over from the earlier service would show up here.
    for (const Case c : {Case{Availability::Ready, 0, true, true}, Case{Availability::NotReady, 0, false, false},
                         Case{Availability::ReadyAfter, 5, false, true}, Case{Availability::FailsToLoad, 0, false, false}}) {
        LocalAdService::Settings settings;
        settings.availability = c.availability;
        settings.readyAfterSeconds = c.readyAfter;
        Start(settings);
        EXPECT_EQ(ads().IsUnskippableVideoAdReady(), c.readyAtOnce) << static_cast<int>(c.availability);
        // Six seconds go past the 5 second delay of the ReadyAfter case, and give the two cases
        // that must stay unready time to go wrong.
        Pass(6.0f);
        EXPECT_EQ(ads().IsUnskippableVideoAdReady(), c.readyLater) << static_cast<int>(c.availability);
    }
}

// Knowing the ids is not enough: Init alone must neither start the service nor report a video.
// Start() is of no use here, as it goes on to start the networks.
TEST_F(AdFlow, NoVideoIsReadyBeforeTheNetworksStart) {
    service = std::make_shared<LocalAdService>(LocalAdService::Settings{});
    ads().UseService(service, 120.0f);
    ads().Init({{"a", "b", "c"}, {"d", "e", "f"}});
    EXPECT_FALSE(ads().IsUnskippableVideoAdReady());
    EXPECT_FALSE(service->IsStarted());
}

TEST_F(AdFlow, AMissingVideoIdAnswersNotReadyAndRefusesToShowBeforeAnythingHappens) {
    service = std::make_shared<LocalAdService>(LocalAdService::Settings{});
    ads().UseService(service, 120.0f);
    // The middle entry of the second group is the rewarded video id for Android, the platform
    // these tests run on. Only that one is empty; the ids beside it must not be used in its place.
    ads().Init({{"a", "b", "c"}, {"d", "", "f"}});
    ads().InitAdNetworks();
    // Asking is harmless and can be repeated: a missing id is logged and answered with false,
    // while showing with the same configuration throws.
    EXPECT_FALSE(ads().IsUnskippableVideoAdReady());
    EXPECT_FALSE(ads().IsUnskippableVideoAdReady());
    EXPECT_TRUE(log.Contains("unskippableVideoAdID not found in AdConfiguration"));
    try {
        ads().ShowUnskippableVideoAd();
        FAIL() << "no exception";
    } catch (const Norvane::MissingValueInConfigurationException& error) {
        EXPECT_STREQ(error.what(), "unskippableVideoAdID not found in AdConfiguration");
    }
    // The exception has to leave before the flag is set and before the service is told to show, or
    // the game would believe that an ad had run.
    EXPECT_FALSE(AdManager::AdWasPlayed);
    EXPECT_FALSE(service->IsShowing());
}

TEST_F(AdFlow, TheServiceIsStartedWithTheRewardedIdAsAppKeyAndHearsNothingOfThePlayerBefore) {
    // Sends the service's log file into the temporary directory, where ReadLines looks for it.
    // This comes before the service is created and makes its first call.
    Norvane::ServiceFiles::UseDataDirectory(dir.Path());
    service = std::make_shared<LocalAdService>(LocalAdService::Settings{});
    ads().UseService(service, 120.0f);
    ads().Init({{"is-ios", "is-android", "is-fire"}, {"rv-ios", "rv-android", "rv-fire"}});
    ads().SetAdvertisingId("ad-id-1");
    // The advertising id is held by the manager until the networks start; nothing has been logged
    // for the service yet.
    EXPECT_TRUE(ReadLines(dir.Path() / LocalAdService::LogFileName).empty());
    ads().SetConsent(true);
    ads().InitAdNetworks();
    const std::vector<nlohmann::json> lines = ReadLines(dir.Path() / LocalAdService::LogFileName);
    // Guards the indexing below. Only the first three calls are fixed, and more may follow them.
    ASSERT_GE(lines.size(), 3u);
    // Consent and user id have to precede init, so that the service starts up knowing both.
    EXPECT_EQ(lines[0]["call"], "setConsent");
    EXPECT_EQ(lines[1]["call"], "setUserId");
    EXPECT_EQ(lines[1]["userId"], "ad-id-1");
    EXPECT_EQ(lines[2]["call"], "init");
    EXPECT_EQ(lines[2]["appKey"], "rv-android");
    // Two plain strings in braces make a JSON array, not an object, so their order is compared
    // too.
    EXPECT_EQ(lines[2]["adUnits"], (nlohmann::json{"REWARDED_VIDEO", "INTERSTITIAL"}));
}

TEST(LocalAdServiceSettings, ReadTheSettingsFileAndKeepDefaultsForBadValues) {
    testing_support::LogCapture log;
    // Mixes good and bad values to show that each key is judged alone: "sometimes" and -3 fall
    // back to their defaults with a log line naming the key, while the valid entries around them
    // are kept. The whole number 4 is accepted for a float.
    const LocalAdService::Settings read = LocalAdService::SettingsFrom(
        nlohmann::json{{"availability", "readyAfter"}, {"readyAfterSeconds", 4}, {"outcome", "sometimes"},
                       {"videoSeconds", -3}, {"rewardDelaySeconds", 2.5}});
    EXPECT_EQ(read.availability, Availability::ReadyAfter);
    EXPECT_FLOAT_EQ(read.readyAfterSeconds, 4.0f);
    EXPECT_EQ(read.outcome, Outcome::RewardThenClose);
    // Compared with a fresh Settings, so the test holds if the default length is changed.
    EXPECT_FLOAT_EQ(read.videoSeconds, LocalAdService::Settings{}.videoSeconds);
    EXPECT_FLOAT_EQ(read.rewardDelaySeconds, 2.5f);
    EXPECT_TRUE(log.Contains("ads.outcome"));
    EXPECT_TRUE(log.Contains("ads.videoSeconds"));
}

TEST_F(AdFlow, AnInterstitialIsReloadedAfterAnHour) {
    Start(LocalAdService::Settings{});
    auto& handler = *ads().interstitialAdHandler;
    // 75 minutes lies beyond the hour and 59 just under it. The moments between setting the time
    // and the check are too short to lift 59 to 60.
    for (const auto& [minutes, reloads] : std::vector<std::pair<int, bool>>{{75, true}, {59, false}}) {
        handler.interstitialLoadedTime = platform::DateTime::Now().AddMinutes(-minutes);
        const platform::DateTime before = handler.interstitialLoadedTime;
        ads().CheckIfInterstitialNeedsReload();
        EXPECT_TRUE(log.Contains("Interstitial loaded for " + std::to_string(minutes) + " minutes."));
        // A reload shows as a changed load time. It must be visible when the check returns, since
        // no time is passed in between.
        EXPECT_EQ(handler.interstitialLoadedTime != before, reloads) << minutes;
    }
}

}  // namespace

namespace {

// The window's view of a shown video: the cover while it plays, its close button once it ran,
// and a press of that button ends the video as the service was told.
TEST_F(AdFlow, TheOverlayCoversTheVideoAndItsCloseButtonEndsIt) {
    LocalAdService::Settings settings;
    settings.videoSeconds = 1.0f;
    // An hour keeps the video from closing by itself during the test, so the close seen at the end
    // comes from the button.
    settings.closeAfterSeconds = 3600.0f;
    Start(settings);
    engine::GameObject& root = engine::GameObject::Create("AdVideoOverlay");
    AdVideoOverlay& overlay = root.AddComponent<AdVideoOverlay>();
    engine::GameObject& content = engine::GameObject::Create("Content", &root);
    overlay.content = &content;
    overlay.closeButton = &engine::GameObject::Create("CloseButton", &content);
    overlay.countdownText = &engine::GameObject::Create("Countdown", &content).AddComponent<engine::ui::Text>();
    engine::GameObject::Create("IronSourceHelper").AddComponent<IronSourceHelper>();  // lets time pass for the ads
    // The overlay's objects are assigned before this first frame, after which the content must be
    // hidden because no video is showing.
    world.RunFrame(0.02f);
    EXPECT_FALSE(content.ActiveSelf());

    ads().ShowUnskippableVideoAd();
    world.RunFrame(0.02f);
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_FALSE(overlay.closeButton->ActiveSelf());
    // At most one frame of 0.02 seconds has gone from the one second video, and the text still
    // counts a full second.
    EXPECT_EQ(overlay.countdownText->GetText(), "Reward in 1");
    // 60 frames of 0.02 seconds make 1.2 seconds, just past the video's end. That brings up the
    // button but raises no event; the events wait for the close.
    for (int i = 0; i < 60; ++i) world.RunFrame(0.02f);
    EXPECT_TRUE(overlay.closeButton->ActiveSelf());
    EXPECT_TRUE(events.empty());
    overlay.CloseButtonPressed();
    world.RunFrame(0.02f);
    EXPECT_FALSE(content.ActiveSelf());
    // The outcome was left at its default, RewardThenClose, so the reward comes before the close.
    EXPECT_EQ(events, (std::vector<std::string>{"finished", "aborted"}));
}

}  // namespace
