#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "persistence/BadWordFilter.h"
#include "persistence/FriendsBoards.h"
#include "persistence/LeaderboardRules.h"

class LeaderboardItemUI;
class SubmitNamePopup;

namespace engine {
class TouchKeyboard;
namespace ui {
class Animator;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

enum class LeaderboardUITab { Top50 = 0, AroundPlayer = 1, Friends = 2 };

// The leaderboard, second sub-tab of the Fame tab: the top of the board, the board around the
// player and the social-network friends (both platforms merged), with the name edit, logins,
// invitations and the feedback mail. Replies of a tab that was left are dropped.
class LeaderboardUI : public engine::ComponentOf<LeaderboardUI> {
public:
    static constexpr int kNameLimit = 25;
    static constexpr int kFirstLoginGems = 5;

    // Scene references.
    engine::Ref<engine::GameObject> leaderboadItemHolder;
    std::vector<engine::Ref<LeaderboardItemUI>> leaderboardItems;
    engine::Ref<engine::ui::Image> character;
    engine::Ref<engine::ui::Text> placementText, cashText, nameText;
    engine::Ref<engine::GameObject> spinner, spinnerBig;
    engine::Ref<engine::GameObject> loginHolderGlobal, loginHolderFriends, loginRewardHolder, bannedHolder;
    engine::Ref<engine::GameObject> facebookLoginButton;
    engine::Ref<engine::GameObject> FacebookInviteFriendsButton;
    engine::Ref<engine::ui::Image> FacebookInviteFriendsButtonBackground;
    engine::Ref<engine::GameObject> globalButton, globalButtonInactive, topButton, topButtonInactive, friendsButton,
        friendsButtonInactive;
    std::vector<engine::ui::Sprite> characterImages_male, characterImages_female;
    engine::Ref<SubmitNamePopup> submitNamePopup;
    engine::Ref<engine::GameObject> editNameButton;
    engine::Ref<engine::ui::Animator> editNameAnimator;
    // The feedback mail's address (a setting of the scene).
    std::string supportAddress = "support@glimmerfold.example";

    // State.
    LeaderboardUITab currentTab = LeaderboardUITab::Top50;
    bool isStateFriendsList = false;
    bool willShowLeaderboardAroundPlayer = false;
    FriendsBoards friends;
    int friendsLeaderboardPosition = 0;
    std::shared_ptr<engine::TouchKeyboard> keyboard;
    bool keyboardIsOpen = false;

    void Show();
    void Hide();
    void CloseButtonPressed();
    void OnShowTopButtonPressed();
    void OnShowGlobalButtonPressed();
    void OnShowFriendsButtonPressed();
    void OnEditNameButtonPressed();
    void OnPlayFabLoginButtonPressed();
    void OnFacebookLoginButtonPressed();
    void LoginFinished(bool success);
    void InviteFriendsOnFacebook();
    void OnContactUsButtonPressed();

    void ShowTopLeaderboard();
    void ShowGlobalLeaderboard();
    void ShowFriendsLeaderboard();
    // The display-name edit's submission: emoji removed, the bad-word check, then the backend.
    void SubmitName(const std::string& typed);

    engine::ui::Sprite GetCharacterSprite(int genderID, int charID) const;
    engine::ui::Sprite SelectCharacterSprite(const std::string& characterID) const;
    std::string FeedbackMailUrl() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetTab(LeaderboardUITab tab);
    void ClearPlayerLine();
    void HideRows();
    void SetSpinner(bool shown);
    // Submits the score, then runs next; without a login or when banned shows the notice instead.
    bool PrepareBoardRequest();
    void SubmitScoreThen(std::function<void()> next);
    void ReadBoards(bool withTop);
    void ShowRows(const LeaderboardRules::Board& board, bool isFriendsLeaderboard);
    void ShowPlayerLine(const LeaderboardRules::Board& board, int position);
    void OnFriendsBoard(FriendsBoards::Platform platform, const LeaderboardRules::Board& board);
    void ShowFriendsWhenReady();
    void PayFirstSocialLogin();
    std::string RowName(const platform::BackendLeaderboardEntry& entry, bool isFriendsLeaderboard) const;
    // Replies and completions reach this screen only while it lives.
    template <typename F>
    auto Alive(F call) {
        return [alive = std::weak_ptr<bool>(alive_), call = std::move(call)](const auto&... args) {
            if (!alive.expired()) call(args...);
        };
    }
    engine::Coroutine ChangeScrollRectSettings(int playerRow);

    BadWordFilter badWords_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
