#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "persistence/CloudDataTable.h"
#include "persistence/DeviceIDLoginList.h"
#include "platform/BackendClient.h"
#include "platform/DateTime.h"

namespace platform {
class ISocialClient;
class Keychain;
}  // namespace platform

// The game's client of the backend: logs the player in by device id, reads and writes the cloud
// copy with its conflict rule, gates the start of the game on the cloud data and the server time,
// and serves the ban state, leaderboards and display names. One persistent component for the whole
// process: a copy in a reloaded scene removes itself. Main thread only.
class PlayFabHandler : public engine::Component {
public:
    using ServerTimeCallback = std::function<void(platform::DateTime utcTime)>;
    using ErrorCallback = std::function<void(const std::string& errorReport)>;
    using LoginCallback = std::function<void(bool success)>;
    using Board = std::vector<platform::BackendLeaderboardEntry>;
    using BoardCallback = std::function<void(const Board&)>;
    using BackendErrorCallback = std::function<void(const platform::BackendError&)>;
    using dataType = CloudDataType;

    static engine::Ref<PlayFabHandler> instance;
    static engine::StaticEvent<> OnLoggedIntoPlayfab;
    static engine::StaticEvent<> OnPlayfabDataLoaded;
    static engine::EngineStatic<bool> splashActive;

    static constexpr const char* LifetimeEarningAndroid = "LifetimeEarningAndroid";
    static constexpr const char* LifetimeEarningiOS = "LifetimeEarning2";
    static constexpr const char* LifetimeEarningMain = LifetimeEarningAndroid;
    static constexpr int leaderboardMemberCount = 100;
    static constexpr const char* deviceIDKey = "DeviceId";
    static constexpr const char* crossDeviceKey = "DeviceList";
    static constexpr const char* keychainDeviceIdEntry = "deviceID";
    // Within this many seconds away the cloud copy is read again; after longer a new login runs.
    static constexpr double RefocusReloginSeconds = 43'200.0;
    static constexpr std::array<const char*, 22> oldVersions{
        "0.9",   "0.9.1", "0.9.2", "1.0", "1.1", "1.2",   "1.2.1", "1.2.2", "1.2.3", "1.3",   "1.3.1",
        "1.3.2", "1.3.3", "1.4",   "1.4.1", "1.5", "1.5.1", "1.6",   "1.7",   "1.7.1", "1.7.2", "1.7.3"};

    // Null until the first cloud read of the process; survives scene reloads.
    static engine::EngineStatic<std::optional<DeviceIDLoginList>> deviceIDLoginList;

    PlayFabHandler();
    ~PlayFabHandler() override;
    PlayFabHandler(const PlayFabHandler&) = delete;
    PlayFabHandler& operator=(const PlayFabHandler&) = delete;

    // The registered handler; when none is registered yet, the first one in the scene.
    static PlayFabHandler* Instance();
    // Where the login's device id is kept; without one the platform identifier is used as is.
    static void SetKeychain(std::shared_ptr<platform::Keychain> keychain);
    static platform::Keychain* KeychainStore();
    // The social network's client; without one a social login fails as the network's start would.
    static void SetSocialClient(std::shared_ptr<platform::ISocialClient> client);
    static platform::ISocialClient* SocialClient();

    // The backend client holds a session.
    virtual bool IsClientLoggedIn() const;
    // The service's current UTC time; exactly one of the callbacks runs, on the main thread.
    virtual void GetServerTime(ServerTimeCallback onSuccess, ErrorCallback onError);

    // Login.
    void Initialization();
    void AutoLogin();
    void SkipLogin();
    void LoginWithDeviceID(LoginCallback onFinished = {}, const std::string& forcedDeviceId = "");
    static std::string GetDeviceID();
    // A short, non-secret stand-in of the device id for the log.
    static std::string DeviceIdFingerprint(std::string_view deviceId);
    void LinkDeviceID();
    void LogoutPlayfab();
    void LogoutFacebook();
    void FacebookActivation();
    void LoginWithFacebook(LoginCallback completion, bool askForFriends);
    void LoginToFacebook();
    void DoFacebookLoginRequest();
    void LinkFacebookAccount();
    void UnlinkFacebookAccount();
    void LoadUserData();
    void LoginApple(LoginCallback completion);
    void LinkPlayfabToApple();
    void DoFreshAppleLogin();
    void LoginToPlayfabWithApple(std::function<void(const platform::BackendLoginResult&)> onLoggedIn,
                                 std::function<void(const platform::BackendError&)> onError);
    void SwitchToOtherAccountUsingApple();

