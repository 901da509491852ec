#include "norvane/AdManager.h"

engine::EngineStatic<bool> Norvane::Ads::AdManager::AdWasPlayed{false};
