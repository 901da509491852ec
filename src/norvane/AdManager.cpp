#include "norvane/AdManager.h"

bool Norvane::Ads::AdManager::AdWasPlayed = false;