    void ShowSplash(bool showSpinner);
    void HideSplash();
    // Takes the scene's cover and spinner (the handler outlives a reload, the scene's objects do
    // not), keeping the shown state of the cover it had.
    void UseSplash(engine::GameObject& cover, engine::GameObject& spinner);
    void DataLoaded();
    void TimeLoaded();
    void ContinueCloudGame();
    void ResolveConlictUseLocalSave();
    void LoadFromCloud();

    // Cloud copy.
    virtual void SaveDataToCloud();
    void SaveData(const std::string& key, dataType type);
    void GetUserData();
    void OnGetUserDataSuccess(const platform::BackendUserData& result);
    // False when the copy held nothing readable: the local state stays and nothing is reloaded.
    bool LoadCloudDataIntoLocalData(const platform::BackendUserData& result);
    static bool LoadCloudData(const std::map<std::string, std::string>& data);
    static void LoadData(const std::string& key, const std::string& value, dataType type, bool raiseOnly);
    void ResolveConflict(const platform::BackendUserData& result);
    void ResolveConlictUseCloudSave();
    void OverwriteLocalDataToResolveConflict(const platform::BackendUserData& result);
    static void AddDeviceID(const std::string& deviceId);
    static bool IsCrossDevicePlayer();

    // Data requests.
    void UpdateLeaderboard(const std::string& statistic, int value, std::function<void()> finished);
    static bool IsOldVersion();
    static bool IsOldVersion(std::string_view version);
    void GetLeaderboard(const std::string& statistic, BoardCallback onSuccess, BackendErrorCallback onError);
    void GetLeaderboardAroundPlayer(const std::string& statistic, BoardCallback onSuccess, BackendErrorCallback onError);
    void GetLeaderboardFriends(const std::string& statistic, BoardCallback onSuccess, BackendErrorCallback onError);
    void GetLeaderboardFriendsAroundPlayer(const std::string& statistic, BoardCallback onSuccess,
                                           BackendErrorCallback onError);
    void LoadFriendsList(std::function<void(const std::vector<platform::BackendFriend>&)> onSuccess,
                         BackendErrorCallback onError);
    void UpdateDisplayName(const std::string& name, std::function<void(const std::string&)> onSuccess,
                           BackendErrorCallback onError);
    void SetInitialDisplayName();
    std::string GetRandomDisplayName() const;
    std::string GetPlaceholderName(const std::string& playerId, const std::string& avatarUrl) const;
    void UpdateProfileImage(int gender, int characterId);

    // Scene references: the full-screen cover while login and loading run, and its spinner.
    std::weak_ptr<engine::GameObject> splash;
    std::weak_ptr<engine::GameObject> splashSpinner;

    // Login state.
    bool isLoggedIn = false;
    bool isLoggingIn = false;
    bool justStarted = true;
    bool waitForInternetConnection = false;
    bool tryingToLoginWithDeviceID = false;
    bool tryingToLoginWithFacebook = false;
    bool tryingToLoginWithApple = false;
    bool forceConflictResolutionAfterMigration = false;
    bool willPotentiallyLinkIdentity = false;
    bool requestFriendsPermission = false;
    bool hasFriendsPermission = false;
    LoginCallback loginFinishedCallback;
    std::string playFabID;
    std::string displayName;
    std::string requestedDisplayName;
    std::string facebookName;
    platform::DateTime focusLostTime;
    bool timeReady = false;
    bool dataReady = false;

