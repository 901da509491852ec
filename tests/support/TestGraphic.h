#pragma once

#include "engine/ui/Graphic.h"

namespace testing_support {

// A visual with nothing to draw: enough for tests that read and write colours and alphas.
class TestGraphic : public engine::ComponentOf<TestGraphic, engine::ui::Graphic> {};

}  // namespace testing_support
