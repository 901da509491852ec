#include "norvane/EngageNotifications.h"

engine::EngineStatic<int> EngageNotifications::scheduleRequests{0};
