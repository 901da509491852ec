#pragma once

namespace engine {

// The game's own request to end the process (a reset that erases the store at the next start).
// The application's frame loop stops after the frame in which it was made; it belongs to the
// engine, so a test's engine starts without one.
class ApplicationQuit {
public:
    static void Quit();
    static bool Requested();
};

}  // namespace engine
