#include "shop/GlobalAdHelper.h"

bool GlobalAdHelper::IsAdRunning = false;
