#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "persistence/BackendGameLink.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "persistence/VyTime.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/WorldEngine.h"

namespace testing_support {

// A device clock that stands still until the test moves it.
class StillClock : public platform::IClock {
public:
    explicit StillClock(platform::DateTime local) : local_(local) {}
    platform::DateTime UtcNow() const override { return local_.SpecifyKind(platform::DateTimeKind::Utc); }
    platform::DateTime LocalNow() const override { return local_.SpecifyKind(platform::DateTimeKind::Local); }
    platform::TimeSpan Uptime() const override { return uptime_; }
    void AdvanceSeconds(double s) {
        local_ = local_ + platform::TimeSpan::FromSeconds(s);
        uptime_ += platform::TimeSpan::FromSeconds(s);
    }

private:
    platform::DateTime local_;
    platform::TimeSpan uptime_ = platform::TimeSpan::FromHours(1);
};

// What the backend side asked of the game, as a test's game link records it.
struct GameCalls {
    int preStart = 0;
    int startGame = 0;
    int reloads = 0;
    int sceneLoads = 0;
    int autosaves = 0;
    int removeAddons = 0;
    std::vector<SyncConflictTexts> conflicts;
    std::vector<std::string> rewarded;
    std::set<std::string> unpayable;  // catalogue keys the recording game cannot pay
    std::vector<std::string> queued;
    double gemReward = 0;
    int queueShown = 0;
    bool started = false;
    bool initialized = false;
    bool logosShown = false;
    bool tutorialCompleted = true;
    bool shopOpen = false;
    double gems = 0;
};

// A fresh engine (see WorldEngine), so the statics of the backend side start from their load
// state, a memory store, a still device clock in a zone at UTC, quiet logs and a game link that
// records its calls.
class BackendClientWorld {
public:
    BackendClientWorld() : clock(std::make_shared<StillClock>(platform::DateTime(2024, 3, 5, 12, 0, 0))) {
        VyTime::SetClock(clock);
        VyTime::localTimeZone = TimeZoneInfo{platform::TimeSpan::Zero(), "UTC"};
        InstallLink();
    }
    BackendClientWorld(const BackendClientWorld&) = delete;
    BackendClientWorld& operator=(const BackendClientWorld&) = delete;

    void InstallLink() {
        BackendGameLink link = BackendGameLink::Defaults();
        GameCalls* c = &calls;
        link.preStartInitalization = [c] {
            ++c->preStart;
            c->initialized = true;
        };
        link.startGame = [c] {
            ++c->startGame;
            c->started = true;
        };
        link.setReload = [c](bool reload) { c->reloads += reload ? 1 : 0; };
        link.loadGameScene = [c] { ++c->sceneLoads; };
        link.forceAutosave = [c] { ++c->autosaves; };
        link.isShopOpened = [c] { return c->shopOpen; };
        link.gameStarted = [c] { return c->started; };
        link.gameInitialized = [c] { return c->initialized; };
        link.logosShown = [c] { return c->logosShown; };
        link.tutorialCompleted = [c] { return c->tutorialCompleted; };
        link.showSyncConflictPopup = [c](const SyncConflictTexts& texts) { c->conflicts.push_back(texts); };
        link.getGems = [c] { return c->gems; };
        link.addGems = [c](int n) {
            if (!c->initialized) return false;
            c->gems += n;
            return true;
        };
        link.removeAllAddons = [c] { ++c->removeAddons; };
        link.canRewardItem = [c](const std::string& key) { return c->unpayable.count(key) == 0; };
        link.rewardItem = [c](const std::string& key) { c->rewarded.push_back(key); };
        link.addToPurchaseQueue = [c](const std::string& key) { c->queued.push_back(key); };
        link.setPurchaseGemReward = [c](double gems) { c->gemReward = gems; };
        link.showGrantQueue = [c] { ++c->queueShown; };
        BackendGameLink::Install(std::move(link));
    }

    ScopedPreferenceStore store;
    LogCapture log;
    std::shared_ptr<StillClock> clock;
    GameCalls calls;
    WorldEngine engine;  // last: its objects go while the calls are still recorded
};

}  // namespace testing_support
