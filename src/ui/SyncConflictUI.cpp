#include "ui/SyncConflictUI.h"

#include "engine/ui/Text.h"
#include "persistence/PlayFabHandler.h"
#include "platform/Log.h"

namespace {

void Set(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

PlayFabHandler* Handler() {
    PlayFabHandler* handler = PlayFabHandler::Instance();
    if (handler == nullptr) platform::Log::Warning("Save conflict chosen without a backend handler");
    return handler;
}

}  // namespace

void SyncConflictUI::SetSyncConflictData(const std::string& localLevel, const std::string& localResets,
                                         const std::string& localGems, const std::string& localDate,
                                         const std::string& cloudLevel, const std::string& cloudResets,
                                         const std::string& cloudGems, const std::string& cloudDate) {
    Set(module1LevelText, "LEVEL " + localLevel);
    Set(module1HypeText, "<color=white>RESETS: </color>" + localResets);
    Set(module1GemsText, localGems + " GEMS");
    Set(module1DateText, localDate);
    Set(module2LevelText, "LEVEL " + cloudLevel);
    Set(module2HypeText, "<color=white>RESETS: </color>" + cloudResets);
    Set(module2GemsText, cloudGems + " GEMS");
    Set(module2DateText, cloudDate);
}

void SyncConflictUI::OnUseLocalButtonPressed() {
    // Hidden first: taking the local copy may start the game, whose first frame must not find
    // the chooser still open.
    Hide();
    if (PlayFabHandler* handler = Handler()) handler->ResolveConlictUseLocalSave();
}

void SyncConflictUI::OnUseCloudButtonPressed() {
    // Taking the cloud copy reloads the scene, which destroys this popup: hide before.
    Hide();
    if (PlayFabHandler* handler = Handler()) handler->ResolveConlictUseCloudSave();
}
