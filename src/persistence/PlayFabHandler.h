#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "platform/DateTime.h"

// Still to be completed: the backend login, account links, cloud copy and data requests. For now
// only what the local save and the trusted clock reach: the login event, the upload after a save
// and the backend's server-time request. The real handler registers itself as `instance`; with
// none registered there is no session, no upload and no server time.
class PlayFabHandler {
public:
    using ServerTimeCallback = std::function<void(platform::DateTime utcTime)>;
    using ErrorCallback = std::function<void(const std::string& errorReport)>;

    // Raised after every successful login.
    static engine::Event<> OnLoggedIntoPlayfab;
    static PlayFabHandler* instance;

    PlayFabHandler() = default;
    virtual ~PlayFabHandler();
    PlayFabHandler(const PlayFabHandler&) = delete;
    PlayFabHandler& operator=(const PlayFabHandler&) = delete;

    // The backend client holds a session (logged in).
    virtual bool IsClientLoggedIn() const { return false; }
    // The service's current UTC time; exactly one of the callbacks runs, on the main thread.
    virtual void GetServerTime(ServerTimeCallback onSuccess, ErrorCallback onError);
    // Builds and sends the cloud copy of the store.
    virtual void SaveDataToCloud() {}
};
