#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "tutorial/CharacterReactions.h"

namespace engine::ui {
class Image;
}

// Draws one figure of the player's avatar (the home avatar, the speaker, the picker's preview):
// a male and a female figure, each a body and a face image, from tables indexed by id - 1.
class CharacterController : public engine::ComponentOf<CharacterController> {
public:
    std::vector<engine::ui::Sprite> bodyMale, bodyFemale;
    std::vector<engine::ui::Sprite> facesNeutralMale, facesHappyMale, facesWinkMale;
    std::vector<engine::ui::Sprite> facesNeutralFemale, facesHappyFemale, facesWinkFemale;
    engine::Ref<engine::GameObject> characterHolderMale, characterHolderFemale;
    engine::Ref<engine::ui::Image> maleBodyImage, maleFaceImage, femaleBodyImage, femaleFaceImage;
    float hideYPos = -300.0f;

    // -1 for either draws the stored value. An id outside the tables (a bad cloud value) draws
    // as the first avatar; the store is left as it is.
    void ShowCharacter(int id = -1, int gender = -1);
    // An unchosen avatar (0) becomes the first male one, written back at once.
    void UpdateLooks();
    // The face of the stored avatar, not of what a preview shows.
    void ShowEmote(CharacterEmote emote);
    void HideInstant();
    void HideAnimation();
    void ShowAnimation();

    // The stored avatar with the unset value defaulted (nothing written).
    static int StoredId();
    static int StoredGender();
    // Writes 1 to id and gender when no avatar was chosen yet.
    static void DefaultUnsetAvatar();

private:
    void SetFigure(bool male, const engine::ui::Sprite* body, const engine::ui::Sprite* face);
};

// A head with two faces a scene or an animation may switch between.
class CharacterHead : public engine::ComponentOf<CharacterHead> {
public:
    engine::Ref<engine::ui::Image> image;
    engine::ui::Sprite head_neutral, head_happy;

    void ShowNeutralFace();
    void ShowHappyFace();
};
