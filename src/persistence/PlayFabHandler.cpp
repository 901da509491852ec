/*
 * Signs the player in to the PlayFab backend, brings the local save and the cloud copy into
 * agreement, and sends the game's leaderboard, friend and name requests. A start runs from
 * Initialization through AutoLogin to OnLoginSuccess, which asks for the server time and the user
 * data; the game is let in once both are there, or through SkipLogin when the network or a request
 * fails. Uploads stay blocked until a cloud read since login has been decided. Replies can come
 * late, so the callbacks written here that use the handler first test its alive_ token.
 */
#include "persistence/PlayFabHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/PlayerPrefKeys.h"
#include "core/PlayerPrefKeysNotSync.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "persistence/AppleSignInHandler.h"
#include "persistence/BackendGameLink.h"
#include "persistence/CloudConflictRule.h"
#include "persistence/DisplayNameTables.h"
#include "persistence/PlayFabUserData.h"
#include "persistence/VyNetwork.h"
#include "persistence/VyTime.h"
#include "platform/DeviceInfo.h"
#include "platform/Keychain.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SocialClient.h"
#include "platform/TextFormat.h"

using platform::BackendClient;
using platform::BackendError;
using platform::BackendUserData;
using platform::Log;
using platform::PlayerPrefs;

engine::Ref<PlayFabHandler> PlayFabHandler::instance;
engine::StaticEvent<> PlayFabHandler::OnLoggedIntoPlayfab;
engine::StaticEvent<> PlayFabHandler::OnPlayfabDataLoaded;
// True from the start, so a cover handed over before HideSplash has run comes up visible.
// UseSplash falls back on this value only when the previous cover no longer exists.
engine::EngineStatic<bool> PlayFabHandler::splashActive{true};
// Empty until a cloud read brings a list or AddDeviceID creates one. While it is empty,
// IsCrossDevicePlayer answers false and an upload leaves the list out.
engine::EngineStatic<std::optional<DeviceIDLoginList>> PlayFabHandler::deviceIDLoginList;
engine::EngineStatic<std::shared_ptr<platform::Keychain>> PlayFabHandler::keychain_;
engine::EngineStatic<std::shared_ptr<platform::ISocialClient>> PlayFabHandler::socialClient_;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Asked for at each use and not kept in a member, so a call goes to whichever link is current at
// that moment.
BackendGameLink& Game() { return BackendGameLink::Current(); }

// A missing key and an empty stored text give the same result. OnGetUserDataSuccess relies on this
// to hand the conflict rule an empty device or time when the cloud copy lacks one.
std::string ValueOrEmpty(const std::map<std::string, std::string>& data, const std::string& key) {
    const auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}

}  // namespace


// GetPlaceholderName uses a digit from 0 to 9 as an index into these tables without a range check,
// so each table needs at least ten entries.
PlayFabHandler::PlayFabHandler()
    : randomDisplayNamePart1Male(DisplayNameTables::Part1Male()),
      randomDisplayNamePart1Female(DisplayNameTables::Part1Female()),
      randomDisplayNamePart2(DisplayNameTables::Part2()) {}

// Only the registered handler clears the pointer: a duplicate that Start has destroyed must leave
// the surviving one in place.
PlayFabHandler::~PlayFabHandler() {
    if (instance == this) {
        instance = nullptr;
    }
}

// Until Start has registered a handler the scene is searched, so early callers can be served too.
// The result may still be null.
PlayFabHandler* PlayFabHandler::Instance() {
    if (instance == nullptr) {
        instance = engine::SceneManager::FindObjectOfType<PlayFabHandler>();
    }
    return instance;
}

// Optional: without a keychain, GetDeviceID uses the platform's identifier and stores nothing.
void PlayFabHandler::SetKeychain(std::shared_ptr<platform::Keychain> keychain) { keychain_ = std::move(keychain); }

platform::Keychain* PlayFabHandler::KeychainStore() { return keychain_.Get().get(); }

void PlayFabHandler::SetSocialClient(std::shared_ptr<platform::ISocialClient> client) {
    socialClient_ = std::move(client);
}

// The pointer is borrowed and may be null. socialClient_ keeps the ownership, so a caller should
// fetch it anew and not hold it past the next SetSocialClient.
platform::ISocialClient* PlayFabHandler::SocialClient() { return socialClient_.Get().get(); }

// Asks the client itself. The isLoggedIn member records only that a login has succeeded since it
// was last reset, and SaveDataToCloud tests both.
bool PlayFabHandler::IsClientLoggedIn() const {
    const BackendClient* client = BackendClient::Current();
    return client != nullptr && client->IsClientLoggedIn();
}

// Without a client the error callback runs before this returns. Either callback may be empty. The
// lambdas hold just the callbacks and not the handler, so they need no alive_ test.
void PlayFabHandler::GetServerTime(ServerTimeCallback onSuccess, ErrorCallback onError) {
    BackendClient* client = BackendClient::Current();
    if (client == nullptr) {
        if (onError) onError("No backend client");
        return;
    }
    client->GetTime(
        [onSuccess = std::move(onSuccess)](const platform::DateTime& utc) {
            if (onSuccess) onSuccess(utc);
        },
        [onError = std::move(onError)](const BackendError& error) {
            if (onError) onError(error.Report());
        });
}

// ---- Life cycle ----

void PlayFabHandler::Awake() { EnsureSplash(); }

