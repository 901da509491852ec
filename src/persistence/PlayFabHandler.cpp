#include "persistence/PlayFabHandler.h"

engine::Event<> PlayFabHandler::OnLoggedIntoPlayfab;
PlayFabHandler* PlayFabHandler::instance = nullptr;

PlayFabHandler::~PlayFabHandler() {
    if (instance == this) {
        instance = nullptr;
    }
}

void PlayFabHandler::GetServerTime(ServerTimeCallback /*onSuccess*/, ErrorCallback onError) {
    if (onError) {
        onError("No backend session");
    }
}
