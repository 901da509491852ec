#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "rewards/HomeMessageType.h"

// One icon of the home message bar. It comes in with a pop, a fade and its content sliding up,
// and takes presses only after that first second. The daily-reward icon leaves when the device
// goes offline; the offline-earnings icon shows its offline mark while there is no network.
class MessageUI : public engine::ComponentOf<MessageUI> {
public:
    HomeMessageType type = HomeMessageType::Offer;
    engine::Ref<engine::GameObject> offlineState;
    engine::Ref<engine::GameObject> contentHolder;

    void Show();
    void Hide();
    void ShowIdleAnimation(float delay);
    void SetOfflineState(bool internetReachable);
    void HideWhenOffline(bool internetReachable);

private:
    void SetButtonInteractable(bool interactable);
    engine::Coroutine EnableButtonAfterEntrance();

    // Removed with the icon's exit (or the icon itself).
    engine::Subscription network_;
};

// An empty marker component of the bar's scene data.
class Message : public engine::ComponentOf<Message> {};
