#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The 31 avatars, each as a man and as a woman: a body picture and a head picture per face
// (neutral, happy, wink). Every avatar has its own skin, hair, eyes, extras and clothes; the
// vehicle avatars wear their vehicle's headgear and the premium ones something no base avatar
// has, so no two avatars share a face.
namespace ui::sprites {

inline constexpr int AvatarCount = 31;

// "avatar_body_<m|f>_<id>" for id 1..31.
std::string AvatarBodyId(bool male, int id);
// "avatar_face_<m|f>_<neutral|happy|wink>_<id>"; face 0 neutral, 1 happy, 2 wink.
std::string AvatarFaceId(bool male, int face, int id);

void RegisterAvatarSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
