#pragma once

#include "engine/Component.h"

// Starts the attribution service when its component starts (again after a scene reload).
class AdjustHelper : public engine::ComponentOf<AdjustHelper> {
public:
    void Start() override;
};
