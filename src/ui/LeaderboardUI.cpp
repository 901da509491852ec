/*
 * Runs a three-tab leaderboard screen on asynchronous replies. Opening a tab resets the widgets,
 * checks login and ban, submits the player's score, and reads the boards from that submission's
 * completion. The board callbacks look at currentTab before they draw, since the player may have
 * switched tabs while a request was under way. The friends tab collects several replies in friends
 * and draws once they are all in. Name edits and logins end by opening a tab again, so they take
 * the same path.
 */
#include "ui/LeaderboardUI.h"

#include <cmath>

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TouchKeyboard.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "persistence/FacebookInviteFriend.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/PlayFabUserData.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/UrlOpener.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "ui/LeaderboardItemUI.h"
#include "ui/SubmitNamePopup.h"
#include "util/AudioIDs.h"

using platform::Log;
using platform::PlayerPrefs;
using Board = LeaderboardRules::Board;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

PlayFabHandler* Handler() { return PlayFabHandler::Instance(); }

// True also means that Handler() is not null, so code behind this check uses the handler without
// testing it again.
bool LoggedIn() {
    const PlayFabHandler* handler = Handler();
    return handler != nullptr && handler->isLoggedIn;
}

void Click() { engine::Audio::Play(AudioIDs::click); }

}  // namespace

// The word list is loaded once here and kept for each later SubmitName.
void LeaderboardUI::Awake() { badWords_ = BadWordFilter::FromAssets(engine::scene::AssetsDirectory()); }

void LeaderboardUI::OnDestroy() { *alive_ = false; }

// ---- Screen ----

void LeaderboardUI::Show() {
    gameObject().SetActive(true);
    // The count includes this visit, so the first opening stores 1 and the test below sees 1, not
    // 0.
    const int visits = PlayerPrefs::GetInt(PlayerPrefKeys::LEADERBOARD_VISITS) + 1;
    PlayerPrefs::SetInt(PlayerPrefKeys::LEADERBOARD_VISITS, visits);
    if (AchievementManager::instance != nullptr) {
        AchievementManager::instance->AddToAchievementProgress(AchievementKeys::LEADERBOARD_VISITS, 1);
    }
    if (editNameAnimator != nullptr) {
        // The edit button moves on visits 1, 2 and 3 while the name is unchanged. From visit 4, or
        // after a name edit, speed 0 holds the animation still.
        const bool attract = visits <= 3 && PlayerPrefs::GetInt(PlayerPrefKeys::HAS_CHANGED_USERNAME) == 0;
        editNameAnimator->SetSpeed(attract ? 1.0f : 0.0f);
    }
    // Once the login gems are claimed, the reward label is hidden and the button moves to x = 0,
    // keeping its height. PayFirstSocialLogin makes the same change when the claim happens while
    // the screen is open.
    if (PlayerPrefs::GetInt(PlayerPrefKeys::HAS_CLAIMED_FB_LOGIN_GEMS) == 1) {
        if (facebookLoginButton != nullptr) {
            auto* rect = facebookLoginButton->GetComponent<engine::RectTransform>();
            if (rect != nullptr) rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
        }
        SetShown(loginRewardHolder, false);
    }
    // LoginFinished reads this flag to choose the tab it opens, so a newly opened screen starts
    // without a preference for friends.
    isStateFriendsList = false;
    ClearPlayerLine();
    if (LoggedIn()) {
        Handler()->UpdateProfileImage(PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterGender),
                                      PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID));
    }
    ShowTopLeaderboard();
}

void LeaderboardUI::Hide() { gameObject().SetActive(false); }

void LeaderboardUI::CloseButtonPressed() {
    Click();
    Hide();
}

void LeaderboardUI::OnShowTopButtonPressed() {
    Click();
    ShowTopLeaderboard();
}

void LeaderboardUI::OnShowGlobalButtonPressed() {
    Click();
    ShowGlobalLeaderboard();
}

void LeaderboardUI::OnShowFriendsButtonPressed() {
    Click();
    ShowFriendsLeaderboard();
}

// Blanks the player's own line at the bottom of the flow. ShowPlayerLine fills it only when a
// reply contains the player, so without this an earlier tab's placement and cash would stay
// visible.
void LeaderboardUI::ClearPlayerLine() {
    SetText(placementText, "");
    SetText(cashText, "");
    SetText(nameText, "");
    if (character != nullptr) character->gameObject().SetActive(false);
    SetShown(editNameButton, false);
}