// A second handler, such as one that comes with a reloaded scene, destroys itself before it can
// log in. The first one survives scene loads and is the one that runs Initialization.
void PlayFabHandler::Start() {
    if (instance != nullptr && instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    isLoggedIn = false;
    Initialization();
}

// Callbacks of requests still running hold weak pointers to alive_. Dropping it here makes them
// return before they touch this object.
void PlayFabHandler::OnDestroy() { *alive_ = false; alive_.reset(); }

// The spinner runs on unscaled time, so it keeps turning while the game's time scale is zero. The
// waiting flag is cleared before the login attempt, so a regained connection starts one attempt
// and not one in each frame.
void PlayFabHandler::Update() {
    TurnSpinner(engine::Time::UnscaledDeltaTime());
    if (waitForInternetConnection && VyNetwork::InternetReachable) {
        waitForInternetConnection = false;
        AutoLogin();
        FacebookActivation();
    }
}

// A return after a short absence refreshes the ban state and the user data; from
// RefocusReloginSeconds on, the whole login runs again. Losing the focus only notes the time.
void PlayFabHandler::OnApplicationFocus(bool focused) {
    if (!focused) {
        focusLostTime = VyTime::Now();
        return;
    }
    const double awaySeconds = (VyTime::Now() - focusLostTime).TotalSeconds();
    // A login, a read or an identity link in progress will finish by itself, and a second pass
    // would run into it. justStarted holds this off until Initialization has cleared it.
    if (willPotentiallyLinkIdentity || isLoggingIn || justStarted || isGettingUserData) {
        return;
    }
    if (awaySeconds < RefocusReloginSeconds) {
        Log::Info("PlayFab GetUserData (doReload)");
        PlayFabUserData::GetBanStateFromPlayfab();
        // This read goes through the full conflict rule, so a short trip away from the game can
        // end in a loaded cloud copy and a reloaded scene.
        GetUserData();
        return;
    }
    Initialization();
}

// ---- Splash ----

void PlayFabHandler::EnsureSplash() {
    if (!splash.expired()) {
        return;
    }
    // Until the scene hands over its own cover (UseSplash), a plain object with a spinner child.
    engine::GameObject& cover = engine::GameObject::Create("LoginSplash", &gameObject());
    // Made a child of the cover, so hiding the cover also hides the spinner and TurnSpinner stops.
    engine::GameObject& spinner = engine::GameObject::Create("Spinner", &cover);
    // The handles are weak: the engine owns the objects, and once a scene load has destroyed them
    // lock() gives null and not a dangling pointer.
    splash = cover.Handle();
    splashSpinner = spinner.Handle();
}

// Carries the state of the old cover and spinner over to the new ones, so a swap in the middle of
// a login neither uncovers the game too early nor brings back a splash already hidden.
void PlayFabHandler::UseSplash(engine::GameObject& cover, engine::GameObject& spinner) {
    const std::shared_ptr<engine::GameObject> previous = splash.lock();
    // A reload has already destroyed the last scene's cover: the splash shows while it is up.
    const bool shown = previous != nullptr ? previous->ActiveSelf() : splashActive;
    const std::shared_ptr<engine::GameObject> previousSpinner = splashSpinner.lock();
    // A spinner that is gone counts as turning, the same state in which HideSplash leaves it.
    const bool spinning = previousSpinner == nullptr || previousSpinner->ActiveSelf();
    // The stand-in made at wake-up is the handler's own child; the scene's cover replaces it.
    if (previous != nullptr && previous.get() != &cover && previous->transform().Parent() == &transform()) {
        engine::GameObject::Destroy(*previous);
    }
    splash = cover.Handle();
    splashSpinner = spinner.Handle();
    cover.SetActive(shown);
    spinner.SetActive(spinning);
}

// Treats the spinner's children as dots on a ring and sets only their alpha. With 8 dots and a
// phase of 0.5 the lead is 4.0: dot 4 is opaque, dot 3 trails by 1 and gets 0.875, dot 5 trails by
// 7 and would get 0.125, which the floor raises to 0.2.
void PlayFabHandler::TurnSpinner(float deltaTime) {
    const std::shared_ptr<engine::GameObject> spinner = splashSpinner.lock();
    // The phase stands still while the cover is hidden and goes on from there at the next show.
    if (spinner == nullptr || !spinner->ActiveInHierarchy()) {
        return;
    }
    const std::size_t dots = spinner->transform().ChildCount();
    if (dots == 0) {
        return;
    }
    constexpr float kTurnsPerSecond = 1.0f;
    // Keeps the phase from 0 to below 1 even after a long frame: 0.9 plus 2.3 seconds gives 3.2,
    // which becomes 0.2. Without the wrap the value would grow and lose precision.
    spinnerPhase_ = std::fmod(spinnerPhase_ + deltaTime * kTurnsPerSecond, 1.0f);
    const float lead = spinnerPhase_ * static_cast<float>(dots);
    for (std::size_t i = 0; i < dots; ++i) {
        auto* image = spinner->transform().GetChild(i)->gameObject().GetComponent<engine::ui::Image>();
        // A child without an image still counts as a place on the ring, so the light passes over
        // it in its turn.
        if (image == nullptr) continue;
        // How far this dot trails the lit one, in dots: the lit one is opaque, the tail fades.
        const float behind = std::fmod(lead - static_cast<float>(i) + static_cast<float>(dots), static_cast<float>(dots));
        engine::Color color = image->GetColor();
        color.a = std::max(0.2f, 1.0f - behind / static_cast<float>(dots));
        image->SetColor(color);
    }
}

// A cover or spinner that has been destroyed is passed over, so this can be called between two
// scenes.
void PlayFabHandler::ShowSplash(bool showSpinner) {
    if (auto cover = splash.lock()) cover->SetActive(true);
    if (auto spinner = splashSpinner.lock()) spinner->SetActive(showSpinner);
}

// Ends the splash for good: with splashActive cleared, a cover that arrives after the old one has
// been destroyed starts hidden. The spinner is switched on again under the hidden cover, ready for
// the next show.
void PlayFabHandler::HideSplash() {
    HideSplashObject();
    if (auto spinner = splashSpinner.lock()) spinner->SetActive(true);
    splashActive = false;
}

// Hides the cover but leaves splashActive as it is, so a cover from a later scene may come up
// visible again. The failure paths of the login and of the data read use this one.
void PlayFabHandler::HideSplashObject() {
    if (auto cover = splash.lock()) cover->SetActive(false);
}

// ---- Login ----

void PlayFabHandler::Initialization() {
    justStarted = false;
    ShowSplash(false);
    if (VyNetwork::InternetReachable) {
        AutoLogin();
        FacebookActivation();
        return;
    }
    // Offline the game starts from the local copy at once, and Update runs the login when the
    // connection appears.
    waitForInternetConnection = true;
    Log::Info("PlayFab Skip (Initialization)");
    SkipLogin();
}

// Lets the game start without an account. isLoggingIn has to fall here, or AutoLogin would turn
// away the later attempt made once the network is back.
void PlayFabHandler::SkipLogin() {
    Log::Info("PlayFab SkipLogin");
    isLoggingIn = false;
    Game().preStartInitalization();
}

void PlayFabHandler::AutoLogin() {
    Log::Info(std::string("AUTO LOGIN ---- IS LOGGING IN = ") + TrueFalse(isLoggingIn));
    // A login that is still running keeps the flag up until OnLoginSuccess, OnLoginFailure or
    // SkipLogin clears it.
    if (isLoggingIn) {
        return;
    }
    isLoggingIn = true;
    // A remembered Facebook login goes before the device login. This branch sends no login itself:
    // it sets the flag and returns, and the callers here run FacebookActivation straight
    // afterwards.
    if (PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithFacebook) == 1) {
        tryingToLoginWithFacebook = true;
        return;
    }
    // Only -1, which LogoutPlayfab writes, turns the silent device login off; any other value lets
    // it through.
    if (PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithDeviceID) != -1) {
        LoginWithDeviceID();
        return;
    }
    Log::Info("PlayFab Skip (AutoLogin)");
    SkipLogin();
}

