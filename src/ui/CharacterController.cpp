/*
 * Puts the chosen avatar's body and face on screen and slides the figure in and out. The choice
 * lives in PlayerPrefs as an id and a gender, where id 0 means nothing has been chosen yet.
 * UpdateLooks stores the default before drawing, while ShowCharacter can also draw an avatar that
 * is not the stored one. Sprites come from tables per gender and face, looked up through At.
 */
#include "ui/CharacterController.h"

#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/PlayerPrefs.h"
#include "tutorial/AvatarPicker.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

using platform::PlayerPrefs;

// Ids count from 1 and the tables from 0, so drawn id 5 reads entry 4. An id outside the table
// gives null, which callers take as "keep the current picture".
const engine::ui::Sprite* At(const std::vector<engine::ui::Sprite>& table, int id) {
    const int drawn = avatars::DrawnId(id);
    if (drawn < 1 || drawn > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(drawn - 1)];
}

constexpr float SlideSeconds = 0.5f;

}  // namespace

int CharacterController::StoredId() {
    const int id = PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID);
    return id == 0 ? 1 : id;
}

// Tests the id rather than the gender, since a stored gender of 0 is a real choice: every value
// but 1 shows the female figure.
int CharacterController::StoredGender() {
    if (PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID) == 0) return 1;
    return PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterGender);
}

void CharacterController::DefaultUnsetAvatar() {
    if (PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterID) != 0) return;
    PlayerPrefs::SetInt(PlayerPrefKeys::SelectedCharacterID, 1);
    PlayerPrefs::SetInt(PlayerPrefKeys::SelectedCharacterGender, 1);
}

// Each -1 is replaced on its own, so id 7 with gender -1 shows avatar 7 in the stored gender. The
// face is always reset to neutral.
void CharacterController::ShowCharacter(int id, int gender) {
    if (id == -1) id = StoredId();
    if (gender == -1) gender = StoredGender();
    const bool male = gender == 1;
    SetFigure(male, At(male ? bodyMale : bodyFemale, id), At(male ? facesNeutralMale : facesNeutralFemale, id));
}

void CharacterController::UpdateLooks() {
    DefaultUnsetAvatar();
    ShowCharacter();
}

// Follows the stored choice, not the last avatar passed to ShowCharacter.
void CharacterController::ShowEmote(CharacterEmote emote) {
    const bool male = StoredGender() == 1;
    const std::vector<engine::ui::Sprite>* table = nullptr;
    // A new emote needs its own case here, because the table is dereferenced right after the
    // switch.
    switch (emote) {
        case CharacterEmote::Neutral: table = male ? &facesNeutralMale : &facesNeutralFemale; break;
        case CharacterEmote::Happy: table = male ? &facesHappyMale : &facesHappyFemale; break;
        case CharacterEmote::Wink: table = male ? &facesWinkMale : &facesWinkFemale; break;
    }
    const engine::ui::Sprite* face = At(*table, StoredId());
    engine::ui::Image* image = male ? maleFaceImage.Get() : femaleFaceImage.Get();
    if (face != nullptr && image != nullptr) image->SetSprite(*face);
}

// The holders switch even when a sprite is null; that image then keeps its old picture.
void CharacterController::SetFigure(bool male, const engine::ui::Sprite* body, const engine::ui::Sprite* face) {
    if (characterHolderMale) characterHolderMale->SetActive(male);
    if (characterHolderFemale) characterHolderFemale->SetActive(!male);
    engine::ui::Image* bodyImage = male ? maleBodyImage.Get() : femaleBodyImage.Get();
    engine::ui::Image* faceImage = male ? maleFaceImage.Get() : femaleFaceImage.Get();
    if (bodyImage != nullptr && body != nullptr) bodyImage->SetSprite(*body);
    if (faceImage != nullptr && face != nullptr) faceImage->SetSprite(*face);
}

void CharacterController::HideInstant() {
    // A slide still running would move the figure away from the hidden position again.
    VyTween::Stop(gameObject());
    gameObject().transform().SetLocalPosition({0.0f, hideYPos, 0.0f});
}

void CharacterController::HideAnimation() {
    VyTween::Stop(gameObject());
    VyTween::MoveTo(gameObject(), VyTweenObject(0.0f, hideYPos, VyTween::NULL_VALUE, SlideSeconds, 0.0f,
                                                VyTween::EaseType_easeInQuad, true, false));
}

void CharacterController::ShowAnimation() {
    VyTween::MoveTo(gameObject(), VyTweenObject(0.0f, 0.0f, VyTween::NULL_VALUE, SlideSeconds, 0.0f,
                                                VyTween::EaseType_easeOutQuad, true, false));
}

// Uses the head's own sprites, without reading the stored choice.
void CharacterHead::ShowNeutralFace() {
    if (image) image->SetSprite(head_neutral);
}

void CharacterHead::ShowHappyFace() {
    if (image) image->SetSprite(head_happy);
}