void LeaderboardUI::HideRows() {
    for (const auto& row : leaderboardItems) {
        if (row != nullptr) row->Hide();
    }
}

void LeaderboardUI::SetSpinner(bool shown) { SetShown(spinner, shown); }

// Each tab starts from this blank state. currentTab changes first, which is what makes replies
// meant for the previous tab fail their checks. Each tab has two button objects: the selected tab
// shows its inactive one, the other two show their pressable ones. All notices are hidden here, so
// PrepareBoardRequest only ever has to switch one on.
void LeaderboardUI::ResetTab(LeaderboardUITab tab) {
    currentTab = tab;
    SetShown(topButton, tab != LeaderboardUITab::Top50);
    SetShown(topButtonInactive, tab == LeaderboardUITab::Top50);
    SetShown(globalButton, tab != LeaderboardUITab::AroundPlayer);
    SetShown(globalButtonInactive, tab == LeaderboardUITab::AroundPlayer);
    SetShown(friendsButton, tab != LeaderboardUITab::Friends);
    SetShown(friendsButtonInactive, tab == LeaderboardUITab::Friends);
    SetShown(loginHolderGlobal, false);
    SetShown(loginHolderFriends, false);
    SetShown(bannedHolder, false);
    SetShown(FacebookInviteFriendsButton, false);
    SetSpinner(false);
    ClearPlayerLine();
    HideRows();
}

// Login is tested before the ban, so a player who is logged out sees only the login notice. On
// false the caller must stop: the spinner has not been started and nothing would turn it off. On
// true the handler exists, which SubmitScoreThen relies on.
bool LeaderboardUI::PrepareBoardRequest() {
    if (!LoggedIn()) {
        SetShown(loginHolderGlobal, true);
        return false;
    }
    if (PlayFabUserData::IsBanned()) {
        SetShown(bannedHolder, true);
        return false;
    }
    return true;
}

// Call only after PrepareBoardRequest returned true, as the handler is used here without a null
// check. The boards are read from next, after the submission completes, so that they can reflect
// the new score. Without a game core or player data the submitted value is 0.
void LeaderboardUI::SubmitScoreThen(std::function<void()> next) {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    const double lifetime = player != nullptr ? player->lifetimeCash : 0.0;
    Log::Info("SUBMIT: " + std::to_string(lifetime));
    // The functions passed as next capture this, so Alive wraps the completion and nothing runs
    // once this object has been destroyed.
    Handler()->UpdateLeaderboard(PlayFabHandler::LifetimeEarningMain, LargeNumberConverter::ConvertNumberToShortInt(lifetime),
                                 Alive([next = std::move(next)] { next(); }));
}

// The around-player board is read for both tabs, because the player's own line is taken from it.
// withTop adds the read that fills the rows of the top tab.
void LeaderboardUI::ReadBoards(bool withTop) {
    const LeaderboardUITab tab = currentTab;
    // The tab is captured at request time, so a late failure from a tab that was left does not
    // stop the spinner of the one now shown.
    auto failed = Alive([this, tab](const platform::BackendError&) {
        if (currentTab == tab) SetSpinner(false);
    });
    if (withTop) {
        Handler()->GetLeaderboard(
            PlayFabHandler::LifetimeEarningMain,
            Alive([this](const Board& board) {
                if (currentTab != LeaderboardUITab::Top50) return;
                SetSpinner(false);
                ShowRows(board, false);
            }),
            failed);
    }
    Handler()->GetLeaderboardAroundPlayer(
        PlayFabHandler::LifetimeEarningMain,
        Alive([this](const Board& board) {
            if (currentTab == LeaderboardUITab::AroundPlayer) {
                SetSpinner(false);
                ShowRows(board, false);
            }
            if (currentTab == LeaderboardUITab::Friends) {
                friends.ArriveAroundPlayer(board);
                ShowFriendsWhenReady();
                return;
            }
            // On the top tab neither branch above applies and the reply only fills the player's
            // line. The -1 asks for the position stored in the board entry itself.
            ShowPlayerLine(board, -1);
        }),
        failed);
}