// The callback is moved out and the member cleared before the call. A callback that starts another
// login can then set its own without losing it afterwards, and no result is delivered twice.
void PlayFabHandler::FinishLogin(bool success) {
    if (!loginFinishedCallback) return;
    LoginCallback finished = std::move(loginFinishedCallback);
    loginFinishedCallback = nullptr;
    finished(success);
}

// A stored id wins over the platform's current identifier, so an identifier that changes later
// still leads to the same account. An empty stored entry counts as missing and is written anew.
std::string PlayFabHandler::GetDeviceID() {
    if (keychain_) {
        const std::optional<std::string> stored = keychain_->Get(keychainDeviceIdEntry);
        if (stored && !stored->empty()) {
            return *stored;
        }
    }
    const std::string id = platform::DeviceInfo::UniqueIdentifier();
    if (keychain_) {
        keychain_->Set(keychainDeviceIdEntry, id);
    }
    return id;
}

std::string PlayFabHandler::DeviceIdFingerprint(std::string_view deviceId) {
    // FNV-1a: enough to tell devices apart in a log, far too short to stand in for the id.
    std::uint32_t hash = 2166136261u;
    for (const char c : deviceId) {
        // The cast keeps bytes from 128 up positive; where char is signed, they would otherwise be
        // sign-extended and flip the upper bits. The multiplication wraps modulo 2^32, which the
        // hash expects.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Eight hex digits and the terminating zero. An empty id, as from a cloud copy without a
    // device entry, gives the start value, 811c9dc5.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", hash);
    return text;
}

void PlayFabHandler::LoginWithDeviceID(LoginCallback onFinished, const std::string& /*forcedDeviceId*/) {
    Log::Info("PlayFab LoginWithDeviceID");
    const std::string deviceId = GetDeviceID();
    // The id is the account's credential: the log gets a fingerprint only.
    Log::Info("DeviceID: #" + DeviceIdFingerprint(deviceId));
    // Stored before the request, because the branch without a client answers within this same call
    // and OnLoginFailure hands the result to this callback.
    loginFinishedCallback = std::move(onFinished);
    tryingToLoginWithDeviceID = true;
    BackendClient* client = BackendClient::Current();
    if (client == nullptr) {
        // Goes the same way as a refused login, so the flags are reset and a waiting callback gets
        // its answer.
        BackendError error;
        error.name = "NoBackend";
        error.message = "no backend client";
        OnLoginFailure(error);
        return;
    }
    client->LoginWithDevice(deviceId, "ios", platform::DeviceInfo::ModelName(), true, Guard(&PlayFabHandler::OnLoginSuccess),
                            Guard(&PlayFabHandler::OnLoginFailure));
}

// The steps depend on their order: the trying flags choose the branch before they are cleared, the
// player's id is set before the listeners run, and the upload lock is closed before the cloud read
// that may open it.
void PlayFabHandler::OnLoginSuccess(const platform::BackendLoginResult& result) {
    isLoggingIn = false;
    if (result.newlyCreated && (tryingToLoginWithFacebook || tryingToLoginWithApple)) {
        Log::Info(tryingToLoginWithFacebook ? "New Account created with FB account!"
                                            : "New Account created with Apple account!");
        forceConflictResolutionAfterMigration = true;
    }
    Log::Info(std::string("PlayFab login success: ") + (loginFinishedCallback ? "callback" : "") +
              " tryingToLoginWithFacebook: " + TrueFalse(tryingToLoginWithFacebook));
    if (tryingToLoginWithFacebook) {
        // Has to be tested before the next line writes 1. A first Facebook login on this device
        // forces the conflict question in the coming read, just as a newly created account does.
        if (PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithFacebook) != 1) {
            forceConflictResolutionAfterMigration = true;
        }
        PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithFacebook, 1);
        LinkDeviceID();
    } else if (tryingToLoginWithApple) {
        PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithApple, 1);
        LinkDeviceID();
    } else {
        // Also overwrites the -1 of an earlier logout, so the next start logs in by itself again.
        PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithDeviceID, 1);
    }
    playFabID = result.playerId;
    Log::Info("PlayFab ID: " + playFabID);
    PlayFabUserData::SetPlayFabId(playFabID);
    tryingToLoginWithDeviceID = false;
    tryingToLoginWithFacebook = false;
    tryingToLoginWithApple = false;
    isLoggedIn = true;
    // The decision of an earlier login says nothing about this account's cloud copy, so
    // SaveDataToCloud stays shut until OnGetUserDataSuccess has run again.
    cloudReadDecidedSinceLogin_ = false;
    // Listeners find the player's id and isLoggedIn set, but the local values are still those from
    // before this login's cloud read.
    OnLoggedIntoPlayfab.Invoke();
    PlayFabUserData::GetBanStateFromPlayfab();
    // The server time is one half of the start gate and the read requested below is the other; see
    // DataLoaded and TimeLoaded.
    VyTime::CheckServerTime([alive = std::weak_ptr<bool>(alive_), this] {
        if (!alive.expired()) TimeLoaded();
    });
    Log::Info("PlayFab GetUserData (OnLoginSuccess)");
    GetUserData();
    // An account without an avatar gets the character selected on this device.
    if (result.avatarUrl.empty()) {
        UpdateProfileImage(PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterGender),
                           PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID));
    }
    // Must be set before the next call, which invents a name only when this one is empty.
    displayName = result.displayName;
    SetInitialDisplayName();
    // The login counts as finished here although the user data may still be on the way, so a
    // callback must not assume that the cloud state has been loaded.
    if (loginFinishedCallback) {
        LoginCallback finished = std::move(loginFinishedCallback);
        loginFinishedCallback = nullptr;
        finished(true);
    }
}

