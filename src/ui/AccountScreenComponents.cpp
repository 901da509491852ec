/*
 * Teaches the component registry to build the account popups and the leaderboard from scene data,
 * and to call their button methods by name. RegisterAccountScreenComponents is the way in: it
 * pairs a type name with a reader that fills the component's fields from Properties, then adds a
 * handler for each button method. Type names, field keys and method names are plain text matched
 * at run time, so they have to agree with the scene data and the compiler cannot check them.
 */
#include "engine/scene/SceneData.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/AppleSignInHandler.h"
#include "ui/CloudBackupPopup.h"
#include "ui/LeaderboardItemUI.h"
#include "ui/LeaderboardUI.h"
#include "ui/NoInternetPopup.h"
#include "ui/SaveGameConflictPopup.h"
#include "ui/ScreenComponents.h"
#include "ui/SubmitNamePopup.h"
#include "ui/SyncConflictUI.h"

namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;

// A popup without fields of its own reads only the base's backdrop and body.
template <typename T>
void ReadPopupOnly(T& popup, const Properties& p) {
    // The template gives each such popup a reader with its own parameter type, as Register
    // expects, while the work stays in ReadPopup.
    ReadPopup(popup, p);
}

// Keeps the order of the list and turns every id into a sprite, without dropping empty or repeated
// ones.
std::vector<engine::ui::Sprite> Sprites(const Properties& p, const char* key) {
    std::vector<engine::ui::Sprite> sprites;
    for (const std::string& id : p.Strings(key)) sprites.push_back(engine::ui::Sprite{id});
    return sprites;
}

void ReadBackup(CloudBackupPopup& popup, const Properties& p) {
    // The base's backdrop and body are read here; a reader that leaves this call out would fill
    // only the popup's own fields.
    ReadPopup(popup, p);
    ReadObject(p, "backedUpText", popup.backedUpText);
    ReadObject(p, "noBackupText", popup.noBackupText);
    ReadObject(p, "loginText", popup.loginText);
    ReadObject(p, "loggedInText", popup.loggedInText);
    ReadObject(p, "facebookLoginButton", popup.facebookLoginButton);
    ReadObject(p, "facebookLogOutButton", popup.facebookLogOutButton);
    ReadObject(p, "appleLoginButton", popup.appleLoginButton);
    ReadRef(p, "playFabIdText", popup.playFabIdText);
    ReadRef(p, "deviceLogInButton", popup.deviceLogInButton);
    ReadObject(p, "loaderOverlay", popup.loaderOverlay);
    // Taken from the running platform and not from the scene, so the same scene data serves
    // devices with and without Apple sign-in.
    popup.isiOS = AppleSignInHandler::PlatformSupportsSignIn();
}

// The two modules use the same four endings, so a key copied from one to the other without
// changing its number would tie one side's text to the other side's field.
void ReadConflict(SyncConflictUI& popup, const Properties& p) {
    ReadPopup(popup, p);
    ReadRef(p, "module1LevelText", popup.module1LevelText);
    ReadRef(p, "module1HypeText", popup.module1HypeText);
    ReadRef(p, "module1GemsText", popup.module1GemsText);
    ReadRef(p, "module1DateText", popup.module1DateText);
    ReadRef(p, "module2LevelText", popup.module2LevelText);
    ReadRef(p, "module2HypeText", popup.module2HypeText);
    ReadRef(p, "module2GemsText", popup.module2GemsText);
    ReadRef(p, "module2DateText", popup.module2DateText);
}

// Reads a single row. The board does not read its rows' fields; it only collects references to
// them.
void ReadRow(LeaderboardItemUI& row, const Properties& p) {
    ReadRef(p, "character", row.character);
    ReadObject(p, "place1", row.place1);
    ReadObject(p, "place2", row.place2);
    ReadObject(p, "place3", row.place3);
    ReadRef(p, "placementText", row.placementText);
    ReadRef(p, "cashText", row.cashText);
    ReadRef(p, "nameText", row.nameText);
    ReadRef(p, "backgroundImage", row.backgroundImage);
}

