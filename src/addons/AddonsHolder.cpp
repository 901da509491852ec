#include "addons/AddonsHolder.h"

#include <sstream>

engine::EngineStatic<std::string> AddonsHolder::savedData_;

void AddonsHolder::InitializeFromSave(const std::string& data) { savedData_ = data; }

std::string AddonsHolder::Serialize() { return savedData_; }

void AddonsHolder::UnassignAll() {
    const std::string& data = savedData_;
    std::string result;
    std::istringstream entries(data);
    bool first = true;
    for (std::string entry; std::getline(entries, entry, ';');) {
        const std::size_t colon = entry.rfind(':');
        if (colon != std::string::npos) entry = entry.substr(0, colon) + ":0";
        result += (first ? "" : ";") + entry;
        first = false;
    }
    savedData_ = result;
}
