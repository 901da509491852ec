#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"

class Generator;

// One miner icon flying from a vehicle to the miners button. Icons started close together
// leave 0.2 s apart: the counter holds the icons whose start delay has not run out.
class MinerDropUI : public engine::ComponentOf<MinerDropUI> {
public:
    static constexpr float stagger = 0.2f;
    static engine::EngineStatic<int> curAnimationsNum;

    engine::Ref<engine::ui::Image> Image;

    // Returns the start delay this icon got.
    float DoAnimation(engine::RectTransform* target, engine::GameObject* minerButton);
    engine::Coroutine WaitUntilDestroy(float delay);
};

// The one place the miner-drop icons are made, on the home screen's canvas.
class VehicleMinerDropUI : public engine::ComponentOf<VehicleMinerDropUI> {
public:
    static engine::EngineStatic<engine::Ref<VehicleMinerDropUI>> Instance;

    engine::Ref<engine::ui::Camera> WorldCamera;
    engine::Ref<engine::RectTransform> Canvas;
    engine::Ref<MinerDropUI> MinerDropPrefab;
    engine::Ref<engine::RectTransform> AnimationTarget;
    engine::Ref<engine::GameObject> MinerButtonImage;

    MinerDropUI* Drop(const Generator& generator, engine::Vector3 startWorldPosition);
    static engine::Vector2 WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::ui::Camera* camera,
                                                 engine::Vector3 worldPosition);

protected:
    // Icons of an earlier scene died before they counted down: a new scene starts the count anew.
    void Awake() override;
};
