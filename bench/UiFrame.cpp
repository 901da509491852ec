// Frame cost of a screen full of widgets: 300 visible images in scrolling rows and 50 texts,
// drawn by the SDL2 renderer (software, offscreen), and the same frame headless (layout,
// updates and the draw list, no pixels).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRenderPass.h"

namespace {

using engine::Vector2;

// The objects join the running world, so both benchmarks construct their Engine before calling
// this.
void BuildScene() {
    engine::GameObject& root = engine::ui::CreateUiObject("Canvas");
    root.AddComponent<engine::ui::Canvas>();
    root.AddComponent<engine::ui::CanvasScaler>();
    engine::GameObject& list = engine::ui::CreateUiObject("List", &root);
    engine::ui::Stretch(engine::ui::RectOf(list));
    auto& grid = list.AddComponent<engine::ui::GridLayoutGroup>();
    // With the spacing below, cells repeat every 108 units across and 68 down.
    grid.SetCellSize({100, 60});
    grid.SetSpacing({8, 8});
    grid.SetPadding({10, 10, 10, 10});
    const char* sprites[] = {"coin", "gem", "miner", "panel", "star", "avatar_0"};
    // The six sprites take turns and only the first 50 cells carry a text: cell 7 shows the gem
    // under a label, cell 57 just the panel.
    for (int i = 0; i < 300; ++i) {
        engine::GameObject& cell = engine::ui::CreateUiObject("Cell" + std::to_string(i), &list);
        auto& image = cell.AddComponent<engine::ui::Image>();
        image.SetSprite(sprites[i % 6]);
        if (i < 50) {
            engine::GameObject& label = engine::ui::CreateUiObject("Label", &cell);
            engine::ui::Stretch(engine::ui::RectOf(label));
            auto& text = label.AddComponent<engine::ui::Text>();
            text.SetFontSize(22);
            text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
            // Even cells get plain text and odd ones colour markup, so the frame has both: 8 gives
            // $9872, 7 gives 7/s with the 7 tinted.
            text.SetText(i % 2 == 0 ? "$" + std::to_string(i * 1234) : "<color=#69E9FF>" + std::to_string(i) + "</color>/s");
        }
    }
}

void BM_WindowFrame(benchmark::State& state) {
    // The final 0 keeps a driver already chosen in the environment. This must come before the
    // window is constructed, because SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine engine;
    engine::sdl::SdlWindowBackend window;
    if (!window.Ok()) {
        state.SkipWithError("no SDL window");
        return;
    }
    BuildScene();
    engine.RunFrame(1.0f / 60.0f, {}, [&] { window.Render(); });  // textures made once
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60.0f, {}, [&] { window.Render(); });
    }
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

// No frame runs ahead of the loop here, so the first timed one also carries whatever a new scene
// does only once.
void BM_HeadlessFrame(benchmark::State& state) {
    engine::Engine engine;
    BuildScene();
    engine::ui::DrawList list;
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60.0f, {}, [&] { engine::ui::BuildDrawList(list); });
        // Using the size keeps the compiler from treating the list as unused.
        benchmark::DoNotOptimize(list.Size());
    }
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
