#pragma once

#include <array>
#include <deque>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "rewards/HomeMessageType.h"

class MessageUI;

// The home message bar: one icon per kind of pending event. Other features raise and clear icons
// by kind through the two static calls; pressing an icon opens the feature behind it. The bar
// slides out while a full-screen tab covers the home screen; icons raised meanwhile wait in the
// queue and come in one per frame once it is back. Every idleTime seconds the visible icons
// bounce one after the other.
class MessageManager : public engine::ComponentOf<MessageManager> {
public:
    static engine::EngineStatic<engine::Ref<MessageManager>> _instance;

    // Scene references: the eight icons (children of holder, the row that slides) and the
    // popups the presses open.
    engine::Ref<MessageUI> msgOffer, msgEvent, msgFreeSpin, msgOfflineCoins, msgNewItem, msgQuest, msgDailyReward,
        msgVehicleUprade;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> eventUI;
    engine::Ref<engine::GameObject> offerUI;
    engine::Ref<engine::GameObject> offlineCoinsUI;
    engine::Ref<engine::GameObject> noInternetPopup;
    engine::Ref<engine::GameObject> navUI;

    float idleTime = 10;
    float idleAnimTimerCounter = 10;
    float startPosX = 0;
    bool isHidden = false;
    bool initialized = false;

    // Both act on the set-up bar and do nothing before.
    static void ShowMessage(HomeMessageType type);
    static void HideMessage(HomeMessageType type);
    // Whether the kind's icon shows (false before the bar is set up).
    static bool IsMessageVisible(HomeMessageType type);
    static bool IsNewMsgItemShowing() { return IsMessageVisible(HomeMessageType::NewItem); }

    // One-time set-up by the screen hub: every icon hidden, the queue empty, the bar shown.
    void Init();
    void Show();
    void Hide();
    void MessagePressed(HomeMessageType type);

    const std::deque<HomeMessageType>& Queue() const { return messageQueue; }
    MessageUI* IconOf(HomeMessageType type) const;

protected:
    void Update() override;

private:
    void Raise(HomeMessageType type);
    void Clear(HomeMessageType type);
    bool IsQueued(HomeMessageType type) const;
    void Bounce();
    engine::Coroutine ClearHiddenAfterSlide();

    static constexpr std::size_t kKinds = 8;
    std::array<engine::Ref<MessageUI>, kKinds> uiDict;
    std::deque<HomeMessageType> messageQueue;
};
