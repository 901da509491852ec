// One frame of the unbox overlay drawn in software offscreen: a closed box over the home screen
// and over the shop, an Epic box in the middle of its opening, a Legendary box's result with its
// glow, and the drop-chance popup. With GF_BENCH_SCREENSHOT_DIR set, each frame is also written
// there as NAME.png. The timed frames go on from the moment shot, so an opening's effects fade
// during the timing.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "GameStart.h"
#include "addons/LootboxesDataAccessor.h"
#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "shop/ShopUi.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/GameUIManager.h"
#include "ui/LootboxUI.h"

namespace {

using Lootboxes::LootboxesDataAccessor;
using Lootboxes::LootboxType;

struct UnboxScreen {
    const char* name;
    std::function<bool(GameUIManager&, AddonsUnboxOverlay&)> open;
    int settleFrames = 60;
};

bool ShowAndOpen(AddonsUnboxOverlay& overlay, LootboxType type) {
    LootboxesDataAccessor::IncreaseLootboxAmount(type, 1);
    overlay.Show(type);
    overlay.OpenBox(type);
    return overlay.createdAddon != nullptr;
}

const std::vector<UnboxScreen>& Screens() {
    static const std::vector<UnboxScreen> screens = {
        {"UnboxClosedNormal",
         [](GameUIManager&, AddonsUnboxOverlay& o) {
             LootboxesDataAccessor::IncreaseLootboxAmount(LootboxType::Normal, 2);
             o.Show(LootboxType::Normal);
             return true;
         }},
        {"UnboxClosedEpicOverShop",
         [](GameUIManager& hub, AddonsUnboxOverlay& o) {
             if (hub.shopUI == nullptr) return false;
             hub.shopUI->ShowScrolled(ShopScrollPosition::Addons);
             o.Show(LootboxType::Epic);
             return true;
         }},
        // 0.75 s in: the lid gone, the add-on rising, the rings and sparks of the roll.
        {"UnboxEpicMidAnimation", [](GameUIManager&, AddonsUnboxOverlay& o) { return ShowAndOpen(o, LootboxType::Epic); }, 45},
        {"UnboxLegendaryResult", [](GameUIManager&, AddonsUnboxOverlay& o) { return ShowAndOpen(o, LootboxType::Legendary); },
         150},
        {"AddonDropChancePopup",
         [](GameUIManager& hub, AddonsUnboxOverlay&) {
             auto* popup = hub.addonDropChancePopup != nullptr ? hub.addonDropChancePopup->GetComponent<AddonDropChancePopup>() : nullptr;
             if (popup == nullptr) return false;
             popup->Show(1);
             return true;
         }},
    };
    return screens;
}

void UnboxScreenFrame(benchmark::State& state, const UnboxScreen& screen) {
    bench_support::RenderedScreenFrame(
        state, screen.name,
        [&](GameCore& core, engine::Engine&) {
            GameUIManager* hub = GameUIManager::Of(&core);
            AddonsUnboxOverlay* overlay = hub != nullptr ? AddonsUnboxOverlay::Of(*hub) : nullptr;
            // Past the add-ons tutorial, whose speech would stand over the first box.
            platform::PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_TUTORIAL_STEP, 3);
            return overlay != nullptr && screen.open(*hub, *overlay);
        },
        screen.settleFrames);
}

}  // namespace

int main(int argc, char** argv) {
    bench_support::RegisterScreenCases("BM_UnboxScreenFrameRendered", Screens(), UnboxScreenFrame);
    return bench_support::RunRegisteredBenchmarks(argc, argv);
}