void ReadLeaderboard(LeaderboardUI& board, const Properties& p) {
    // The key must match the scene data letter for letter, including unusual spelling and
    // capitals, so renaming the member is no reason to change the string.
    ReadObject(p, "leaderboadItemHolder", board.leaderboadItemHolder);
    // Rows are appended in the order of the scene's list. Nothing is cleared first, so reading the
    // same board twice would add its rows twice.
    for (LeaderboardItemUI* row : p.ComponentRefs<LeaderboardItemUI>("leaderboardItems")) board.leaderboardItems.emplace_back(row);
    ReadRef(p, "character", board.character);
    ReadRef(p, "placementText", board.placementText);
    ReadRef(p, "cashText", board.cashText);
    ReadRef(p, "nameText", board.nameText);
    ReadObject(p, "spinner", board.spinner);
    ReadObject(p, "spinnerBig", board.spinnerBig);
    ReadObject(p, "loginHolderGlobal", board.loginHolderGlobal);
    ReadObject(p, "loginHolderFriends", board.loginHolderFriends);
    ReadObject(p, "loginRewardHolder", board.loginRewardHolder);
    ReadObject(p, "bannedHolder", board.bannedHolder);
    ReadObject(p, "facebookLoginButton", board.facebookLoginButton);
    ReadObject(p, "FacebookInviteFriendsButton", board.FacebookInviteFriendsButton);
    ReadRef(p, "FacebookInviteFriendsButtonBackground", board.FacebookInviteFriendsButtonBackground);
    ReadObject(p, "globalButton", board.globalButton);
    ReadObject(p, "globalButtonInactive", board.globalButtonInactive);
    ReadObject(p, "topButton", board.topButton);
    ReadObject(p, "topButtonInactive", board.topButtonInactive);
    ReadObject(p, "friendsButton", board.friendsButton);
    ReadObject(p, "friendsButtonInactive", board.friendsButtonInactive);
    // Unlike the rows, the sprite lists are replaced as a whole, so a second read does not make
    // them grow.
    board.characterImages_male = Sprites(p, "characterImages_male");
    board.characterImages_female = Sprites(p, "characterImages_female");
    ReadRef(p, "submitNamePopup", board.submitNamePopup);
    ReadObject(p, "editNameButton", board.editNameButton);
    ReadRef(p, "editNameAnimator", board.editNameAnimator);
    // An absent address keeps the value the board already had.
    board.supportAddress = p.String("supportAddress").value_or(board.supportAddress);
}

// Wraps a method without arguments or result into the callback the registry takes. T is deduced
// from the method pointer, so a method the class merely inherits would give the base class as T;
// such a method needs T written out or a cast. The type name is passed separately and has to be
// kept in step by hand.
template <typename T>
void Handler(ComponentRegistry& registry, const char* type, const char* method, void (T::*call)()) {
    registry.RegisterHandler<T>(type, method, [call](T& target) { (target.*call)(); });
}

}  // namespace