void PlayFabHandler::OnLoginFailure(const BackendError& error) {
    Log::Info("PlayFab login failure: " + error.Report());
    isLoggingIn = false;
    tryingToLoginWithDeviceID = false;
    // A failed social login is over: the next activation of the network must not repeat it.
    tryingToLoginWithFacebook = false;
    tryingToLoginWithApple = false;
    // This one code is taken as a ban; other errors leave the ban state as it was.
    if (error.code == 1002) {
        PlayFabUserData::SetIsBanned(true);
    }
    HideSplashObject();
    // A waiting callback decides what happens next. SkipLogin is for a login nobody waits for, and
    // only before the game has started, since a running game needs no second start.
    if (loginFinishedCallback) {
        LoginCallback finished = std::move(loginFinishedCallback);
        loginFinishedCallback = nullptr;
        finished(false);
        return;
    }
    if (!Game().gameStarted()) {
        Log::Info("PlayFab Skip (OnLoginFailure)");
        SkipLogin();
    }
}

// Best effort: both results are only logged and no flag waits for them, so the login goes on
// whether or not the link succeeds.
void PlayFabHandler::LinkDeviceID() {
    Log::Info("PlayFab LinkDeviceID");
    BackendClient* client = BackendClient::Current();
    if (client == nullptr) {
        return;
    }
    client->LinkDevice(
        GetDeviceID(), "android", true, [] { Log::Info("PlayFab Device ID link success"); },
        [](const BackendError& error) { Log::Info("OnLinkDeviceIDFailure: " + error.Report()); });
}

// The preference is cleared even without a social client, so the next AutoLogin does not take the
// Facebook branch.
void PlayFabHandler::LogoutFacebook() {
    if (platform::ISocialClient* social = SocialClient()) social->LogOut();
    PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithFacebook, 0);
}

void PlayFabHandler::LogoutPlayfab() {
    LogoutFacebook();
    if (BackendClient* client = BackendClient::Current()) {
        client->ForgetAllCredentials();
    }
    // The value must be -1 and not 0, because AutoLogin takes only -1 as a wish to stay logged
    // out.
    PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithDeviceID, -1);
    PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithFacebook, 0);
    // Also stops uploads, since SaveDataToCloud tests this flag first.
    isLoggedIn = false;
}

// ---- Start gate ----

void PlayFabHandler::DataLoaded() {
    Log::Info("PlayFab Data Loaded");
    OnPlayfabDataLoaded.Invoke();
    dataReady = true;
    // Data and time can arrive in either order, and the later of the two starts the game. Neither
    // flag is reset in these methods, so later reads and time checks call preStartInitalization
    // again, and it has to bear being repeated.
    if (timeReady) {
        Game().preStartInitalization();
    }
}

void PlayFabHandler::TimeLoaded() {
    timeReady = true;
    if (dataReady) {
        Game().preStartInitalization();
    }
}

// Loads the cloud copy that ResolveConflict has kept; with none kept it does nothing. The scene is
// reloaded only if the game is already up. During a start, the DataLoaded call inside the load
// opens the gate instead.
void PlayFabHandler::ContinueCloudGame() {
    if (!currentResult) {
        return;
    }
    // A copy, because loading raises events, and a listener could replace currentResult while it
    // is being read.
    const BackendUserData held = *currentResult;
    hasConflictToResolve = false;
    if (LoadCloudDataIntoLocalData(held) && Game().gameInitialized()) {
        ReloadGameScene();
    }
}

void PlayFabHandler::ResolveConlictUseLocalSave() {
    if (currentResult) {
        // Takes over the cloud copy's version number without its content: the player has seen that
        // version and turned it down, so the local state now counts as its successor.
        PlayerPrefs::SetInt(PlayerPrefKeys::LocalSaveFileID, static_cast<int>(currentResult->dataVersion));
    }
    Game().forceAutosave();
    hasConflictToResolve = false;
    // Before the game is initialized, DataLoaded opens the start gate, which the open question had
    // kept shut. If the logos have passed and only the start is left, the game is started
    // directly. A running game just goes on.
    if (!Game().gameInitialized()) {
        ShowSplash(false);
        Log::Info("PlayFab DataLoaded (ResolveConlictUseLocalSave)");
        DataLoaded();
    } else if (Game().logosShown() && !Game().gameStarted()) {
        Game().startGame();
    }
    HideSplash();
}

void PlayFabHandler::LoadFromCloud() {
    // An open shop blocks the read, because its result may reload the scene under the player.
    if (!IsClientLoggedIn() || Game().isShopOpened()) {
        return;
    }
    VyTime::CheckServerTime([alive = std::weak_ptr<bool>(alive_), this] {
        if (!alive.expired()) TimeLoaded();
    });
    Log::Info("PlayFab GetUserData (LoadFromCloud)");
    GetUserData();
}

// ---- Cloud copy ----

void PlayFabHandler::SaveData(const std::string& key, dataType type) {
    // Nothing is sent here: the pairs gather in dataToSave until SaveDataToCloud builds one blob
    // from them.
    dataToSave.emplace_back(key, CloudDataTable::ReadLocal(CloudDataTable::Entry{key.c_str(), type}));
}

void PlayFabHandler::SaveDataToCloud() {
    // Three locks: no login, a conflict the player has not settled, and no decided read since
    // login. Without the last one, an old local state could overwrite a newer cloud copy right
    // after login.
    if (!isLoggedIn || hasConflictToResolve || !cloudReadDecidedSinceLogin_) {
        return;
    }
    dataToSave.clear();
    achievementData.clear();
    for (const CloudDataTable::Entry& entry : CloudDataTable::Entries()) {
        // Achievements are not read from the local store like the other entries. Their text is
        // built below from the game's live list and added last.
        if (std::string_view(entry.key) == CloudDataTable::achievementDataKey) {
            continue;
        }
        SaveData(entry.key, entry.type);
    }
    achievementData = CloudDataTable::BuildAchievementData(Game().achievements());
    dataToSave.emplace_back(CloudDataTable::achievementDataKey, achievementData);

    std::map<std::string, std::optional<std::string>> request;
    // The game values travel as one blob. The save time and the device entries are separate keys,
    // so OnGetUserDataSuccess can compare them without unpacking the blob.
    request[CloudDataTable::generalDataKey] = CloudDataTable::BuildBlob(dataToSave);
    request[PlayerPrefKeys::LAST_TIME_SAVED] = PlayerPrefs::GetString(PlayerPrefKeys::LAST_TIME_SAVED);
    request[deviceIDKey] = platform::DeviceInfo::UniqueIdentifier();
    // With no list known the key is left out and not sent empty.
    if (deviceIDLoginList) {
        request[crossDeviceKey] = deviceIDLoginList->ToJson();
    }
    BackendClient* client = BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        return;
    }
    client->UpdateUserData(
        request,
        [](const std::uint32_t& version) {
            // The version in the reply becomes the local file id, which marks the local state as
            // matching that cloud version. A failed upload writes nothing, so the old id stands
            // and later reads still see the difference.
            PlayerPrefs::SetInt(PlayerPrefKeys::LocalSaveFileID, static_cast<int>(version));
            PlayerPrefs::SetInt(PlayerPrefKeys::LocalDataSuccessfullyUploaded, 1);
        },
        [](const BackendError&) {});
}

