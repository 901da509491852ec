#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

// A coins-per-tap amount with its size name: the one-line holder without a name, the two-line
// holder with one.
class CoinProductionLabel : public engine::ComponentOf<CoinProductionLabel> {
public:
    void SetProduction(double production);

    engine::Ref<engine::ui::Text> productionText1;
    engine::Ref<engine::ui::Text> productionText2;
    engine::Ref<engine::ui::Text> productionName;
    engine::Ref<engine::GameObject> productuionHolder1;
    engine::Ref<engine::GameObject> productuionHolder2;
};

// The same for a cash amount, with "$" before the number and no unit.
class CashProductionLabel : public engine::ComponentOf<CashProductionLabel> {
public:
    void SetProduction(double production);

    engine::Ref<engine::ui::Text> productionText1;
    engine::Ref<engine::ui::Text> productionText2;
    engine::Ref<engine::ui::Text> productionName;
    engine::Ref<engine::GameObject> productuionHolder1;
    engine::Ref<engine::GameObject> productuionHolder2;
};
