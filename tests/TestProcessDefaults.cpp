// Linked into every test program: the environment the tests expect, whoever starts them
// (ctest, a debugger, a developer running the binary by hand).
#include <cstdlib>

extern "C" {

// The sanitizers read these before any constructor runs. Leaks of the system's video, audio and
// font libraries are suppressed by name.
const char* __lsan_default_options() { return "suppressions=" GF_SOURCE_DIR "/tests/lsan.supp"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}  // extern "C"

namespace {

// Window and sound tests run without a display or a sound card.
const bool kEnvironmentSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
