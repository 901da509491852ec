#pragma once

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "rewards/MessageManager.h"
#include "rewards/MessageUI.h"

namespace testing_support {

// The home message bar as the scene builds it, without the art: a row of the eight icons (each
// with its button and a content child) under a bar that is set up at once, so the static calls
// reach it. The bar lives as long as the fixture.
class MessageBar {
public:
    MessageBar() {
        engine::GameObject& row = engine::GameObject::Create("Row", &*bar_);
        for (int i = 0; i < 8; ++i) {
            const auto type = static_cast<HomeMessageType>(i);
            engine::GameObject& object = engine::GameObject::Create("Msg" + std::to_string(i), &row);
            object.AddComponent<engine::ui::Button>();
            MessageUI& icon = object.AddComponent<MessageUI>();
            icon.type = type;
            icon.contentHolder = &engine::GameObject::Create("Content", &object);
            icon.offlineState = &engine::GameObject::Create("Offline", &object);
            icons_[static_cast<std::size_t>(i)] = &icon;
        }
        manager.holder = &row;
        manager.msgOffer = icons_[0];
        manager.msgEvent = icons_[1];
        manager.msgFreeSpin = icons_[2];
        manager.msgOfflineCoins = icons_[3];
        manager.msgNewItem = icons_[4];
        manager.msgQuest = icons_[5];
        manager.msgDailyReward = icons_[6];
        manager.msgVehicleUprade = icons_[7];
        manager.Init();
    }
    ~MessageBar() {
        if (engine::GameObject* bar = bar_.Get()) engine::GameObject::DestroyImmediate(*bar);
    }
    MessageBar(const MessageBar&) = delete;
    MessageBar& operator=(const MessageBar&) = delete;

    MessageUI& Icon(HomeMessageType type) { return *icons_[static_cast<std::size_t>(type)]; }
    engine::GameObject& Row() { return *manager.holder; }

private:
    engine::Ref<engine::GameObject> bar_ = &engine::GameObject::Create("MessageBar");
    std::array<engine::Ref<MessageUI>, 8> icons_;

public:
    MessageManager& manager = bar_->AddComponent<MessageManager>();
};

}  // namespace testing_support
