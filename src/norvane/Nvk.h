/*
 * Gathers the managers' singletons under one name, so callers write Nvk::ads->... without knowing
 * the manager's namespace. The members are references to the static NvkSingleton objects, and the
 * manager behind one is created only when it is first reached through -> or *.
 */
#pragma once

#include "norvane/AdManager.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/LeaderboardManager.h"
#include "norvane/NotificationManager.h"
#include "norvane/PlatformStringManager.h"

// The framework's access point to its managers; each is its class's own engine-owned singleton.
class Nvk {
public:
    // Binding the reference touches only the singleton wrapper and creates no AdManager, so
    // including this header starts no service.
    inline static const Norvane::NvkSingleton<Norvane::Ads::AdManager>& ads = Norvane::Ads::AdManager::instance;
    inline static const Norvane::NvkSingleton<Norvane::Analytics::AnalyticsManager>& analytics =
        Norvane::Analytics::AnalyticsManager::instance;
    inline static const Norvane::NvkSingleton<Norvane::Notifications::NotificationManager>& notifications =
        Norvane::Notifications::NotificationManager::instance;
    inline static const Norvane::NvkSingleton<Norvane::Leaderboards::LeaderboardManager>& leaderboards =
        Norvane::Leaderboards::LeaderboardManager::instance;
    inline static const Norvane::NvkSingleton<Norvane::PlatformString::PlatformStringManager>& platformString =
        Norvane::PlatformString::PlatformStringManager::instance;

    Nvk() = delete;
};
