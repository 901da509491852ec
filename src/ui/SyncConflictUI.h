#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Text;
}

// The save-conflict chooser: the local copy's column beside the cloud copy's, and one button for
// each. The game waits behind it before its first start, so it never closes without a choice.
class SyncConflictUI : public engine::ComponentOf<SyncConflictUI, StandardPopup> {
public:
    engine::Ref<engine::ui::Text> module1LevelText, module1HypeText, module1GemsText, module1DateText;
    engine::Ref<engine::ui::Text> module2LevelText, module2HypeText, module2GemsText, module2DateText;

    void SetSyncConflictData(const std::string& localLevel, const std::string& localResets,
                             const std::string& localGems, const std::string& localDate,
                             const std::string& cloudLevel, const std::string& cloudResets,
                             const std::string& cloudGems, const std::string& cloudDate);
    void OnUseLocalButtonPressed();
    void OnUseCloudButtonPressed();

protected:
    // The back key would leave the conflict pending and, before the first start, the game
    // uninitialised: here it does nothing.
    void LateUpdate() override {}
};
