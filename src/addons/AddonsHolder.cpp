#include "addons/AddonsHolder.h"

engine::EngineStatic<std::string> AddonsHolder::savedData_;

void AddonsHolder::InitializeFromSave(const std::string& data) { savedData_ = data; }

std::string AddonsHolder::Serialize() { return savedData_; }
