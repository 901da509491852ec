// The welcome-back popup in the played game: a run that buys a miner with an offline level, two
// hours away on the trusted clock (device and backend moved together), and a second run whose
// popup shows the time away and pays the offline share once when its claim button is pressed by
// scripted input; a third run right after finds nothing left to pay.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "rewards/HomeMessageType.h"
#include "rewards/MessageManager.h"
#include "app/CommandLine.h"
#include "support/LogCapture.h"
#include "support/ShiftedRuns.h"
#include "support/TempDir.h"
#include "ui/GameUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/ReceiveOfflineCoinsUI.h"

namespace {

using Keys = PlayerPrefKeys;
constexpr const char* kClaim = "Canvas/PopupLayer/ReceiveOfflineCoinsUI/Holder/ClaimRewardButton";

GameCore* StartedCore() {
    GameCore* core = GameCore::instance;
    return core != nullptr && core->gameStarted && core->playerData ? core : nullptr;
}

std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::scene::ResolvePath(path);
    auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
}

// Ten of the first miner and an offline level for it, once the game has started.
class OfflineEarner : public engine::ComponentOf<OfflineEarner> {
protected:
    void Update() override {
        GameCore* core = StartedCore();
        if (done_ || core == nullptr) return;
        done_ = true;
        Generator& first = *core->genMan->generators().front();
        core->AddCash(1e6);
        ASSERT_TRUE(core->RemoveCash(first.GetCostsForMultiBuyGenerators(10)));
        first.BuyGenerator(10);
        first.offlineLevel += 1;
    }

private:
    bool done_ = false;
};

struct WelcomeBackSeen {
    bool opened = false;
    bool closed = false;
    std::string timeText;
    double coins = 0;  // the offline coins found
    double share = 0;  // the cash they were worth
    double cashBefore = 0;
    double cashAfter = 0;
    double incomePerSecond = 0;
    std::string cashTextBefore;
    std::string cashTextAfter;
    std::string storedCash;
    std::string storedOfflineCash;
    double loadedOfflineCoins = -1;
};

// Opens the popup as the home message bar's offline-coins icon would (once its message shows),
// then follows the popup until the scripted press closes it.
class WelcomeBackProbe : public engine::ComponentOf<WelcomeBackProbe> {
public:
    explicit WelcomeBackProbe(WelcomeBackSeen* seen) : seen_(seen) {}

protected:
    void Update() override {
        GameCore* core = StartedCore();
        GameUIManager* hub = GameUIManager::Of(core);
        if (core == nullptr || hub == nullptr || seen_->closed) return;
        if (seen_->loadedOfflineCoins < 0) seen_->loadedOfflineCoins = core->playerData->offlineCoins;
        ReceiveOfflineCoinsUI* popup = hub->offlineCoinUI;
        if (!seen_->opened) {
            if (!MessageManager::IsMessageVisible(HomeMessageType::OfflineCoins)) return;
            seen_->opened = true;
            seen_->coins = core->playerData->offlineCoins;
            seen_->share = core->GetCashForCoins(seen_->coins, -1, true);
            hub->homeUI->ShowOfflinePopup();
            seen_->timeText = TextAt("Canvas/PopupLayer/ReceiveOfflineCoinsUI/Holder/TimeText");
        }
        if (popup->IsOpen()) {
            seen_->cashBefore = core->playerData->cash;
            seen_->cashTextBefore = TextAt("Canvas/HomeLayer/TopBar/CashHolder1/CashAmountText1");
            seen_->incomePerSecond = core->ips;
            return;
        }
        seen_->closed = true;
        seen_->cashAfter = core->playerData->cash;
        seen_->cashTextAfter = TextAt("Canvas/HomeLayer/TopBar/CashHolder1/CashAmountText1");
        seen_->storedCash = platform::PlayerPrefs::GetString(Keys::CASH);
        seen_->storedOfflineCash = platform::PlayerPrefs::GetString(Keys::OFFLINE_CASH);
    }

private:
    WelcomeBackSeen* seen_;
};

TEST(WelcomeBackEndToEnd, TwoHoursAwayShowTheTimeAndTheClaimPaysTheOfflineShareOnce) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    testing_support::ShiftedRuns runs(dir.Path());
    ASSERT_TRUE(runs.Ok());
    app::Options& options = runs.options;
    options.seconds = 30.0;
    const nlohmann::json first = runs.Run([](engine::Scene&) {
        engine::GameObject::Create("OfflineEarner").AddComponent<OfflineEarner>();
    });
    ASSERT_TRUE(first.is_object());
    ASSERT_EQ(first["miners"], 10);

    runs.shift.seconds = 2 * 3600;
    std::ofstream(dir / "claim.txt") << "6.0 press " << kClaim << "\n";
    options.seconds = 8.0;
    options.script = dir / "claim.txt";
    WelcomeBackSeen seen;
    const nlohmann::json second = runs.Run([&seen](engine::Scene&) {
        engine::GameObject::Create("WelcomeBackProbe").AddComponent<WelcomeBackProbe>(&seen);
    });
    ASSERT_TRUE(seen.opened) << "the offline coins' message never showed";
    ASSERT_TRUE(seen.closed) << "the scripted claim did not close the popup";
    EXPECT_NE(seen.timeText.find("<color=red>2:0"), std::string::npos) << seen.timeText;
    ASSERT_GT(seen.share, 0.0);
    // The claim and at most one production slice (0.1 s) in the frame of the press.
    EXPECT_NEAR(seen.cashAfter - seen.cashBefore, seen.share, seen.incomePerSecond * 0.1 + 1e-9 * seen.share);
    EXPECT_NE(seen.cashTextAfter, seen.cashTextBefore);
    const auto stored = platform::TextFormat::ParseDouble(seen.storedCash);
    ASSERT_TRUE(stored.has_value());
    EXPECT_DOUBLE_EQ(*stored, seen.cashAfter);
    EXPECT_EQ(platform::TextFormat::ParseDouble(seen.storedOfflineCash).value_or(-1), 0.0);
    ASSERT_TRUE(second.is_object());
    EXPECT_GE(second["cash"].get<double>(), seen.cashAfter);

    // Straight back in: the share was paid and is not paid again.
    options.seconds = 3.0;
    options.script.clear();
    WelcomeBackSeen again;
    runs.Run([&again](engine::Scene&) {
        engine::GameObject::Create("WelcomeBackProbe").AddComponent<WelcomeBackProbe>(&again);
    });
    EXPECT_FALSE(again.opened);
    EXPECT_LT(again.loadedOfflineCoins, seen.coins * 1e-2) << "only the seconds between the runs";
}

}  // namespace
