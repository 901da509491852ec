// The tutorial's screens: (1) painting every avatar picture (31 avatars, two genders, a body
// and three faces each) as the first opening of the picker does; (2) one headless frame of the
// real scene while the speaker says the greeting of a new player's second step, with its
// figure, bubble and fader up.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Scene1.h"
#include "core/IntroLogos.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteLibrary.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PlayerPrefs.h"
#include "ui/AvatarSprites.h"

namespace {

void BM_PaintAllAvatars(benchmark::State& state) {
    for (auto _ : state) {
        engine::ui::SpriteLibrary library;
        ui::sprites::RegisterAvatarSprites(library);
        for (int id = 1; id <= ui::sprites::AvatarCount; ++id) {
            for (const bool male : {true, false}) {
                benchmark::DoNotOptimize(library.Pixels(ui::sprites::AvatarBodyId(male, id)));
                for (int face = 0; face < 3; ++face) {
                    benchmark::DoNotOptimize(library.Pixels(ui::sprites::AvatarFaceId(male, face, id)));
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * ui::sprites::AvatarCount * 2 * 4);
}
BENCHMARK(BM_PaintAllAvatars)->Unit(benchmark::kMillisecond);

void BM_SpeakerFrameHeadless(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const platform::PlayerPrefs::Scope prefs(std::make_shared<platform::MemoryPreferenceStore>());
    const engine::ScopedAudioBackend silence(std::make_shared<engine::SilentAudio>());
    engine::Engine world;
    IntroLogos::wasShown = true;
    world.RegisterScene("scene1", app::BuildScene1);
    world.LoadScene("scene1");
    const float step = engine::HeadlessBackend::kStepSeconds;
    for (int i = 0; i < 60; ++i) world.RunFrame(step);
    engine::ui::Button* confirm = engine::ui::Button::FindActive("ConfirmButton");
    if (confirm == nullptr || !confirm->Press()) {
        state.SkipWithError("the picker did not open");
        return;
    }
    // The figure and the bubble have grown in; the frames below only hold the text up.
    for (int i = 0; i < 90; ++i) world.RunFrame(step);
    for (auto _ : state) world.RunFrame(step);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpeakerFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
