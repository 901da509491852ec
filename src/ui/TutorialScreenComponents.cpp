/*
 * Teaches the scene loader about the character, tutorial and settings screens. For each component
 * type it registers a reader, which fills the fields of a new component from the scene's
 * properties, and where needed a set of named handlers that scene data can refer to by string.
 * RegisterTutorialScreenComponents is the single way in and the functions above it are its parts.
 * Property keys and handler names are plain strings matched at run time, so the compiler does not
 * notice when one no longer fits the scene.
 */
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/SceneData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Character.h"
#include "ui/CharacterController.h"
#include "ui/CharacterHandler.h"
#include "ui/CharacterSelection.h"
#include "ui/NotificationsPopup.h"
#include "ui/ScreenComponents.h"
#include "ui/SettingsPopup.h"
#include "ui/TutorialCharacter.h"

namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;
using engine::ui::Sprite;

// A missing key keeps the table as it was, while a key with an empty list empties it. The sprites
// keep the order of the ids, so a position in the scene's list is the same position in the table.
void ReadSprites(const Properties& p, const char* key, std::vector<Sprite>& table) {
    if (!p.Has(key)) return;
    // The scene's list replaces the table and is not added to it: three old entries and two ids
    // give two sprites, not five.
    table.clear();
    for (const std::string& id : p.Strings(key)) table.push_back(Sprite{id});
}

// Male and female looks have separate tables, holders and images, so a new kind of face needs a
// line for each of the two.
void ReadController(CharacterController& c, const Properties& p) {
    ReadSprites(p, "bodyMale", c.bodyMale);
    ReadSprites(p, "bodyFemale", c.bodyFemale);
    ReadSprites(p, "facesNeutralMale", c.facesNeutralMale);
    ReadSprites(p, "facesHappyMale", c.facesHappyMale);
    ReadSprites(p, "facesWinkMale", c.facesWinkMale);
    ReadSprites(p, "facesNeutralFemale", c.facesNeutralFemale);
    ReadSprites(p, "facesHappyFemale", c.facesHappyFemale);
    ReadSprites(p, "facesWinkFemale", c.facesWinkFemale);
    ReadObject(p, "characterHolderMale", c.characterHolderMale);
    ReadObject(p, "characterHolderFemale", c.characterHolderFemale);
    ReadRef(p, "maleBodyImage", c.maleBodyImage);
    ReadRef(p, "maleFaceImage", c.maleFaceImage);
    ReadRef(p, "femaleBodyImage", c.femaleBodyImage);
    ReadRef(p, "femaleFaceImage", c.femaleFaceImage);
    // Falls back to the value the field already has, so the default stays in the class and is not
    // repeated here.
    c.hideYPos = p.Float("hideYPos").value_or(c.hideYPos);
}

void ReadCharacter(Character& c, const Properties& p) {
    ReadObject(p, "bubble", c.bubble);
    ReadRef(p, "bubbleText", c.bubbleText);
    ReadRef(p, "characterController", c.characterController);
}

// Each head sprite is replaced only if its key is present, so a scene may set one and leave the
// other at its default.
void ReadHead(CharacterHead& h, const Properties& p) {
    ReadRef(p, "image", h.image);
    if (const auto id = p.String("head_neutral")) h.head_neutral = Sprite{*id};
    if (const auto id = p.String("head_happy")) h.head_happy = Sprite{*id};
}

// Parts that TutorialCharacter scales, fades or switches on and off are read as whole objects.
// Parts it calls by type, such as the bubble's text and the controllers, are read as component
// references.
void ReadSpeaker(TutorialCharacter& s, const Properties& p) {
    ReadObject(p, "character", s.character);
    ReadRef(p, "characterController", s.characterController);
    ReadObject(p, "bubble", s.bubble);
    ReadRef(p, "bubbleText", s.bubbleText);
    ReadObject(p, "tapToContinueLabel", s.tapToContinueLabel);
    ReadObject(p, "fader", s.fader);
    // A second controller besides characterController: this one belongs to the small figure that
    // leaves when the speaker appears and returns when it hides.
    ReadRef(p, "miniCharacter", s.miniCharacter);
}

// ReadPopup handles the popup's common part and the lines after it add what only this screen has.
// ReadSettings follows the same pattern.
void ReadPicker(CharacterSelection& s, const Properties& p) {
    ReadPopup(s, p);
    ReadRef(p, "miniCharacter", s.miniCharacter);
    ReadRef(p, "characterController", s.characterController);
    // The two buttons are held as objects, not as Button components.
    ReadObject(p, "maleButton", s.maleButton);
    ReadObject(p, "femaleButton", s.femaleButton);
}

