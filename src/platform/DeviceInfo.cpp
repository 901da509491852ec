/*
 * Answers questions about the device mostly from one process-wide record, asking the system for a
 * model or system name the record lacks. Setters fill the record, getters read it, and a Scope
 * swaps the whole of it for a fresh one and puts the old one back when it ends. The unique
 * identifier comes from the keychain if one is set, so UseKeychain belongs before the first
 * request for it. No lock guards the record, so callers must keep to one thread at a time.
 */
#include "platform/DeviceInfo.h"

#include <sys/random.h>
#include <sys/utsname.h>

#include <array>
#include <fstream>
#include <optional>
#include <random>
#include <utility>

#include "platform/Keychain.h"
#include "platform/Log.h"

namespace platform {
namespace {

// The defaults are the starting state that a Scope brings back, so a new field needs a sensible
// one.
struct DeviceState {
    std::shared_ptr<Keychain> keychain;
    std::string sessionIdentifier;  // when there is no keychain
    std::optional<std::string> model;
    std::optional<std::string> system;
    std::string platform = "Android";
    int width = 1080;
    int height = 1920;
    float dpi = 400.0f;  // without a window: a phone's 1080 x 1920 at 400 dpi
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

std::string RandomHex() {
    std::array<unsigned char, 16> bytes{};
    std::size_t filled = 0;
    // getrandom may give fewer bytes than asked, so the loop asks for the rest; an error ends it,
    // and the fallback then fills all 16 bytes anew.
    while (filled < bytes.size()) {
        const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    if (filled < bytes.size()) {
        std::random_device device;  // the kernel's source as well, through another door
        for (auto& byte : bytes) {
            byte = static_cast<unsigned char>(device());
        }
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

// A file that cannot be opened gives an empty text, which ModelName takes as no name.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

}  // namespace

void DeviceInfo::UseKeychain(std::shared_ptr<Keychain> keychain) { State().keychain = std::move(keychain); }

std::string DeviceInfo::UniqueIdentifier() {
    DeviceState& state = State();
    if (!state.keychain) {
        if (state.sessionIdentifier.empty()) {
            state.sessionIdentifier = RandomHex();
        }
        return state.sessionIdentifier;
    }
    // An empty entry counts as missing and is replaced.
    if (const auto stored = state.keychain->Get(UniqueIdentifierEntry); stored && !stored->empty()) {
        return *stored;
    }
    const std::string made = RandomHex();
    state.keychain->Set(UniqueIdentifierEntry, made);
    return made;
}

std::string DeviceInfo::ModelName() {
    if (State().model) {
        return *State().model;
    }
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? "Linux PC" : product;
}

std::string DeviceInfo::OperatingSystem() {
    if (State().system) {
        return *State().system;
    }
    utsname name{};
    if (uname(&name) != 0) {
        return "Linux";
    }
    return std::string(name.sysname) + " " + name.release;
}

std::string DeviceInfo::AppVersion() { return GF_APP_VERSION; }

std::string DeviceInfo::Platform() { return State().platform; }

bool DeviceInfo::SetPlatform(std::string_view platform) {
    for (const char* known : {"Editor", "iOS", "Android", "FireOS"}) {
        if (platform == known) {
            State().platform = known;
            return true;
        }
    }
    Log::Warning("Unknown platform " + std::string(platform) + "; keeping " + State().platform);
    return false;
}

void DeviceInfo::SetScreen(int width, int height, float dpi) {
    // An ignored size leaves the DPI unchanged as well.
    if (width <= 0 || height <= 0) {
        return;  // a minimised window reports nothing useful
    }
    State().width = width;
    State().height = height;
    State().dpi = dpi > 0.0f ? dpi : 0.0f;  // 0: the display cannot say
}

int DeviceInfo::ScreenWidth() { return State().width; }
int DeviceInfo::ScreenHeight() { return State().height; }
float DeviceInfo::ScreenDpi() { return State().dpi; }

// An override of empty text still counts as set.
void DeviceInfo::OverrideModelName(std::string model) { State().model = std::move(model); }
void DeviceInfo::OverrideOperatingSystem(std::string system) { State().system = std::move(system); }
// Defined here so that the header need not show DeviceState.
struct DeviceInfo::Scope::Saved {
    DeviceState state;
};

DeviceInfo::Scope::Scope() : previous_(std::make_unique<Saved>(Saved{std::exchange(State(), DeviceState())})) {}

// Moves the old record back, dropping whatever was set meanwhile; nested scopes must end in
// reverse order.
DeviceInfo::Scope::~Scope() { State() = std::move(previous_->state); }

}  // namespace platform
