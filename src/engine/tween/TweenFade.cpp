/*
 * Forwards to Graphic, so that the tween runner can collect fade targets and read or write their
 * alpha without including its header.
 */
#include "engine/tween/TweenFade.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

std::vector<Graphic*> FadeTargetsOf(GameObject& root) { return root.GetComponentsInChildren<Graphic>(true); }

float AlphaOf(const Graphic& graphic) { return graphic.GetAlpha(); }

void SetAlphaOf(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

const Component& AsComponent(const Graphic& graphic) { return graphic; }

}  // namespace engine
