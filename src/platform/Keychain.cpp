/*
 * Keeps named text entries in memory and mirrors them in a JSON file. The constructor loads the
 * file once; Get then reads from the map, while Set and Delete change the map first and have Write
 * save all of it. Write fills a temporary file and renames it over the real one, so a failed save
 * leaves the previous file in place.
 */
#include "platform/Keychain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    // write may take fewer bytes than asked: with 100 to go and 60 taken, the next round sends the
    // remaining 40 from offset 60.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Keychain::Keychain(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Keychain::Load() {
    struct stat info {};
    if (::stat(file_.c_str(), &info) != 0) {
        return;
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Log::Warning("The keychain file was readable by others; access is narrowed to its owner");
        ::chmod(file_.c_str(), kOwnerOnly);
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json entries = nlohmann::json::parse(text.str(), nullptr, false);
    // Parsing with exceptions off gives a discarded value for broken text, which is no object
    // either, so one check covers both cases.
    if (!entries.is_object()) {
        Log::Error("The keychain file could not be read; its entries are created anew");
        return;
    }
    for (const auto& [name, value] : entries.items()) {
        if (value.is_string()) {
            entries_[name] = value.get<std::string>();
        }
    }
}

std::optional<std::string> Keychain::Get(const std::string& name) const {
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool Keychain::Set(const std::string& name, const std::string& value) {
    entries_[name] = value;
    if (!Write()) {
        Log::Error("Could not store the keychain entry " + name);
        return false;
    }
    return true;
}

bool Keychain::Delete(const std::string& name) {
    // An absent name counts as deleted, and the file is not touched.
    if (entries_.erase(name) == 0) {
        return true;
    }
    if (!Write()) {
        Log::Error("Could not remove the keychain entry " + name);
        return false;
    }
    return true;
}

bool Keychain::Write() const {
    std::error_code error;
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), error);
    }
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [name, value] : entries_) {
        entries[name] = value;
    }
    // Invalid UTF-8 in a value must not throw: replace it rather than lose the whole file.
    const std::string text = entries.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The temporary file sits beside the real one because rename can replace a file in one step
    // only within a file system.
    const std::filesystem::path temporary = file_.string() + ".tmp";
    // Created owner-only from the first byte; fchmod also undoes an unusual umask.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
    if (fd < 0) {
        return false;
    }
    // fsync comes before the rename, so the new contents are flushed before the name points to
    // them; a failure at one step skips the rest.
    const bool written = ::fchmod(fd, kOwnerOnly) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), file_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
