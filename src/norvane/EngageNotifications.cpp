#include "norvane/EngageNotifications.h"

int EngageNotifications::scheduleRequests = 0;