void LeaderboardUI::ShowTopLeaderboard() {
    ResetTab(LeaderboardUITab::Top50);
    willShowLeaderboardAroundPlayer = false;
    if (!PrepareBoardRequest()) return;
    SetSpinner(true);
    SubmitScoreThen([this] {
        if (currentTab == LeaderboardUITab::Top50) ReadBoards(true);
    });
}

void LeaderboardUI::ShowGlobalLeaderboard() {
    ResetTab(LeaderboardUITab::AroundPlayer);
    willShowLeaderboardAroundPlayer = true;
    if (!PrepareBoardRequest()) return;
    SetSpinner(true);
    SubmitScoreThen([this] {
        if (currentTab == LeaderboardUITab::AroundPlayer) ReadBoards(false);
    });
}

void LeaderboardUI::ShowFriendsLeaderboard() {
    // Set before the early returns below, so a login started from one of the notices comes back to
    // this tab.
    isStateFriendsList = true;
    ResetTab(LeaderboardUITab::Friends);
    if (!PrepareBoardRequest()) return;
    const PlayFabHandler* handler = Handler();
    // Both conditions are needed: a stored Facebook login without the friends permission still
    // ends at the friends login notice.
    if (PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithFacebook) != 1 || !handler->hasFriendsPermission) {
        SetShown(loginHolderFriends, true);
        return;
    }
    SetSpinner(true);
    friends.Start();
    SubmitScoreThen([this] {
        if (currentTab != LeaderboardUITab::Friends) return;
        auto failed = Alive([this](const platform::BackendError&) {
            if (currentTab == LeaderboardUITab::Friends) SetSpinner(false);
        });
        // The boards are requested only after the friends list has loaded, since RowName looks up
        // friends' names in handler->friendsList. The list passed to the callback is not used
        // directly.
        Handler()->LoadFriendsList(
            Alive([this, failed](const std::vector<platform::BackendFriend>&) {
                if (currentTab != LeaderboardUITab::Friends) return;
                // Has to run before the two requests below, because both feed their replies into
                // this same object.
                friends.Start();
                // Two chains start here side by side: the platform boards, one after the other
                // through OnFriendsBoard, and the around-player board. Either may finish last, so
                // both end in ShowFriendsWhenReady.
                Handler()->GetLeaderboardFriends(PlayFabHandler::LifetimeEarningAndroid, Alive([this](const Board& board) {
                                                     Log::Info("PlayFab GetAndroidFriendsLeaderboardSuccess");
                                                     OnFriendsBoard(FriendsBoards::Platform::Android, board);
                                                 }),
                                                 failed);
                Handler()->GetLeaderboardFriendsAroundPlayer(PlayFabHandler::LifetimeEarningMain, Alive([this](const Board& board) {
                                                                 if (currentTab != LeaderboardUITab::Friends) return;
                                                                 friends.ArriveAroundPlayer(board);
                                                                 ShowFriendsWhenReady();
                                                             }),
                                                             failed);
            }),
            failed);
    });
}

// Stores one platform's board and lets Arrive decide what follows. If the Android board arrives
// and Arrive answers iOS, the iOS board is requested and its reply comes back to this method. The
// chain ends when Arrive returns no platform, and only then is the player's merged position read.
void LeaderboardUI::OnFriendsBoard(FriendsBoards::Platform platform, const Board& board) {
    if (currentTab != LeaderboardUITab::Friends) return;
    const std::optional<FriendsBoards::Platform> next = friends.Arrive(platform, board, Handler()->playFabID);
    if (!next) {
        friendsLeaderboardPosition = friends.Position();
        ShowFriendsWhenReady();
        return;
    }
    const bool ios = *next == FriendsBoards::Platform::iOS;
    Handler()->GetLeaderboardFriends(
        ios ? PlayFabHandler::LifetimeEarningiOS : PlayFabHandler::LifetimeEarningAndroid,
        Alive([this, ios, platform = *next](const Board& other) {
            Log::Info(ios ? "PlayFab GetiOSFriendsLeaderboardSuccess" : "PlayFab GetAndroidFriendsLeaderboardSuccess");
            OnFriendsBoard(platform, other);
        }),
        Alive([this](const platform::BackendError&) {
            if (currentTab == LeaderboardUITab::Friends) SetSpinner(false);
        }));
}

