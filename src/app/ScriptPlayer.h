#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/FrameBackend.h"
#include "engine/Input.h"

namespace engine {
class Engine;
}

namespace app {

// Plays a script's lines as the player's input: each frame, the lines whose time has come turn
// into pointer, back-key and application events for that frame, as a back end would deliver
// them. It knows nothing of the game: a press is a tap at the centre of the named object, routed
// like any other. A line that cannot be played (no such object, inactive, covered, not
// interactable) is logged as an error with its line number and counted.
class ScriptPlayer {
public:
    ScriptPlayer(engine::Engine& world, InputScript script);

    // The input for the frame about to run, which starts at the world's current game time.
    engine::RawInput NextInput();

    // Writes the window's current picture to a file; false when it could not. Without one, a
    // screenshot line cannot be played.
    using ScreenshotTaker = std::function<bool(const std::filesystem::path&)>;
    void SetScreenshotTaker(ScreenshotTaker taker) { screenshots_ = std::move(taker); }
    // The screenshots due this frame, once it has been drawn.
    void TakeDueScreenshots();

    bool QuitRequested() const { return quit_; }
    int Failures() const { return failures_; }
    // Lines whose time has not come yet (a run that ended first).
    std::size_t LinesLeft() const { return script_.lines.size() - next_; }

private:
    struct HeldFinger {
        int fingerId = 0;
        engine::Vector2 position;
        double liftAt = 0.0;  // game time; a tap lifts in the frame after it went down
        bool liftNextFrame = false;
    };

    void Play(const ScriptLine& line, double gameTime, engine::RawInput& input);
    void Press(const ScriptLine& line, engine::RawInput& input);
    // Why a press of the line's object would not land now, or "" with the point it would hit.
    std::string WhyNotPressable(const ScriptLine& line, engine::Vector2& centre) const;
    // True once the await line may pass: its object takes presses, or it waited too long.
    bool AwaitDone(const ScriptLine& line, double now);
    void Down(engine::Vector2 at, double liftAt, bool liftNextFrame, engine::RawInput& input);
    void LiftDue(double gameTime, engine::RawInput& input);
    int FreeFinger(const engine::RawInput& input) const;
    void Fail(const ScriptLine& line, const std::string& why);

    engine::Engine& world_;  // the run's world, which outlives the player
    InputScript script_;
    std::size_t next_ = 0;
    double shift_ = 0.0;          // game seconds the awaits so far have moved the lines by
    double awaitingSince_ = -1.0;  // when the current await line fell due, or -1
    std::vector<HeldFinger> held_;
    ScreenshotTaker screenshots_;
    std::vector<ScriptLine> dueShots_;
    bool quit_ = false;
    int failures_ = 0;
};

// A back end that adds a script's input to another's: the window's or the headless stepper's.
class ScriptedFrameBackend : public engine::IFrameBackend {
public:
    ScriptedFrameBackend(engine::IFrameBackend& inner, ScriptPlayer& player) : inner_(inner), player_(player) {}

    float NextFrameDelta() override { return inner_.NextFrameDelta(); }
    engine::RawInput PollInput() override;
    void Present() override {
        inner_.Present();
        player_.TakeDueScreenshots();
    }
    bool ShouldQuit() const override { return inner_.ShouldQuit() || player_.QuitRequested(); }

private:
    engine::IFrameBackend& inner_;
    ScriptPlayer& player_;
};

}  // namespace app
