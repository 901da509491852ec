#pragma once

#include <filesystem>
#include <memory>

#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferenceStore.h"
#include "tutorial/TutorialScript.h"

namespace testing_support {

// A player who went through the first-run tutorial long ago (the skipped tips marked as seen,
// as the developer reset's skip does), for tests about something else: a new store starts in
// the tutorial, which offers only its one control per step.
inline void FinishTutorial() { TutorialScript::SkipAllTutorials(); }

// The same for the game's own store in a data directory, before the game is started over it.
inline void FinishTutorialInDataDir(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    std::shared_ptr<platform::IPreferenceStore> store = platform::SqlitePreferenceStore::OpenInDataDir(dataDir);
    platform::PlayerPrefs::Scope scope(store);
    TutorialScript::SkipAllTutorials();
    store->Save();
}

}  // namespace testing_support