// A field added to SettingsPopup that the scene should fill needs its line here; without one it
// silently keeps its default.
void ReadSettings(SettingsPopup& s, const Properties& p) {
    ReadPopup(s, p);
    ReadRef(p, "characterSelection", s.characterSelection);
    ReadRef(p, "cloudBackupPopup", s.cloudBackupPopup);
    ReadRef(p, "musicToggleText", s.musicToggleText);
    ReadRef(p, "soundToggleText", s.soundToggleText);
    ReadRef(p, "notificationToggleText", s.notificationToggleText);
    ReadRef(p, "hapticToggleText", s.hapticToggleText);
    ReadRef(p, "autotapperToggleText", s.autotapperToggleText);
    ReadRef(p, "cloudBackupText", s.cloudBackupText);
    ReadRef(p, "playFabIDText", s.playFabIDText);
    ReadRef(p, "autoplayButtonText", s.autoplayButtonText);
    ReadRef(p, "characterImage", s.characterImage);
    ReadObject(p, "consentButton", s.consentButton);
    ReadObject(p, "hapticFeedbackButton", s.hapticFeedbackButton);
    ReadObject(p, "debugButtonHolder", s.debugButtonHolder);
    ReadRef(p, "debugHypeButtonText", s.debugHypeButtonText);
    ReadRef(p, "debugHypeSessionCashText", s.debugHypeSessionCashText);
    ReadObject(p, "resetConfirmHolder", s.resetConfirmHolder);
    // These three texts may be left out of the scene, and the values set in the class then stand.
    s.termsUrl = p.String("termsUrl").value_or(s.termsUrl);
    s.privacyUrl = p.String("privacyUrl").value_or(s.privacyUrl);
    s.supportMail = p.String("supportMail").value_or(s.supportMail);
}

// Registers a list of methods that take no arguments and return nothing. T has to be written out
// at the call, because it cannot be deduced from nested braces. The type string and T must name
// the same component, and nothing here checks that they do.
template <typename T>
void Handlers(ComponentRegistry& registry, const std::string& type, std::initializer_list<std::pair<const char*, void (T::*)()>> methods) {
    for (const auto& [name, method] : methods) {
        // The method pointer is copied into the lambda. The list it comes from is gone once the
        // call ends, while the registered handler lives on.
        registry.RegisterHandler<T>(type, name, [method](T& component) { (component.*method)(); });
    }
}

// Methods without arguments go through the table. ShowSet and AddGems need a value, so they get
// lambdas of their own below it.
void RegisterSettings(ComponentRegistry& registry) {
    registry.Register<SettingsPopup>("SettingsPopup", ReadSettings);
    // The quoted names are the keys that scene data uses. A C++ method can be renamed without
    // touching its string, but changing a string, even only its spelling, cuts off every scene
    // entry that uses the old one.
    Handlers<SettingsPopup>(registry, "SettingsPopup",
                            {{"OnCloseButtonPressed", &SettingsPopup::OnCloseButtonPressed},
                             {"ShowButtonPressed", &SettingsPopup::ShowButtonPressed},
                             {"CharacterSelectionButtonPressed", &SettingsPopup::CharacterSelectionButtonPressed},
                             {"MusicTogglePressed", &SettingsPopup::MusicTogglePressed},
                             {"SoundTogglePressed", &SettingsPopup::SoundTogglePressed},
                             {"NotificationsTogglePressed", &SettingsPopup::NotificationsTogglePressed},
                             {"AutotapperTogglePressed", &SettingsPopup::AutotapperTogglePressed},
                             {"HapticTogglePressed", &SettingsPopup::HapticTogglePressed},
                             {"CloudBackupButtonPressed", &SettingsPopup::CloudBackupButtonPressed},
                             {"ConcentButtonPressed", &SettingsPopup::ConcentButtonPressed},
                             {"TermsButtonPressed", &SettingsPopup::TermsButtonPressed},
                             {"PrivacyButtonPressed", &SettingsPopup::PrivacyButtonPressed},
                             {"FeedbackButtonPressed", &SettingsPopup::FeedbackButtonPressed},
                             {"ResetGameButtonPressed", &SettingsPopup::ResetGameButtonPressed},
                             {"ResetGameAndSkipTutorialsButtonPressed", &SettingsPopup::ResetGameAndSkipTutorialsButtonPressed},
                             {"ResetConfirmPressed", &SettingsPopup::ResetConfirmPressed},
                             {"ResetCancelPressed", &SettingsPopup::ResetCancelPressed},
                             {"AutoplayButtonPressed", &SettingsPopup::AutoplayButtonPressed},
                             {"DebugGiftFiesta", &SettingsPopup::DebugGiftFiesta},
                             {"DebugAddMoney", &SettingsPopup::DebugAddMoney},
                             {"DebugAddMoney2", &SettingsPopup::DebugAddMoney2},
                             {"DebugIncreaseHype", &SettingsPopup::DebugIncreaseHype},
                             {"SetHypeTwentyButtonPressed", &SettingsPopup::SetHypeTwentyButtonPressed},
                             {"SetHypePlus1", &SettingsPopup::SetHypePlus1},
                             {"SetHypeMinus1", &SettingsPopup::SetHypeMinus1},
                             {"GiveAutoClicker", &SettingsPopup::GiveAutoClicker},
                             {"MoneyTimesTen", &SettingsPopup::MoneyTimesTen},
                             {"ResetRemoveAds", &SettingsPopup::ResetRemoveAds},
                             {"ResetVehiclePerksButtonPressed", &SettingsPopup::ResetVehiclePerksButtonPressed},
                             {"ShowLeaderboard", &SettingsPopup::ShowLeaderboard},
                             {"ShowDeveloperPanel", &SettingsPopup::ShowDeveloperPanel},
                             {"HideDeveloperPanel", &SettingsPopup::HideDeveloperPanel},
                             {"ActivateStarterBundle", &SettingsPopup::ActivateStarterBundle},
                             {"ActivateSuperchargeBundle", &SettingsPopup::ActivateSuperchargeBundle},
                             {"ActivateExpertBundle", &SettingsPopup::ActivateExpertBundle},
                             {"ActivateJackpotBundle", &SettingsPopup::ActivateJackpotBundle},
                             {"Reload", &SettingsPopup::Reload},
                             {"NextItem", &SettingsPopup::NextItem},
                             {"PrevItem", &SettingsPopup::PrevItem},
                             {"PrevSet", &SettingsPopup::PrevSet},
                             {"EnableDailyReset", &SettingsPopup::EnableDailyReset},
                             {"ResolveCloudConflict", &SettingsPopup::ResolveCloudConflict},
                             {"AddLootboxes", &SettingsPopup::AddLootboxes},
                             {"ResetAllPermas", &SettingsPopup::ResetAllPermas}});
    // The position in this array is the number passed to ShowSet: ShowSetDesert gives 0,
    // ShowSetBeach 6 and ShowSetSpaceCenter 7. Reordering the names changes which set each one
    // shows. The size has to match the list, since a larger one would leave null names at the end
    // for the loop to register.
    const std::array<const char*, 8> sets{"ShowSetDesert",  "ShowSetSuburbs", "ShowSetModernProperty", "ShowSetLuxuriousProperty",
                                          "ShowSetMansion", "ShowSetEmpire",  "ShowSetBeach",          "ShowSetSpaceCenter"};
    for (std::size_t set = 0; set < sets.size(); ++set) {
        // The index is captured by value, so each handler keeps its own number after the loop has
        // moved on.
        registry.RegisterHandler<SettingsPopup>("SettingsPopup", sets[set],
                                                [set](SettingsPopup& s) { s.ShowSet(static_cast<int>(set)); });
    }
    // This handler takes the text argument given in the scene. The text "50" adds 50, and text
    // that does not begin with a number becomes 0.
    registry.RegisterHandler<SettingsPopup>("SettingsPopup", "AddGems", [](SettingsPopup& s, const std::string& amount) {
        s.AddGems(std::atoi(amount.c_str()));
    });
}

}  // namespace