// Called after each chain's last reply. The earlier call finds Ready() false and returns with the
// spinner still on; the later one draws everything.
void LeaderboardUI::ShowFriendsWhenReady() {
    if (currentTab != LeaderboardUITab::Friends || !friends.Ready()) return;
    SetSpinner(false);
    const Board& merged = friends.Merged();
    SetShown(FacebookInviteFriendsButton, true);
    if (FacebookInviteFriendsButtonBackground != nullptr) {
        // The invite button takes the colour of the row that would follow the last friend. With 7
        // friends the rows are 0 to 6, row 6 is even, and RowColor(7) gives the button the odd
        // colour, so the stripes continue.
        FacebookInviteFriendsButtonBackground->SetColor(LeaderboardItemUI::RowColor(static_cast<int>(merged.size())));
    }
    ShowRows(merged, true);
    // Must run before the name and edit button are set below: it writes the display name and shows
    // the edit button, and both are overridden for this tab. If both names are empty, whatever it
    // wrote stays.
    ShowPlayerLine(friends.AroundPlayer(), friendsLeaderboardPosition);
    const PlayFabHandler* handler = Handler();
    const std::string& name = !handler->facebookName.empty() ? handler->facebookName : handler->displayName;
    if (!name.empty()) SetText(nameText, LeaderboardRules::EscapeRichText(name));
    SetShown(editNameButton, false);
}

// Picks the name in rising priority: the display name, a placeholder built from the player id and
// avatar if that is empty, and on the friends board a non-empty Facebook name over either.
// Escaping comes last so that it covers each of these sources, as the row shows the text
// unchanged.
std::string LeaderboardUI::RowName(const platform::BackendLeaderboardEntry& entry, bool isFriendsLeaderboard) const {
    const PlayFabHandler* handler = Handler();
    std::string name = !entry.displayName.empty() ? entry.displayName
                                                  : handler->GetPlaceholderName(entry.playerId, entry.avatarUrl);
    if (isFriendsLeaderboard) {
        if (entry.playerId == handler->playFabID) {
            if (!handler->facebookName.empty()) name = handler->facebookName;
        } else {
            for (const auto& friendEntry : handler->friendsList) {
                if (friendEntry.playerId == entry.playerId && !friendEntry.facebookName.empty()) name = friendEntry.facebookName;
            }
        }
    }
    return LeaderboardRules::EscapeRichText(name);
}

// Walks the row objects, not the board, so entries beyond the last row are not shown and spare
// rows are hidden. This clears leftovers when a shorter board follows a longer one.
void LeaderboardUI::ShowRows(const Board& board, bool isFriendsLeaderboard) {
    int playerRow = -1;
    for (std::size_t i = 0; i < leaderboardItems.size(); ++i) {
        LeaderboardItemUI* row = leaderboardItems[i];
        if (row == nullptr) continue;
        if (i >= board.size()) {
            row->Hide();
            continue;
        }
        const auto& entry = board[i];
        row->Show(SelectCharacterSprite(entry.avatarUrl), entry.position, RowName(entry, isFriendsLeaderboard),
                  LeaderboardRules::CashText(entry.value), static_cast<int>(i));
        if (entry.playerId == Handler()->playFabID) {
            row->SetAsPlayer();
            // This is the index in the list, not the placement: a player placed 120th may sit in
            // row 4 of the around-player board. Scrolling needs the row.
            playerRow = static_cast<int>(i);
        }
    }
    if (playerRow >= 0) StartCoroutine(ChangeScrollRectSettings(playerRow));
}

// A position of -1 means the entry's own position is used. The friends tab passes its merged
// position instead, because a single board's position does not count friends on the other
// platform. If the player is not in the board, the line is left as it was.
void LeaderboardUI::ShowPlayerLine(const Board& board, int position) {
    for (const auto& entry : board) {
        if (entry.playerId != Handler()->playFabID) continue;
        SetText(placementText, LeaderboardRules::PlacementText(position == -1 ? entry.position : position));
        SetText(cashText, LeaderboardRules::CashText(entry.value));
        if (!entry.displayName.empty()) SetText(nameText, LeaderboardRules::EscapeRichText(entry.displayName));
        SetShown(editNameButton, true);
        if (character != nullptr) {
            character->gameObject().SetActive(true);
            character->SetSprite(SelectCharacterSprite(entry.avatarUrl));
        }
        return;
    }
}