void RegisterAccountScreenComponents(ComponentRegistry& registry) {
    // The same type name is repeated for the reader and each handler. A typing error in one of
    // them still compiles, but registers the handler under another name.
    registry.Register<CloudBackupPopup>("CloudBackupPopup", ReadBackup);
    Handler(registry, "CloudBackupPopup", "OnCloseButtonPressed", &CloudBackupPopup::OnCloseButtonPressed);
    Handler(registry, "CloudBackupPopup", "FacebookLoginPressed", &CloudBackupPopup::FacebookLoginPressed);
    Handler(registry, "CloudBackupPopup", "FacebookLogoutPressed", &CloudBackupPopup::FacebookLogoutPressed);
    Handler(registry, "CloudBackupPopup", "AppleLoginPressed", &CloudBackupPopup::AppleLoginPressed);
    Handler(registry, "CloudBackupPopup", "DisablePressed", &CloudBackupPopup::DisablePressed);
    Handler(registry, "CloudBackupPopup", "EnablePressed", &CloudBackupPopup::EnablePressed);

    registry.Register<SyncConflictUI>("SyncConflictUI", ReadConflict);
    Handler(registry, "SyncConflictUI", "OnUseLocalButtonPressed", &SyncConflictUI::OnUseLocalButtonPressed);
    Handler(registry, "SyncConflictUI", "OnUseCloudButtonPressed", &SyncConflictUI::OnUseCloudButtonPressed);

    // This popup has only buttons of its own, so the shared reader is enough; a new field would
    // call for a separate reader.
    registry.Register<SaveGameConflictPopup>("SaveGameConflictPopup", ReadPopupOnly<SaveGameConflictPopup>);
    Handler(registry, "SaveGameConflictPopup", "UseLocalSaveButtonPressed", &SaveGameConflictPopup::UseLocalSaveButtonPressed);
    Handler(registry, "SaveGameConflictPopup", "UseCloudSaveButtonPressed", &SaveGameConflictPopup::UseCloudSaveButtonPressed);

    // A lambda without captures serves as the reader, as there are just two texts beyond the
    // base's fields.
    registry.Register<SubmitNamePopup>("SubmitNamePopup", [](SubmitNamePopup& popup, const Properties& p) {
        ReadPopup(popup, p);
        ReadRef(p, "infoText", popup.infoText);
        ReadRef(p, "buttonText", popup.buttonText);
    });
    Handler(registry, "SubmitNamePopup", "OnYesPressed", &SubmitNamePopup::OnYesPressed);

    registry.Register<NoInternetPopup>("NoInternetPopup", ReadPopupOnly<NoInternetPopup>);
    Handler(registry, "NoInternetPopup", "OnCloseButtonPressed", &NoInternetPopup::OnCloseButtonPressed);

    // Rows have no handlers, only fields. They need their own registration because ReadLeaderboard
    // looks them up as components of this type.
    registry.Register<LeaderboardItemUI>("LeaderboardItemUI", ReadRow);
    registry.Register<LeaderboardUI>("LeaderboardUI", ReadLeaderboard);
    // These names are what a button in the scene refers to, so a new button method on the board
    // stays out of its reach until it gets a line here.
    Handler(registry, "LeaderboardUI", "CloseButtonPressed", &LeaderboardUI::CloseButtonPressed);
    Handler(registry, "LeaderboardUI", "OnShowTopButtonPressed", &LeaderboardUI::OnShowTopButtonPressed);
    Handler(registry, "LeaderboardUI", "OnShowGlobalButtonPressed", &LeaderboardUI::OnShowGlobalButtonPressed);
    Handler(registry, "LeaderboardUI", "OnShowFriendsButtonPressed", &LeaderboardUI::OnShowFriendsButtonPressed);
    Handler(registry, "LeaderboardUI", "OnEditNameButtonPressed", &LeaderboardUI::OnEditNameButtonPressed);
    Handler(registry, "LeaderboardUI", "OnPlayFabLoginButtonPressed", &LeaderboardUI::OnPlayFabLoginButtonPressed);
    Handler(registry, "LeaderboardUI", "OnFacebookLoginButtonPressed", &LeaderboardUI::OnFacebookLoginButtonPressed);
    Handler(registry, "LeaderboardUI", "InviteFriendsOnFacebook", &LeaderboardUI::InviteFriendsOnFacebook);
    Handler(registry, "LeaderboardUI", "OnContactUsButtonPressed", &LeaderboardUI::OnContactUsButtonPressed);

    // Registered without a reader or handlers: the scene can hold this component, but no fields
    // are read for it here and no button reaches it by name.
    registry.Register<AppleSignInHandler>("AppleSignInHandler");
}