void PlayFabHandler::GetUserData() {
    // Returns without a word when a read is running or nobody is logged in. A caller gets no
    // result in either case and must not wait for one.
    if (isGettingUserData) {
        return;
    }
    BackendClient* client = BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        return;
    }
    // Raised before the call, because the reply clears it. Were the reply to come at once, raising
    // it afterwards would leave it up and block later reads.
    isGettingUserData = true;
    client->GetUserData({}, Guard(&PlayFabHandler::OnGetUserDataSuccess),
                        [alive = std::weak_ptr<bool>(alive_), this](const BackendError&) {
                            if (!alive.expired()) OnGetUserDataFailure();
                        });
}

void PlayFabHandler::OnGetUserDataFailure() {
    isGettingUserData = false;
    HideSplashObject();
    // Without this the game would wait behind the splash for good: play on from the local copy,
    // which stays off the cloud until a later read has compared the two.
    if (!Game().gameInitialized()) {
        Log::Info("PlayFab Skip (GetUserData failure)");
        SkipLogin();
    }
}

// Gathers what is known about both copies, lets CloudConflictRule choose, and carries the choice
// out. The flags at the end are set for each outcome, including the one in which the player is
// still to be asked.
void PlayFabHandler::OnGetUserDataSuccess(const BackendUserData& result) {
    const int deleteAll = PlayerPrefs::GetInt("DeleteAllAtStart");
    Log::Info("PlayFab will delete all: " + std::to_string(deleteAll));
    // The mark works for one read: it is cleared first, then the game goes on from the local state
    // and the cloud copy is not looked at. The read still counts as decided, so the next save may
    // upload.
    if (deleteAll == 1) {
        PlayerPrefs::SetInt("DeleteAllAtStart", 0);
        DataLoaded();
    } else {
        // SaveDataToCloud writes this entry with each upload, so it names the device that uploaded
        // last.
        const std::string cloudDevice = ValueOrEmpty(result.data, deviceIDKey);
        const auto list = result.data.find(crossDeviceKey);
        if (list != result.data.end() && !list->second.empty()) {
            // A list that cannot be parsed leaves the one in memory untouched.
            if (std::optional<DeviceIDLoginList> parsed = DeviceIDLoginList::FromJson(list->second)) {
                deviceIDLoginList = std::move(parsed);
            }
        }
        const std::string thisDevice = platform::DeviceInfo::UniqueIdentifier();
        // Has to come after the cloud's list has been taken over, or that list would replace this
        // device's fresh login time.
        AddDeviceID(thisDevice);
        Log::Info("Cloud device: #" + DeviceIdFingerprint(cloudDevice) + " / this device: #" +
                  DeviceIdFingerprint(thisDevice));

        CloudReadFacts facts;
        facts.cloudDevice = cloudDevice;
        facts.thisDevice = thisDevice;
        facts.localSaveFileID = PlayerPrefs::GetInt(PlayerPrefKeys::LocalSaveFileID);
        facts.dataVersion = result.dataVersion;
        facts.forceConflictResolutionAfterMigration = forceConflictResolutionAfterMigration;
        facts.localLastTimeSaved = PlayerPrefs::GetString(PlayerPrefKeys::LAST_TIME_SAVED);
        facts.cloudLastTimeSaved = ValueOrEmpty(result.data, PlayerPrefKeys::LAST_TIME_SAVED);
        facts.firstStart = PlayerPrefs::GetInt(PlayerPrefKeys::FIRSTSTART);
        // Still false during the first read that gets this far, because the flag is set only after
        // the decision.
        facts.loadedFromCloudThisSession = loadedFromCloudThisSession;
        facts.localDataSuccessfullyUploaded = PlayerPrefs::GetInt(PlayerPrefKeys::LocalDataSuccessfullyUploaded);

        switch (CloudConflictRule::Decide(facts)) {
            case CloudReadOutcome::KeepLocal:
                DataLoaded();
                break;
            case CloudReadOutcome::LoadCloud:
                TakeCloudCopy(result);
                break;
            case CloudReadOutcome::AskPlayer:
                // Cleared once the question is put, so the next read is not forced to ask again.
                // DataLoaded is not called in this case, so the start gate stays shut until the
                // player has answered.
                forceConflictResolutionAfterMigration = false;
                ResolveConflict(result);
                break;
            case CloudReadOutcome::OverwriteAndReload:
                OverwriteLocalDataToResolveConflict(result);
                break;
        }
    }
    loadedFromCloudThisSession = true;
    // Opens the upload lock for the asked case too; there hasConflictToResolve still holds saves
    // back until the player has chosen.
    cloudReadDecidedSinceLogin_ = true;
    // Cleared last, so a read requested while the outcome is being carried out does not start
    // inside this one.
    isGettingUserData = false;
}

// A game already running must reload to show the new values. During a start no reload is needed,
// because the game has yet to be built.
void PlayFabHandler::TakeCloudCopy(const BackendUserData& result) {
    if (LoadCloudDataIntoLocalData(result) && Game().gameInitialized()) {
        ReloadGameScene();
    }
}

void PlayFabHandler::ReloadGameScene() {
    Game().removeAllAddons();
    // Set before the load, so the mark is in place when the scene comes up.
    Game().setReload(true);
    Game().loadGameScene();
}

// Returns whether at least one cloud value was taken, and the callers reload the scene only then.
// The version number is adopted only together with values, so an unreadable copy does not pass for
// a loaded one.
bool PlayFabHandler::LoadCloudDataIntoLocalData(const BackendUserData& result) {
    const bool taken = LoadCloudData(result.data);
    if (taken) {
        PlayerPrefs::SetInt(PlayerPrefKeys::LocalSaveFileID, static_cast<int>(result.dataVersion));
    } else {
        // The local copy stays unmatched with the cloud version, so the next save uploads it over
        // the unreadable one.
        Log::Warning("The cloud copy (version " + std::to_string(result.dataVersion) +
                     ") holds no readable value; the local state is kept");
    }
    // Runs in both cases: an unreadable cloud copy must not keep the start gate shut.
    DataLoaded();
    return taken;
}

