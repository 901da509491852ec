#include "shop/GlobalAdHelper.h"

engine::EngineStatic<bool> GlobalAdHelper::IsAdRunning{false};