    // Cloud copy state.
    std::optional<platform::BackendUserData> currentResult;
    bool hasConflictToResolve = false;
    bool isGettingUserData = false;
    bool loadedFromCloudThisSession = false;
    std::vector<std::pair<std::string, std::string>> dataToSave;
    std::string achievementData;

    // Data request state.
    std::vector<platform::BackendFriend> friendsList;
    int lifetimeEarningLeaderboardPosition = 0;
    bool isWaitingForResponseUpdateLeaderboard = false;
    bool isWaitingForResponseGetLeaderboard = false;
    bool isWaitingForResponseGetLeaderboardAroundPlayer = false;
    bool isWaitingForResponseGetFriendLeaderboard = false;
    bool isWaitingForResponseGetFriendLeaderboardAroundPlayer = false;
    std::function<void()> UpdateLeaderboardAction;
    BoardCallback GetLeaderboardSuccessAction, GetLeaderboardAroundPlayerSuccessAction,
        GetFriendLeaderboardSuccessAction, GetFriendLeaderboardAroundPlayerSuccessAction;
    BackendErrorCallback GetLeaderboardErrorAction, GetLeaderboardAroundPlayerErrorAction,
        GetFriendLeaderboardErrorAction, GetFriendLeaderboardAroundPlayerErrorAction, LoadFriendsListErrorAction,
        UpdateDisplayNameErrorAction;
    std::function<void(const std::vector<platform::BackendFriend>&)> LoadFriendsListSuccessAction;
    std::function<void(const std::string&)> UpdateDisplayNameSuccessAction;

    const std::vector<std::string>& randomDisplayNamePart1Male;
    const std::vector<std::string>& randomDisplayNamePart1Female;
    const std::vector<std::string>& randomDisplayNamePart2;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void OnLoginSuccess(const platform::BackendLoginResult& result);
    void OnLoginFailure(const platform::BackendError& error);
    void OnSocialInitialized(bool initialized);
    // A social step that ends without a token (cancelled dialogue, failed start): the screen's
    // completion hears false; an automatic login goes on without the backend instead.
    void AbandonFacebookLogin();
    void OnLinkFacebookFailure(const platform::BackendError& error);
    void OnLinkAppleFailure(const platform::BackendError& error);
    // The platform's sign-in, then next; a credential of another kind ends the flow with false.
    void SignInWithApple(std::function<void()> next);
    // A stored identity token the backend refused: forget it and ask the platform once more.
    bool RetryWithFreshAppleToken(const platform::BackendError& error, std::function<void()> next);
    void FinishLogin(bool success);
    // Sends the friends read of the statistic asked for last (one in flight at a time).
    void SendFriendLeaderboardRead();
    // The friends tab asks for both platforms' boards in turn: a call that only replaced the
    // callbacks of a read in flight wants this statistic, whatever the one on the wire.
    std::string friendLeaderboardStatistic_;
    bool facebookRelinked_ = false;
    bool socialInitPending_ = false;
    bool appleTokenRenewed_ = false;
    void OnGetUserDataFailure();
    void OnErrorShared(const platform::BackendError& error);
    // The decision's "take the cloud copy": under a game that already read the store the copy
    // goes in only together with a reload, never under the running game.
    void TakeCloudCopy(const platform::BackendUserData& result);
    void ReloadGameScene();
    void HideSplashObject();
    void EnsureSplash();
    // The spinner's dots light up one after the other while it shows.
    void TurnSpinner(float deltaTime);
    float spinnerPhase_ = 0.0f;
    // Calls back into this component only while it is alive.
    template <typename F>
    auto Guard(F call) {
        return [alive = std::weak_ptr<bool>(alive_), this, call = std::move(call)](const auto&... args) {
            if (alive.expired()) return;
            (this->*call)(args...);
        };
    }

    // A cloud upload waits until the read after the login has been decided, so that a local
    // copy never overwrites a cloud copy it has not been compared with.
    bool cloudReadDecidedSinceLogin_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    static engine::EngineStatic<std::shared_ptr<platform::Keychain>> keychain_;
    static engine::EngineStatic<std::shared_ptr<platform::ISocialClient>> socialClient_;
};