// A missing blob and a blob without a readable value both give false. One readable value is enough
// for true.
bool PlayFabHandler::LoadCloudData(const std::map<std::string, std::string>& data) {
    const auto blob = data.find(CloudDataTable::generalDataKey);
    if (blob == data.end()) {
        return false;
    }
    return CloudDataTable::LoadBlob(blob->second) > 0;
}

void PlayFabHandler::LoadData(const std::string& key, const std::string& value, dataType type, bool raiseOnly) {
    CloudDataTable::LoadData(key, value, type, raiseOnly);
}

// Keeps a copy of the reply, because the answer comes much later, through one of the two
// ResolveConlict methods or ContinueCloudGame. The flag is raised before the popup, so no save
// goes out while the question is open.
void PlayFabHandler::ResolveConflict(const BackendUserData& result) {
    currentResult = result;
    hasConflictToResolve = true;
    Game().showSyncConflictPopup(CloudConflictRule::BuildConflictTexts(result.data));
}

// Goes further than ContinueCloudGame: once the values are loaded it uploads them again and
// reloads the scene even if the game was not initialized yet.
void PlayFabHandler::ResolveConlictUseCloudSave() {
    if (currentResult) {
        const BackendUserData held = *currentResult;
        OverwriteLocalDataToResolveConflict(held);
    }
}

void PlayFabHandler::OverwriteLocalDataToResolveConflict(const BackendUserData& result) {
    const bool taken = LoadCloudDataIntoLocalData(result);
    // Must fall before SaveDataToCloud below, which refuses while a conflict is open. It falls for
    // an unreadable copy too, since the question has been answered.
    hasConflictToResolve = false;
    if (!taken) {
        return;  // nothing to reload into; the game plays on from the local state
    }
    ShowSplash(false);
    // The store now equals the cloud copy; the upload marks this device as the last uploader.
    cloudReadDecidedSinceLogin_ = true;
    SaveDataToCloud();
    ReloadGameScene();
}

// Sets this login's time on the entries with this id and appends a new one if there is none. The
// loop does not stop at the first match, so duplicates in a cloud list stay in step.
void PlayFabHandler::AddDeviceID(const std::string& deviceId) {
    if (!deviceIDLoginList) {
        deviceIDLoginList.Get().emplace();
    }
    const std::string now = VyTime::Serialize(VyTime::Now());
    bool matched = false;
    for (DeviceIDLoginValueObject& entry : deviceIDLoginList->deviceIDs) {
        if (entry.deviceID == deviceId) {
            entry.loginDateTime = now;
            matched = true;
        }
    }
    if (!matched) {
        deviceIDLoginList->deviceIDs.emplace_back(deviceId, now);
    }
}

// Tells whether at least two listed devices were used within the last seven days. This device
// counts with an age of 0 whatever its entry says.
bool PlayFabHandler::IsCrossDevicePlayer() {
    if (!deviceIDLoginList) {
        return false;
    }
    const std::string thisDevice = platform::DeviceInfo::UniqueIdentifier();
    const platform::DateTime now = VyTime::Now();
    int recent = 0;
    for (const DeviceIDLoginValueObject& entry : deviceIDLoginList->deviceIDs) {
        const double ageDays =
            entry.deviceID == thisDevice ? 0.0 : (now - VyTime::Parse(entry.loginDateTime)).TotalDays();
        // Exactly 7.0 days still counts. This device and one seen 6.5 days ago give 2 and true;
        // with the other at 8 days only 1 is counted, and the answer is false.
        if (ageDays <= 7.0) {
            ++recent;
        }
        if (recent > 1) {
            return true;
        }
    }
    return false;
}

// ---- Data requests ----

bool PlayFabHandler::IsOldVersion() { return IsOldVersion(platform::DeviceInfo::AppVersion()); }

// An exact match against a fixed list and not a comparison of numbers: a lower version that is not
// listed counts as current.
bool PlayFabHandler::IsOldVersion(std::string_view version) {
    return std::find(oldVersions.begin(), oldVersions.end(), version) != oldVersions.end();
}

void PlayFabHandler::UpdateLeaderboard(const std::string& statistic, int value, std::function<void()> finished) {
    Log::Info("UpdateLeaderboard: " + statistic + " value: " + std::to_string(value));
    UpdateLeaderboardAction = std::move(finished);
    BackendClient* client = BackendClient::Current();
    if (isWaitingForResponseUpdateLeaderboard || client == nullptr || !client->IsClientLoggedIn()) {
        return;
    }
    // A banned player's score is not sent, but the callback still runs so that the caller's flow
    // goes on.
    if (PlayFabUserData::IsBanned()) {
        if (UpdateLeaderboardAction) UpdateLeaderboardAction();
        return;
    }
    const nlohmann::json parameters{{"playerID", PlayFabUserData::PlayFabId()},
                                    {"cash", value},
                                    {"gems", Game().getGems()},
                                    {"leaderboardID", statistic}};
    isWaitingForResponseUpdateLeaderboard = true;
    // Both kinds of version send the same parameters; the function's name is the only difference.
    client->ExecuteFunction(
        IsOldVersion() ? "SubmitScore" : "SubmitScoreNew", parameters, false,
        [alive = std::weak_ptr<bool>(alive_), this](const nlohmann::json& result) {
            if (alive.expired()) return;
            Log::Info("Update Leaderboard Result = " + (result.is_null() ? std::string() : result.dump()));
            // Cleared before the callback, so the callback can submit the next score at once.
            isWaitingForResponseUpdateLeaderboard = false;
            if (UpdateLeaderboardAction) UpdateLeaderboardAction();
        },
        Guard(&PlayFabHandler::OnErrorShared));
}

// The flag is read before it is cleared. UpdateLeaderboardAction keeps its value after use, so an
// error that answers no pending submission would otherwise run an old callback again.
void PlayFabHandler::OnErrorShared(const BackendError& error) {
    Log::Info("PlayFab OnErrorShared:" + error.Report());
    const bool wasWaiting = isWaitingForResponseUpdateLeaderboard;
    isWaitingForResponseUpdateLeaderboard = false;
    if (wasWaiting && UpdateLeaderboardAction) UpdateLeaderboardAction();
}

