/*
 * Shows or hides a badge from GeneratorManager's upgrade check, once on enabling and then at
 * intervals counted in updates.
 */
#include "ui/GeneratorUpgradeMinerNotificationUI.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "engine/Random.h"
#include "util/UiRefs.h"

void GeneratorUpgradeMinerNotificationUI::OnEnable() {
    if (GameCore::instance != nullptr) {
        generatorManager = GameCore::instance->genMan.get();
    }
    // The lower bound of 1 keeps the range valid for a zero or negative delay.
    curFrameDelay = engine::Random::Range(0, std::max(1, frameDelayForCheck));
    Check();
}

void GeneratorUpgradeMinerNotificationUI::Update() {
    // With a delay of 4 and a start of 2, the second update checks.
    if (++curFrameDelay < frameDelayForCheck) {
        return;
    }
    curFrameDelay = 0;
    Check();
}

void GeneratorUpgradeMinerNotificationUI::Check() {
    ui_refs::SetActive(NotifyIcon, generatorManager != nullptr && generatorManager->GetShouldNotifyAnyUpgrade());
}