// Call this once per registry, before loading scenes that contain these components. A new
// component type in this group needs a Register line with its reader, and Handlers only if the
// scene calls its methods by name.
void RegisterTutorialScreenComponents(ComponentRegistry& registry) {
    registry.Register<CharacterController>("CharacterController", ReadController);
    registry.Register<CharacterHead>("CharacterHead", ReadHead);
    Handlers<CharacterHead>(registry, "CharacterHead",
                            {{"ShowNeutralFace", &CharacterHead::ShowNeutralFace}, {"ShowHappyFace", &CharacterHead::ShowHappyFace}});
    registry.Register<Character>("Character", ReadCharacter);
    // With a single reference to fill, the reader is written in place and not as a named function.
    registry.Register<CharacterHandler>("CharacterHandler",
                                        [](CharacterHandler& h, const Properties& p) { ReadRef(p, "character", h.character); });
    registry.Register<TutorialCharacter>("TutorialCharacter", ReadSpeaker);
    // Only HideBubble can be reached by name from a scene. Showing a text needs arguments and is
    // done from code, through TutorialManager.
    Handlers<TutorialCharacter>(registry, "TutorialCharacter", {{"HideBubble", &TutorialCharacter::HideBubble}});
    registry.Register<CharacterSelection>("CharacterSelection", ReadPicker);
    Handlers<CharacterSelection>(registry, "CharacterSelection",
                                 {{"NextCharButtonPressed", &CharacterSelection::NextCharButtonPressed},
                                  {"PrevCharButtonPressed", &CharacterSelection::PrevCharButtonPressed},
                                  {"MaleButtonPressed", &CharacterSelection::MaleButtonPressed},
                                  {"FemaleButtonPressed", &CharacterSelection::FemaleButtonPressed},
                                  {"ConfirmButtonPressed", &CharacterSelection::ConfirmButtonPressed}});
    // Nothing is read beyond the common popup part, so the lambda only passes the call on.
    registry.Register<NotificationsPopup>("NotificationsPopup", [](NotificationsPopup& n, const Properties& p) { ReadPopup(n, p); });
    Handlers<NotificationsPopup>(registry, "NotificationsPopup",
                                 {{"OnYesPressed", &NotificationsPopup::OnYesPressed},
                                  {"OnNoPressed", &NotificationsPopup::OnNoPressed},
                                  {"OnCloseButtonPressed", &NotificationsPopup::OnCloseButtonPressed}});
    RegisterSettings(registry);
}