// Brings the player's row into view after the rows are filled. The first wait gives the layout a
// frame to place rows that were just activated, since their positions are read below.
engine::Coroutine LeaderboardUI::ChangeScrollRectSettings(int playerRow) {
    co_await engine::WaitForFrame();
    engine::GameObject* content = leaderboadItemHolder;
    engine::Transform* parent = content != nullptr ? content->transform().Parent() : nullptr;
    auto* scroll = parent != nullptr ? parent->gameObject().GetComponent<engine::ui::ScrollRect>() : nullptr;
    // scroll can only be found through content, so beyond this line content is not null either.
    if (scroll == nullptr) co_return;
    // Clamped while the content is moved, so the elastic spring does not pull against the new
    // position; Elastic returns one frame later.
    scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
    // Rows 0 to 5 leave the scroll position alone; row 6 is the first that moves it.
    if (playerRow > 5 && !leaderboardItems.empty() && leaderboardItems[0] != nullptr &&
        static_cast<std::size_t>(playerRow) < leaderboardItems.size() && leaderboardItems[playerRow] != nullptr) {
        auto* first = leaderboardItems[0]->gameObject().GetComponent<engine::RectTransform>();
        auto* row = leaderboardItems[playerRow]->gameObject().GetComponent<engine::RectTransform>();
        auto* holder = content->GetComponent<engine::RectTransform>();
        if (first != nullptr && row != nullptr && holder != nullptr) {
            // Subtracting three times the first row's offset keeps some space above the player.
            // With rows 100 high and the first at y = -50, row 10 lies at -1050, and |-1050 + 150|
            // scrolls by 900. Its top edge is at 1000, so one whole row stays visible above it.
            const float y = std::max(0.0f, std::fabs(row->AnchoredPosition().y - 3.0f * first->AnchoredPosition().y));
            holder->SetAnchoredPosition({0.0f, y});
        }
    }
    co_await engine::WaitForFrame();
    scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Elastic);
}

// ---- Name edit ----

void LeaderboardUI::OnEditNameButtonPressed() {
    Click();
    const PlayFabHandler* handler = Handler();
    // Opening the keyboard returns at once. Update polls it from then on, and the big spinner
    // stays up until it reports an end.
    keyboard = engine::TouchKeyboard::Open(handler != nullptr ? handler->displayName : "", kNameLimit);
    keyboardIsOpen = true;
    SetShown(spinnerBig, true);
}

void LeaderboardUI::Update() {
    if (!keyboardIsOpen || keyboard == nullptr) return;
    switch (keyboard->GetStatus()) {
        case engine::TouchKeyboard::Status::Visible:
            return;
        case engine::TouchKeyboard::Status::Done:
            // Cleared before the name is submitted, so later frames return early and one edit is
            // submitted once.
            keyboardIsOpen = false;
            SubmitName(keyboard->Text());
            SetShown(spinnerBig, false);
            return;
        // Both endings drop the typed text, and the current name stays.
        case engine::TouchKeyboard::Status::Canceled:
        case engine::TouchKeyboard::Status::LostFocus:
            keyboardIsOpen = false;
            SetShown(spinnerBig, false);
            return;
    }
}

// The word check runs on the cleaned name, which is the same string that is sent. A rejected name
// never reaches the backend and does not set the changed-name flag.
void LeaderboardUI::SubmitName(const std::string& typed) {
    const std::string name = LeaderboardRules::RemoveEmoji(typed);
    if (badWords_.ContainsBadWord(name)) {
        if (submitNamePopup != nullptr) submitNamePopup->ShowProfaneState();
        SetSpinner(false);
        return;
    }
    PlayFabHandler* handler = Handler();
    if (handler == nullptr) return;
    handler->UpdateDisplayName(
        name, Alive([this](const std::string&) { ShowGlobalLeaderboard(); }),
        Alive([this](const platform::BackendError&) {
            SetSpinner(false);
            if (submitNamePopup != nullptr) submitNamePopup->ShowBasicState();
        }));
    // Show tests this flag to decide whether the edit button still attracts attention.
    PlayerPrefs::SetInt(PlayerPrefKeys::HAS_CHANGED_USERNAME, 1);
    if (editNameAnimator != nullptr) {
        // Rewinds to the start before freezing; speed 0 alone would leave the button stuck in the
        // middle of its movement.
        editNameAnimator->Play("EditButtonAnim", -1, 0.0f);
        editNameAnimator->SetSpeed(0.0f);
    }
}

// ---- Logins ----

