/*
 * Creates miner icons on a canvas and flies them to the miners button. Drop copies the prefab,
 * places the copy where the vehicle appears on the canvas, sets its picture and starts
 * DoAnimation, which queues the tweens and the WaitUntilDestroy coroutine that ends the icon. The
 * icons share curAnimationsNum, which spaces out their starts and which Awake resets.
 */
#include "ui/VehicleMinerDropUI.h"

#include "core/Generator.h"
#include "ui/GameSprites.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

engine::EngineStatic<int> MinerDropUI::curAnimationsNum{0};
engine::EngineStatic<engine::Ref<VehicleMinerDropUI>> VehicleMinerDropUI::Instance;

float MinerDropUI::DoAnimation(engine::RectTransform* target, engine::GameObject* minerButton) {
    const int waiting = curAnimationsNum;
    curAnimationsNum = waiting + 1;
    // With two icons still waiting, a third gets 2 * 0.2 = 0.4 s.
    const float delay = stagger * static_cast<float>(waiting);
    engine::Transform& place = transform();
    engine::Vector3 start = place.LocalPosition();
    start.z = 0;
    place.SetLocalPosition(start);
    place.SetLocalScale({0, 0, 0});
    VyTween::ScaleTo(gameObject(), VyTweenObject(1, 1, 1, 0.5f, delay, VyTween::EaseType_easeOutBack, true, false));
    if (target != nullptr) {
        const engine::Vector2 goal = target->AnchoredPosition();
        VyTween::MoveTo(gameObject(), VyTweenObject(goal.x, goal.y, 0, 1.0f, delay, VyTween::EaseType_easeInBack, true, false));
    }
    if (minerButton != nullptr) {
        // The button swells at delay + 0.95, just before the icon's one-second flight ends, and
        // starts shrinking 0.2 s later, when the first tween is done.
        VyTween::ScaleTo(*minerButton,
                         VyTweenObject(1.2f, 1.2f, 1, 0.2f, delay + 0.95f, VyTween::EaseType_easeInQuad, true, false));
        VyTween::ScaleTo(*minerButton,
                         VyTweenObject(0.9f, 0.9f, 1, 0.2f, delay + 1.15f, VyTween::EaseType_easeInQuad, true, false));
    }
    StartCoroutine(WaitUntilDestroy(delay));
    return delay;
}

engine::Coroutine MinerDropUI::WaitUntilDestroy(float delay) {
    // The icon leaves the count 0.1 s after its own start, so later icons stop queueing behind it
    // while it is still flying. The two waits add up to delay + 1.0, the end of the flight, and
    // then the object goes.
    co_await engine::WaitForSeconds(delay + 0.1f);
    curAnimationsNum = curAnimationsNum - 1;
    co_await engine::WaitForSeconds(0.9f);
    engine::GameObject::Destroy(gameObject());
}

void VehicleMinerDropUI::Awake() {
    Instance = engine::Ref<VehicleMinerDropUI>(this);
    MinerDropUI::curAnimationsNum = 0;
}

// Turns a world point into a position relative to the canvas pivot. On an 800 x 600 canvas with
// its pivot at 0.5, 0.5, a point at viewport 0.75, 0.5 becomes 600 - 400 = 200 and 300 - 300 = 0.
// Without a camera, or with an empty view, the middle of the canvas is used.
engine::Vector2 VehicleMinerDropUI::WorldToCanvasPosition(const engine::RectTransform& canvas,
                                                          const engine::ui::Camera* camera, engine::Vector3 worldPosition) {
    engine::Vector2 viewport{0.5f, 0.5f};
    if (camera != nullptr) {
        const engine::Vector2 screen = camera->WorldToScreenPoint(worldPosition);
        const engine::Vector2 view = camera->ViewSize();
        if (view.x > 0 && view.y > 0) viewport = {screen.x / view.x, screen.y / view.y};
    }
    const engine::Vector2 size = canvas.Size();
    const engine::Vector2 pivot = canvas.Pivot();
    return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
}

MinerDropUI* VehicleMinerDropUI::Drop(const Generator& generator, engine::Vector3 startWorldPosition) {
    if (MinerDropPrefab == nullptr) return nullptr;
    engine::GameObject& copy = engine::GameObject::Instantiate(MinerDropPrefab->gameObject(), &gameObject());
    copy.SetActive(true);
    MinerDropUI* icon = copy.GetComponent<MinerDropUI>();
    if (auto* rect = copy.GetComponent<engine::RectTransform>(); rect != nullptr && Canvas != nullptr) {
        // Must come before DoAnimation, whose move starts from wherever the icon is at that
        // moment.
        rect->SetAnchoredPosition(WorldToCanvasPosition(*Canvas, WorldCamera.Get(), startWorldPosition));
    }
    if (icon->Image != nullptr) icon->Image->SetSprite(ui::sprites::MinerId(generator.version, generator.id));
    icon->DoAnimation(AnimationTarget.Get(), MinerButtonImage.Get());
    return icon;
}
