/*
 * Pins down the edge cases of small helpers: listeners that hear an event once, a lazy distinct
 * view, edits and random picks on lists, integer checks on text and a search through child
 * objects. Most tests work on plain values and need no engine; those that create objects or draw
 * random numbers make one first. Random draws are scripted and log lines captured, so both the
 * bounds asked for and the warnings can be checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"
#include "util/ArrayHelper.h"
#include "util/EngineEventBool.h"
#include "util/EngineEventExtension.h"
#include "util/EngineEventForwarder.h"
#include "util/EngineTimeEvent.h"
#include "util/LinqExtension.h"
#include "util/ListExtension.h"
#include "util/StringExtension.h"
#include "util/TransformExtension.h"

namespace {

TEST(AddSingleCallListener, BoolEventRaisedTwiceCallsOnceWithTheFirstValue) {
    EngineEventBool event;
    std::vector<bool> heard;
    EngineEventExtension::AddSingleCallListener(event, [&](bool online) { heard.push_back(online); });
    // The two raises carry different values, so the list shows which one was heard as well as how
    // many.
    event.Invoke(false);
    event.Invoke(true);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    // The listener has to be gone from the event, not merely silent.
    EXPECT_EQ(event.ListenerCount(), 0u);
}

// Covers an event without arguments, the time event and one with two arguments. Each is raised
// twice with a new value where it has one, and only the first may arrive.
TEST(AddSingleCallListener, EveryEventShape) {
    engine::Event<> plain;
    EngineTimeEvent time;
    engine::Event<std::string, int> pair;
    int plainCalls = 0;
    std::vector<EngineDateTime> times;
    std::vector<std::pair<std::string, int>> pairs;
    EngineEventExtension::AddSingleCallListener(plain, [&] { ++plainCalls; });
    EngineEventExtension::AddSingleCallListener(time, [&](EngineDateTime at) { times.push_back(at); });
    EngineEventExtension::AddSingleCallListener(pair, [&](std::string s, int n) { pairs.emplace_back(s, n); });
    const EngineDateTime first{std::chrono::seconds(1000)};
    for (int i = 0; i < 2; ++i) {
        plain.Invoke();
        time.Invoke(first + std::chrono::seconds(i));
        pair.Invoke("raise", i);
    }
    EXPECT_EQ(plainCalls, 1);
    EXPECT_EQ(times, (std::vector<EngineDateTime>{first}));
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, int>>{{"raise", 0}}));
}

TEST(AddSingleCallListener, RaisingAgainFromInsideStillCallsOnce) {
    EngineEventBool event;
    int calls = 0;
    EngineEventExtension::AddSingleCallListener(event, [&](bool) {
        ++calls;
        // Raised while the listener is still running. If it stayed callable until its call
        // returned, this line would call it again without end.
        event.Invoke(true);
    });
    event.Invoke(false);
    EXPECT_EQ(calls, 1);
}

TEST(AddSingleCallListener, AFailingCallKeepsTheListener) {
    EngineEventBool event;
    int calls = 0;
    EngineEventExtension::AddSingleCallListener(event, [&](bool) {
        // The other half of the rule: a call that throws does not count as the single call. The
        // first raise throws and passes the exception on, the second succeeds and uses the
        // listener up, and the third finds nobody, so the count stops at 2.
        if (++calls == 1) throw std::runtime_error("not yet");
    });
    EXPECT_THROW(event.Invoke(true), std::runtime_error);
    event.Invoke(true);
    event.Invoke(true);
    EXPECT_EQ(calls, 2);
}

TEST(EngineEventForwarder, InvokeEventRaisesItsEvent) {
    engine::Engine world;
    auto& forwarder = engine::GameObject::Create("Button").AddComponent<EngineEventForwarder>();
    int raised = 0;
    forwarder.Event.AddListener([&] { ++raised; });
    forwarder.InvokeEvent();
    EXPECT_EQ(raised, 1);
}

TEST(DistinctBy, YieldsFirstOfEachKeyInSourceOrderAndRestartsPerEnumeration) {
    const std::vector<std::string> source = {"a1", "b1", "a2"};
    int keyCalls = 0;
    auto distinct = LinqExtension::DistinctBy(source, [&](const std::string& s) {
        ++keyCalls;
        // The key is the first letter, so "a2" repeats the key of "a1" and is dropped.
        return s[0];
    });
    EXPECT_EQ(keyCalls, 0);  // lazy: nothing read before enumeration
    const std::vector<std::string> first(distinct.begin(), distinct.end());
    // Each enumeration has to start with its own record of seen keys; with a shared one this
    // second pass would come out empty.
    const std::vector<std::string> second(distinct.begin(), distinct.end());
    EXPECT_EQ(first, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(second, first);
}

TEST(DistinctBy, EnumKeysAndATemporarySource) {
    enum class Kind { Car, Truck };
    std::vector<std::pair<Kind, int>> seen;
    // The source is a temporary. Before C++23 a range for keeps the returned view alive but not
    // the vector passed to it, so the view has to hold the elements itself.
    for (const auto& entry : LinqExtension::DistinctBy(
             std::vector<std::pair<Kind, int>>{{Kind::Truck, 1}, {Kind::Truck, 2}, {Kind::Car, 3}},
             [](const std::pair<Kind, int>& e) { return e.first; })) {
        seen.push_back(entry);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<Kind, int>>{{Kind::Truck, 1}, {Kind::Car, 3}}));
}

TEST(ListExtension, DeepCopySharesPointeesButNotTheList) {
    std::vector<std::shared_ptr<int>> list = {std::make_shared<int>(1), std::make_shared<int>(2)};
    // The copy is a new list of the same pointers: removing from it leaves the original at two
    // elements, while writing through copy[0] changes what list[0] shows.
    std::vector<std::shared_ptr<int>> copy = ListExtension::DeepCopy(list);
    copy.pop_back();
    *copy[0] = 10;
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(*list[0], 10);
}

TEST(ListExtension, RandomPicksUseTheEngineRandom) {
    engine::Engine world;
    testing_support::ScopedRandom random;
    // Draws are handed out in this order: 2 becomes the index, then 1 picks the second element,
    // 20.
    random->PushInts({2, 1});
    const std::vector<int> list = {10, 20, 30};
    EXPECT_EQ(ListExtension::RandomIndex(list), 2);
    EXPECT_EQ(ListExtension::RandomElement(list), std::optional<int>(20));
    ASSERT_EQ(random->IntCalls().size(), 2u);
    // The upper bound is exclusive, so for three elements the request must be 0 to 3 and can never
    // yield an index past the end.
    EXPECT_EQ(random->IntCalls()[1].minInclusive, 0);
    EXPECT_EQ(random->IntCalls()[1].maxExclusive, 3);
}

TEST(ListExtension, EmptyListGivesIndexZeroAndNoElement) {
    engine::Engine world;
    testing_support::ScopedRandom random;
    testing_support::LogCapture log;
    const std::vector<int> empty;
    // Index 0 is no valid position in an empty list, so a caller has to check for emptiness before
    // using it. RandomElement tells the difference by returning no value and logging.
    EXPECT_EQ(ListExtension::RandomIndex(empty), 0);
    EXPECT_EQ(ListExtension::RandomElement(empty), std::nullopt);
    EXPECT_TRUE(log.Contains("RandomElement called on an empty list"));
}

TEST(ArrayHelper, AddAppendsAndAnAbsentArrayBecomesOneElement) {
    std::optional<std::vector<std::string>> absent;
    // An optional without a value counts as an empty array and is created by the first addition.
    ArrayHelper::AddArrayElement(absent, std::string("first"));
    ASSERT_TRUE(absent.has_value());
    EXPECT_EQ(*absent, (std::vector<std::string>{"first"}));

    std::vector<int> array = {1, 2};
    // Without a given value the new element is a default one, 0 for int, and the call returns a
    // reference to it. As with any vector, that reference lasts only until the storage moves.
    int& added = ArrayHelper::AddArrayElement(array);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(array, (std::vector<int>{1, 2, 0}));
}

TEST(ArrayHelper, DeleteKeepsOrderAndRefusesBadIndexes) {
    testing_support::LogCapture log;
    std::vector<char> array = {'a', 'b', 'c'};
    ArrayHelper::DeleteArrayElement(array, 1);
    EXPECT_EQ(array, (std::vector<char>{'a', 'c'}));

    for (const int bad : {2, 3, -1}) {
        std::vector<char> kept = {'a', 'b'};
        // Keeps the index equal to the size in both upper cases: 2 on two elements and 3 on three.
        // That is the first position past the end, where an off-by-one check would fail.
        if (bad == 3) kept.push_back('c');
        const std::vector<char> before = kept;
        ArrayHelper::DeleteArrayElement(kept, bad);
        EXPECT_EQ(kept, before);
        EXPECT_TRUE(log.Contains("invalid index in DeleteArrayElement: " + std::to_string(bad)));
    }
}

TEST(StringExtension, IsInt) {
    // The limits are those of a 32-bit int: 2147483647 passes and 2147483648 does not, while the
    // negative side reaches one further. Spaces around the number are allowed, spaces inside it
    // are not, and at most one sign may stand before the digits.
    const std::map<std::string, bool> cases = {
        {"42", true},           {"-7", true},      {"+5", true},          {" 12 ", true},
        {"2147483647", true},   {"-2147483648", true},
        {"2147483648", false},  {"4.2", false},    {"", false},           {"  ", false},
        {"-", false},           {"+-1", false},    {"12a", false},        {"1 2", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringExtension::IsInt(text), expected) << '"' << text << '"';
    }
}

TEST(TransformExtension, FindChildByRecursion) {
    engine::Engine world;
    using engine::GameObject;
    GameObject& root = GameObject::Create("Root");
    GameObject::Create("First", &root);
    GameObject& second = GameObject::Create("Second", &root);
    // The wheel lies three levels below the root, under Second and Axle, so looking at direct
    // children alone would not find it.
    GameObject& grandchild = GameObject::Create("Wheel", &GameObject::Create("Axle", &second));

    EXPECT_EQ(TransformExtension::FindChildByRecursion(&root.transform(), "Wheel"), &grandchild.transform());
    EXPECT_EQ(TransformExtension::FindChildByRecursion(&root.transform(), "Second"), &second.transform());
    EXPECT_EQ(TransformExtension::FindChildByRecursion(&root.transform(), "Missing"), nullptr);
    // A null start is allowed and gives null, just like a name that is not there.
    EXPECT_EQ(TransformExtension::FindChildByRecursion(nullptr, "Wheel"), nullptr);
}

}  // namespace