void LeaderboardUI::OnPlayFabLoginButtonPressed() {
    Click();
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent("PLAYFAB_OPT_IN");
    FirebaseEventCreator::LogEvent("playfab_opt", FirebaseEventCreator::Parameter{"type", std::string("in")});
    if (PlayFabHandler* handler = Handler()) {
        handler->LoginWithDeviceID(Alive([this](bool success) { LoginFinished(success); }), "");
    }
}

void LeaderboardUI::OnFacebookLoginButtonPressed() {
    Click();
    PlayFabHandler* handler = Handler();
    // Leaves before the spinner starts, because without a handler no callback would come to stop
    // it.
    if (handler == nullptr) return;
    SetSpinner(true);
    // The first social login's gems are paid once it succeeded, never for the press alone.
    handler->LoginWithFacebook(Alive([this](bool success) {
                                   if (success) PayFirstSocialLogin();
                                   LoginFinished(success);
                               }),
                               true);
    // Logged for the press, without waiting for the result, unlike the gems above.
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent("LOGIN_WITH_FACEBOOK");
    FirebaseEventCreator::LogEvent("login_with_facebook");
}

void LeaderboardUI::PayFirstSocialLogin() {
    if (PlayerPrefs::GetInt(PlayerPrefKeys::HAS_CLAIMED_FB_LOGIN_GEMS) != 0) return;
    // Claimed before paid: a second success (or a crash in between) never pays twice.
    PlayerPrefs::SetInt(PlayerPrefKeys::HAS_CLAIMED_FB_LOGIN_GEMS, 1);
    // Written to storage before the gems are granted, so the claim also survives a crash that
    // follows.
    PlayerPrefs::Save();
    if (facebookLoginButton != nullptr) {
        if (auto* rect = facebookLoginButton->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
        }
    }
    SetShown(loginRewardHolder, false);
    if (BoostManager::instance != nullptr) {
        BoostManager::instance->ActivateBoost(BoostManager::BoostType::Gems, std::vector<int>{kFirstLoginGems}, 0, false,
                                              false);
    }
    // The claim is already stored and will not be paid again, so the game is saved at once to keep
    // the gems from being lost.
    if (GameCore::instance != nullptr) GameCore::instance->SaveGame(true, false);
}

// The result is not needed: opening the tab again checks the login itself, so after a failed login
// the player sees the login notice again.
void LeaderboardUI::LoginFinished(bool /*success*/) {
    SetSpinner(false);
    if (isStateFriendsList) ShowFriendsLeaderboard();
    else ShowGlobalLeaderboard();
}

void LeaderboardUI::InviteFriendsOnFacebook() { FacebookInviteFriend::InviteFriend(); }

// ---- Mail and avatars ----

std::string LeaderboardUI::FeedbackMailUrl() const {
    return LeaderboardRules::FeedbackMailUrl(supportAddress, platform::DeviceInfo::ModelName(),
                                             platform::DeviceInfo::OperatingSystem(),
                                             PlayerPrefs::GetString(PlayerPrefKeys::UserPlayFabID),
                                             platform::DeviceInfo::AppVersion());
}

void LeaderboardUI::OnContactUsButtonPressed() {
    Click();
    // A mail program that cannot be opened only leaves a warning in the log; the player sees no
    // message.
    if (!platform::UrlOpener().Open(FeedbackMailUrl())) Log::Warning("The mail program could not be opened");
}

// Gender 1 selects the male table and every other value the female one. A negative index from
// SpriteIndex means there is no picture to use, and the result is then an empty sprite.
engine::ui::Sprite LeaderboardUI::GetCharacterSprite(int genderID, int charID) const {
    const std::vector<engine::ui::Sprite>& table = genderID == 1 ? characterImages_male : characterImages_female;
    const int index = LeaderboardRules::SpriteIndex(charID, static_cast<int>(table.size()));
    return index < 0 ? engine::ui::Sprite{} : table[static_cast<std::size_t>(index)];
}

// Callers pass an entry's avatarUrl. It is parsed into a gender and a character id that select a
// built-in picture, so nothing is downloaded.
engine::ui::Sprite LeaderboardUI::SelectCharacterSprite(const std::string& characterID) const {
    const LeaderboardRules::Avatar avatar = LeaderboardRules::ParseAvatar(characterID);
    return GetCharacterSprite(avatar.gender, avatar.characterId);
}
