#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

namespace {

using engine::Event;
using engine::GameObject;

class Listener : public engine::ComponentOf<Listener> {
public:
    int heard = 0;
};

TEST(Event, CallsListenersInOrderWithTheirArguments) {
    Event<int, std::string> event;
    std::vector<std::string> calls;
    event.AddListener([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    event.AddListener([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Event, RemoveOneOrAll) {
    Event<> event;
    int a = 0;
    int b = 0;
    const engine::ListenerId first = event.AddListener([&] { ++a; });
    event.AddListener([&] { ++b; });
    EXPECT_TRUE(event.RemoveListener(first));
    EXPECT_FALSE(event.RemoveListener(first));
    event.Invoke();
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

// Raising runs over the list as it was when the raise began.
TEST(Event, ListenersMayChangeTheListWhileItIsRaised) {
    Event<bool> event;
    std::vector<std::string> calls;
    engine::ListenerId self;
    engine::ListenerId victim;
    self = event.AddListener([&](bool) {
        calls.push_back("self");
        event.RemoveListener(self);
        event.RemoveListener(victim);
        event.AddListener([&](bool) { calls.push_back("added"); });
    });
    victim = event.AddListener([&](bool) { calls.push_back("victim"); });
    event.AddListener([&](bool) { calls.push_back("last"); });

    event.Invoke(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "last"}));
    calls.clear();
    event.Invoke(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "added"}));
}

TEST(Event, ListenerOfADestroyedComponentIsNeverCalled) {
    Event<> event;
    engine::Engine world;
    GameObject& object = GameObject::Create("Owner");
    Listener& listener = object.AddComponent<Listener>();
    int heardAfter = 0;
    event.AddListener(listener, [&listener] { ++listener.heard; });
    event.AddListener([&] { ++heardAfter; });
    event.Invoke();
    EXPECT_EQ(listener.heard, 1);

    GameObject::DestroyImmediate(object);  // frees the component: calling it would be a use after free
    event.Invoke();
    EXPECT_EQ(heardAfter, 2);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, ListenerOfADestroyedButStillHeldComponentIsSkipped) {
    Event<> event;
    engine::Engine world;
    GameObject& object = GameObject::Create("Owner");
    Listener& listener = object.AddComponent<Listener>();
    const std::shared_ptr<Listener> held = listener.WeakSelf<Listener>().lock();
    event.AddListener(listener, [&listener] { ++listener.heard; });
    GameObject::DestroyImmediate(object);
    event.Invoke();
    EXPECT_EQ(held->heard, 0);
}

// The listener's captures live on the heap here, so that a call after their end is a use after
// free in every build rather than a quiet write into a dead stack frame.
TEST(Event, AScopedListenerIsNeverCalledOnceItsSubscriptionEnds) {
    Event<int> event;
    {
        const auto heard = std::make_unique<std::vector<int>>();
        const engine::Subscription subscription = event.Listen([&list = *heard](int value) { list.push_back(value); });
        event.Invoke(1);
        EXPECT_EQ(*heard, std::vector<int>{1});
    }
    event.Invoke(2);
    EXPECT_EQ(event.ListenerCount(), 0u);

    // Nor does a copy of the event carry it along.
    auto heard = std::make_unique<int>(0);
    engine::Subscription subscription = event.Listen([&count = *heard](int) { ++count; });
    Event<int> copy = event;
    subscription.Reset();
    heard.reset();
    copy.Invoke(3);
    event.Invoke(3);
    EXPECT_EQ(copy.ListenerCount(), 0u);
}

TEST(Event, ASubscriptionMayOutliveItsEvent) {
    engine::Subscription subscription;
    {
        Event<> event;
        subscription = event.Listen([] {});
        EXPECT_EQ(event.ListenerCount(), 1u);
    }
    subscription.Reset();  // nothing left to remove: must not touch the freed event
}

}  // namespace
