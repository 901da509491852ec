#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

// The home screen's banner of a running production boost. It is the boost's clock: it counts
// the time down each frame, writes it into the boost and the store (so a quit resumes it), and
// ends the boost at 0.
class ProductionBoostOverlay : public engine::ComponentOf<ProductionBoostOverlay> {
public:
    void Show(int value, float timeInSeconds, int myLevel);
    void Hide();
    // 1:02:03 with hours, 08:05 without; hours never padded.
    static std::string FormatTime(double seconds);
    std::string BodyText() const;

    engine::Ref<engine::ui::Text> body;
    engine::Ref<engine::GameObject> naviAnimation;
    int multiplier = 0;
    float time = 0;
    int level = 0;
    std::string color = "#FFFFFF";
    bool isRunning = false;

protected:
    void Update() override;
};
