#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Keychain;

// What the game asks about the device it runs on. The application sets the platform string from
// its command line and the window back end sets the screen; the rest is read from the system.
class DeviceInfo {
public:
    // Where the unique identifier is kept; without a keychain it is made anew each run.
    static void UseKeychain(std::shared_ptr<Keychain> keychain);
    // A 32-character lowercase hexadecimal id from the system's strong random source, made once
    // and kept in the keychain, so it stays the same across runs and reinstalls of the game data.
    static std::string UniqueIdentifier();
    static constexpr const char* UniqueIdentifierEntry = "deviceUniqueIdentifier";

    static std::string ModelName();
    static std::string OperatingSystem();
    static std::string AppVersion();  // the version text of this build

    // "Editor", "iOS", "Android" (the default) or "FireOS"; SetPlatform refuses any other text.
    static std::string Platform();
    static bool SetPlatform(std::string_view platform);

    // An empty size is ignored; a DPI the display cannot give is 0.
    static void SetScreen(int width, int height, float dpi);
    static int ScreenWidth();
    static int ScreenHeight();
    static float ScreenDpi();

    // Test hooks: fixed texts instead of the system's.
    static void OverrideModelName(std::string model);
    static void OverrideOperatingSystem(std::string system);

    // The device as it starts (no keychain, no overrides, the default platform and screen) for
    // as long as the scope lives, then the device as it was before, so whatever a test set or a
    // window reported stays with that test.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        struct Saved;
        std::unique_ptr<Saved> previous_;
    };
};

}  // namespace platform