void PlayFabHandler::GetLeaderboard(const std::string& statistic, BoardCallback onSuccess, BackendErrorCallback onError) {
    GetLeaderboardSuccessAction = std::move(onSuccess);
    GetLeaderboardErrorAction = std::move(onError);
    if (isWaitingForResponseGetLeaderboard) return;
    BackendClient* client = BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        // Answered within this call, so the error callback may run before GetLeaderboard returns.
        if (GetLeaderboardErrorAction) GetLeaderboardErrorAction(BackendError{BackendError::NotLoggedIn, 0, "NotLoggedIn", ""});
        return;
    }
    isWaitingForResponseGetLeaderboard = true;
    auto alive = std::weak_ptr<bool>(alive_);
    client->GetLeaderboard(
        statistic, 0, leaderboardMemberCount,
        [alive, this](const Board& board) {
            if (alive.expired()) return;
            if (GetLeaderboardSuccessAction) GetLeaderboardSuccessAction(board);
            isWaitingForResponseGetLeaderboard = false;
        },
        [alive, this](const BackendError& error) {
            if (alive.expired()) return;
            if (GetLeaderboardErrorAction) GetLeaderboardErrorAction(error);
            isWaitingForResponseGetLeaderboard = false;
        });
}

// Besides handing the board on, this keeps the player's own place up to date. It has its own
// callbacks and flag, so it can run beside the other board reads.
void PlayFabHandler::GetLeaderboardAroundPlayer(const std::string& statistic, BoardCallback onSuccess,
                                                BackendErrorCallback onError) {
    GetLeaderboardAroundPlayerSuccessAction = std::move(onSuccess);
    GetLeaderboardAroundPlayerErrorAction = std::move(onError);
    if (isWaitingForResponseGetLeaderboardAroundPlayer) return;
    BackendClient* client = BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        if (GetLeaderboardAroundPlayerErrorAction)
            GetLeaderboardAroundPlayerErrorAction(BackendError{BackendError::NotLoggedIn, 0, "NotLoggedIn", ""});
        return;
    }
    isWaitingForResponseGetLeaderboardAroundPlayer = true;
    auto alive = std::weak_ptr<bool>(alive_);
    client->GetLeaderboardAroundPlayer(
        statistic, leaderboardMemberCount,
        [alive, this](const Board& board) {
            if (alive.expired()) return;
            for (const auto& entry : board) {
                // Positions count from 0 and the stored place from 1, so an entry at position 3
                // gives place 4. If the player is not on the board, the former place stays.
                if (entry.playerId == playFabID) lifetimeEarningLeaderboardPosition = entry.position + 1;
            }
            Game().updateLeaderboardPlacement();
            if (GetLeaderboardAroundPlayerSuccessAction) GetLeaderboardAroundPlayerSuccessAction(board);
            isWaitingForResponseGetLeaderboardAroundPlayer = false;
        },
        [alive, this](const BackendError& error) {
            if (alive.expired()) return;
            if (GetLeaderboardAroundPlayerErrorAction) GetLeaderboardAroundPlayerErrorAction(error);
            isWaitingForResponseGetLeaderboardAroundPlayer = false;
        });
}

void PlayFabHandler::GetLeaderboardFriends(const std::string& statistic, BoardCallback onSuccess,
                                           BackendErrorCallback onError) {
    GetFriendLeaderboardSuccessAction = std::move(onSuccess);
    GetFriendLeaderboardErrorAction = std::move(onError);
    // Recorded even while a read is running: by this name the running read's answer is later
    // recognized as out of date.
    friendLeaderboardStatistic_ = statistic;
    if (isWaitingForResponseGetFriendLeaderboard) return;
    SendFriendLeaderboardRead();
}

// The answer to a read of another statistic than the one asked for since (the Android board
// still on the wire when the iOS one is wanted) would reach callbacks that take it for the
// wrong platform's board: it is dropped and the wanted statistic read instead.
void PlayFabHandler::SendFriendLeaderboardRead() {
    BackendClient* client = BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        if (GetFriendLeaderboardErrorAction)
            GetFriendLeaderboardErrorAction(BackendError{BackendError::NotLoggedIn, 0, "NotLoggedIn", ""});
        return;
    }
    // Fixes the name this request is sent with, while the member may change before the answer
    // arrives. The comparison below needs both.
    const std::string statistic = friendLeaderboardStatistic_;
    Log::Info("GetLeaderboardFriends: " + statistic);
    isWaitingForResponseGetFriendLeaderboard = true;
    auto alive = std::weak_ptr<bool>(alive_);
    // Answers true when it has sent a new read in place of the old one, and the caller must then
    // return without running a callback. It uses the handler without a test of its own, so it may
    // be called only after the alive check.
    auto superseded = [this, statistic] {
        if (statistic == friendLeaderboardStatistic_) return false;
        Log::Info("GetFriendLeaderboard: the answer for " + statistic + " is dropped, " + friendLeaderboardStatistic_ +
                  " was asked for since");
        SendFriendLeaderboardRead();
        return true;
    };
    client->GetFriendLeaderboard(
        statistic, 0, leaderboardMemberCount,
        [alive, this, superseded](const Board& board) {
            if (alive.expired()) return;
            Log::Info("GetFriendLeaderboardResult: Success");
            // Cleared before superseded(), which may send the next read and raise the flag again;
            // the other order would wipe the mark of that new request.
            isWaitingForResponseGetFriendLeaderboard = false;
            if (superseded()) return;
            if (GetFriendLeaderboardSuccessAction) GetFriendLeaderboardSuccessAction(board);
        },
        [alive, this, superseded](const BackendError& error) {
            if (alive.expired()) return;
            Log::Info("GetFriendLeaderboardError: " + error.Report());
            isWaitingForResponseGetFriendLeaderboard = false;
            // An error of an outdated read is not reported either, since the waiting callbacks
            // belong to the statistic that is now being read.
            if (superseded()) return;
            if (GetFriendLeaderboardErrorAction) GetFriendLeaderboardErrorAction(error);
        });
}

void PlayFabHandler::GetLeaderboardFriendsAroundPlayer(const std::string& statistic, BoardCallback onSuccess,
                                                       BackendErrorCallback onError) {
    GetFriendLeaderboardAroundPlayerSuccessAction = std::move(onSuccess);
    GetFriendLeaderboardAroundPlayerErrorAction = std::move(onError);
    if (isWaitingForResponseGetFriendLeaderboardAroundPlayer) return;
    BackendClient* client = BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        if (GetFriendLeaderboardAroundPlayerErrorAction)
            GetFriendLeaderboardAroundPlayerErrorAction(BackendError{BackendError::NotLoggedIn, 0, "NotLoggedIn", ""});
        return;
    }
    Log::Info("GetLeaderboardFriendsAroundPlayer: " + statistic);
    isWaitingForResponseGetFriendLeaderboardAroundPlayer = true;
    auto alive = std::weak_ptr<bool>(alive_);
    client->GetFriendLeaderboardAroundPlayer(
        statistic, leaderboardMemberCount,
        [alive, this](const Board& board) {
            if (alive.expired()) return;
            if (GetFriendLeaderboardAroundPlayerSuccessAction) GetFriendLeaderboardAroundPlayerSuccessAction(board);
            isWaitingForResponseGetFriendLeaderboardAroundPlayer = false;
        },
        [alive, this](const BackendError& error) {
            if (alive.expired()) return;
            if (GetFriendLeaderboardAroundPlayerErrorAction) GetFriendLeaderboardAroundPlayerErrorAction(error);
            isWaitingForResponseGetFriendLeaderboardAroundPlayer = false;
        });
}

