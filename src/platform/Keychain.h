#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

// Named secrets (the device id, identity tokens) in a file of their own that only the player's
// account can read (mode 0600), kept apart from the preference store so that they never travel
// with a cloud copy. Values are never written to the log; errors name the entry only.
class Keychain {
public:
    static constexpr const char* DefaultFileName = "keychain.json";

    explicit Keychain(std::filesystem::path file);
    static Keychain InDataDir(const std::filesystem::path& dataDir) { return Keychain(dataDir / DefaultFileName); }

    std::optional<std::string> Get(const std::string& name) const;
    bool Has(const std::string& name) const { return entries_.count(name) > 0; }
    // Each change is written to disk at once (replacing the file whole); false when that failed,
    // the entry then lives for this run only.
    bool Set(const std::string& name, const std::string& value);
    bool Delete(const std::string& name);

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    bool Write() const;

    std::filesystem::path file_;
    std::map<std::string, std::string> entries_;
};

}  // namespace platform
