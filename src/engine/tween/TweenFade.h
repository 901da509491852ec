#pragma once

#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
namespace ui {
class Graphic;
}
using ui::Graphic;

// The visuals a fade reaches: every Graphic of the object and of its descendants, parents
// before children, inactive ones included (so that a child shown later has the faded alpha).
std::vector<Graphic*> FadeTargetsOf(GameObject& root);
float AlphaOf(const Graphic& graphic);
void SetAlphaOf(Graphic& graphic, float alpha);
const Component& AsComponent(const Graphic& graphic);

}  // namespace engine