// Has no waiting flag, unlike the board reads: each call that finds a logged-in client sends a
// request, and the answers go to the callbacks set last.
void PlayFabHandler::LoadFriendsList(std::function<void(const std::vector<platform::BackendFriend>&)> onSuccess,
                                     BackendErrorCallback onError) {
    LoadFriendsListSuccessAction = std::move(onSuccess);
    LoadFriendsListErrorAction = std::move(onError);
    BackendClient* client = BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        if (LoadFriendsListErrorAction)
            LoadFriendsListErrorAction(BackendError{BackendError::NotLoggedIn, 0, "NotLoggedIn", ""});
        return;
    }
    auto alive = std::weak_ptr<bool>(alive_);
    client->GetFriendsList(
        [alive, this](const std::vector<platform::BackendFriend>& friends) {
            if (alive.expired()) return;
            Log::Info("GetFriendsListResult: Success");
            // Stored before the callback, which is given the member itself, so a list that must
            // outlast the next answer has to be copied. A failed request leaves the former list in
            // place.
            friendsList = friends;
            if (LoadFriendsListSuccessAction) LoadFriendsListSuccessAction(friendsList);
        },
        [alive, this](const BackendError& error) {
            if (alive.expired()) return;
            Log::Info("GetFriendsListError: " + error.Report());
            if (LoadFriendsListErrorAction) LoadFriendsListErrorAction(error);
        });
}

void PlayFabHandler::UpdateDisplayName(const std::string& name, std::function<void(const std::string&)> onSuccess,
                                       BackendErrorCallback onError) {
    requestedDisplayName = name;
    UpdateDisplayNameSuccessAction = std::move(onSuccess);
    UpdateDisplayNameErrorAction = std::move(onError);
    BackendClient* client = BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        if (UpdateDisplayNameErrorAction)
            UpdateDisplayNameErrorAction(BackendError{BackendError::NotLoggedIn, 0, "NotLoggedIn", ""});
        return;
    }
    auto alive = std::weak_ptr<bool>(alive_);
    client->UpdateDisplayName(
        requestedDisplayName,
        [alive, this](const std::string& confirmed) {
            if (alive.expired()) return;
            // The name the backend confirms is adopted, not the one requested. After an error the
            // old name stays.
            displayName = confirmed;
            if (UpdateDisplayNameSuccessAction) UpdateDisplayNameSuccessAction(displayName);
        },
        [alive, this](const BackendError& error) {
            if (alive.expired()) return;
            if (UpdateDisplayNameErrorAction) UpdateDisplayNameErrorAction(error);
        });
}

void PlayFabHandler::SetInitialDisplayName() {
    if (displayName.empty()) {
        // No callbacks are passed. If the name is refused, displayName stays empty and a later
        // login that reports no name tries again.
        UpdateDisplayName(GetRandomDisplayName(), nullptr, nullptr);
    }
}

// Gender 2 draws the first part from the female table; any other value, 0 included, draws from the
// male one. Both parts are drawn independently, and the tables must not be empty.
std::string PlayFabHandler::GetRandomDisplayName() const {
    const auto& first = PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterGender) == 2 ? randomDisplayNamePart1Female
                                                                                         : randomDisplayNamePart1Male;
    // The table's size is passed as the upper bound, so the index stays inside only because that
    // bound is exclusive for whole numbers.
    const std::string& part1 = first[engine::Random::Range(0, static_cast<int>(first.size()))];
    const std::string& part2 =
        randomDisplayNamePart2[engine::Random::Range(0, static_cast<int>(randomDisplayNamePart2.size()))];
    return part1 + " " + part2;
}

// Derives the name from the first two characters of the id, so the same player and avatar give the
// same name each time. A character that is no digit counts as 0: "7A3F" gives the indices 7 and 0,
// "B4" gives 0 and 4.
std::string PlayFabHandler::GetPlaceholderName(const std::string& playerId, const std::string& avatarUrl) const {
    Log::Info("GetPlaceholderName: " + playerId + " / " + avatarUrl);
    int firstIndex = -1;
    int secondIndex = -1;
    for (const char c : playerId) {
        const int digit = (c >= '0' && c <= '9') ? c - '0' : 0;
        if (firstIndex == -1) {
            firstIndex = digit;
        } else if (secondIndex == -1) {
            secondIndex = digit;
        } else {
            break;
        }
    }
    // Reached only by ids shorter than two characters; their missing index is random, so such a
    // name can change from call to call.
    if (firstIndex == -1) firstIndex = engine::Random::Range(0, 9);
    if (secondIndex == -1) secondIndex = engine::Random::Range(0, 9);
    Log::Info(std::to_string(firstIndex) + "/" + std::to_string(secondIndex));
    // The avatar text begins with the gender digit. A '2' or an empty text chooses the female
    // table, anything else the male one.
    const auto& first =
        (avatarUrl.empty() || avatarUrl.front() == '2') ? randomDisplayNamePart1Female : randomDisplayNamePart1Male;
    return first[static_cast<std::size_t>(firstIndex)] + " " + randomDisplayNamePart2[static_cast<std::size_t>(secondIndex)];
}

// The text is the gender digit followed directly by the character's id: gender 1 and character 12
// give "112". It can be split again only because the gender takes a single digit.
void PlayFabHandler::UpdateProfileImage(int gender, int characterId) {
    BackendClient* client = BackendClient::Current();
    if (client == nullptr || !client->IsClientLoggedIn()) {
        return;
    }
    // A failed avatar update is logged like a submission error, but it answers no submission:
    // the pending submission's callback belongs to that submission's own answer.
    client->UpdateAvatarUrl(std::to_string(gender) + std::to_string(characterId), nullptr,
                            [](const BackendError& error) { Log::Info("PlayFab OnErrorShared:" + error.Report()); });
}
