/*
 * Checks two object pools, one copying a single template and one drawing from several by weight.
 * The helpers fill in a pool while its object is inactive and then activate it, which is when the
 * copies are made. A pool hands out a copy that is not active, and it is up to the caller to
 * activate it; until then the copy still counts as free. Scripted random numbers decide the
 * weighted draws, so each test can say exactly which template comes out.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"
#include "util/SceneObjectMultiPool.h"
#include "util/SceneObjectPool.h"

namespace {

using engine::GameObject;

class PoolTest : public ::testing::Test {
protected:
    testing_support::LogCapture log;
    engine::Engine world;
    testing_support::ScopedRandom random;
    // Declared after the engine, because the object is created in it.
    GameObject& holder = GameObject::Create("Holder");
};

// A pool is set up as a scene would: fields first, then the object becomes active.
SceneObjectPool& MakePool(GameObject& templ, GameObject* holder, int amount, bool willGrow) {
    GameObject& object = GameObject::Create("Pool");
    object.SetActive(false);
    auto& pool = object.AddComponent<SceneObjectPool>();
    pool.pooledObject = templ.Handle();
    pool.amount = amount;
    pool.willGrow = willGrow;
    if (holder != nullptr) pool.holderObject = holder->Handle();
    object.SetActive(true);
    return pool;
}

TEST_F(PoolTest, MakesInactiveCopiesUnderTheHolderKeepingTheirWorldPosition) {
    // The holder stands away from the origin on purpose: copies that kept their local position
    // under it would end up at x = 13 instead of 3.
    holder.transform().SetPosition({10.0f, 0.0f, 0.0f});
    GameObject& cash = GameObject::Create("CashText");
    cash.transform().SetPosition({3.0f, 4.0f, 0.0f});
    auto& pool = MakePool(cash, &holder, 3, false);
    ASSERT_EQ(pool.pooledObjects.size(), 3u);
    for (const auto& handle : pool.pooledObjects) {
        const auto copy = handle.lock();
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), &holder);
        EXPECT_EQ(copy->transform().Position(), (engine::Vector3{3.0f, 4.0f, 0.0f}));
    }
}

TEST_F(PoolTest, GrowsOnlyWhenAllowedAndReusesHandedBackCopiesFirst) {
    GameObject& cash = GameObject::Create("CashText");
    for (const bool willGrow : {false, true}) {
        auto& pool = MakePool(cash, &holder, 3, willGrow);
        // Each copy has to be activated before the next request, or the same free copy would be
        // handed out again.
        for (int i = 0; i < 3; ++i) pool.GetPooledObject()->SetActive(true);
        // All three copies are in use: a fixed pool answers null and keeps its amount, a growing
        // one makes a fourth and raises the amount to 4.
        GameObject* fourth = pool.GetPooledObject();
        if (!willGrow) {
            EXPECT_EQ(fourth, nullptr);
            EXPECT_EQ(pool.amount, 3);
            continue;
        }
        ASSERT_NE(fourth, nullptr);
        EXPECT_TRUE(fourth->ActiveSelf());  // left as the template is
        EXPECT_EQ(pool.amount, 4);
        fourth->SetActive(true);

        GameObject* second = pool.pooledObjects[1].lock().get();
        second->SetActive(false);
        // The copies at index 1 and 3 are now both free, so the result shows the order of the
        // search.
        pool.pooledObjects[3].lock()->SetActive(false);
        EXPECT_EQ(pool.GetPooledObject(), second);  // the earlier copy in the list wins
    }
}

// Each template comes with its weight, and the order matters: the ids used by the tests are
// positions in this list counted from 1.
SceneObjectMultiPool& MakeMultiPool(std::vector<std::pair<GameObject*, int>> templates, int amount, bool willGrow) {
    GameObject& object = GameObject::Create("MultiPool");
    object.SetActive(false);
    auto& pool = object.AddComponent<SceneObjectMultiPool>();
    for (const auto& [templ, weight] : templates) pool.objectsToPool.push_back({templ->Handle(), weight});
    pool.amount = amount;
    pool.willGrow = willGrow;
    object.SetActive(true);
    return pool;
}

TEST_F(PoolTest, AMultiPoolNeverHandsOutATemplateOfWeightZero) {
    GameObject& car = GameObject::Create("Car");
    GameObject& tank = GameObject::Create("Tank");
    // One number for each of the four copies made on activation. With weights 1 and 0 the car
    // holds the only place in the draw, so 0 is the only possible number.
    random->PushInts({0, 0, 0, 0});
    auto& pool = MakeMultiPool({{&car, 1}, {&tank, 0}}, 4, true);
    for (const auto& [id, handle] : pool.pooledObjects) {
        EXPECT_EQ(id, 1);
        EXPECT_EQ(handle.lock()->Name(), "Car");
    }
    // Id 0 asks for any template. Four copies exist, so the fifth and sixth requests make the pool
    // grow, and a grown copy must not be a tank either.
    for (int i = 0; i < 6; ++i) {
        GameObject* copy = pool.GetPooledObject(0);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), "Car");
        copy->SetActive(true);
    }
    // Asking for an id directly passes over the draw, so a weight of zero does not stop it.
    GameObject* tankCopy = pool.GetPooledObject(2);
    ASSERT_NE(tankCopy, nullptr);
    EXPECT_EQ(tankCopy->Name(), "Tank");
    EXPECT_EQ(pool.GetObjectID(*tankCopy), 2);
}

TEST_F(PoolTest, TheWeightedDrawFollowsTheWeights) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& pool = MakeMultiPool({{&a, 1}, {&b, 3}}, 0, false);
    // Weights 1 and 3 spread out to the list {0, 1, 1, 1}, whose entries are template indexes.
    // Draw 0 lands on A, draws 1 and 3 land on B, and the bound is the sum of the weights, 4.
    random->PushInts({0, 1, 3});
    EXPECT_EQ(pool.DrawTemplate(), &a);
    EXPECT_EQ(pool.DrawTemplate(), &b);
    EXPECT_EQ(pool.DrawTemplate(), &b);
    EXPECT_EQ(pool.propabilityNumbers, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(random->IntCalls().back().maxExclusive, 4);
}

TEST_F(PoolTest, AllZeroWeightsAndUnknownIdsGiveNothingInsteadOfReadingPastTheEnd) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    // With every weight at zero the draw list is empty, so nothing is made on activation despite
    // the amount of 3.
    auto& pool = MakeMultiPool({{&a, 0}, {&b, 0}}, 3, true);
    EXPECT_TRUE(pool.pooledObjects.empty());
    EXPECT_EQ(pool.DrawTemplate(), nullptr);
    EXPECT_EQ(pool.GetPooledObject(0), nullptr);
    EXPECT_EQ(pool.GetPooledObject(-1), nullptr);
    // Two templates have the ids 1 and 2, so 3 is the first one past the end.
    EXPECT_EQ(pool.GetPooledObject(3), nullptr);
    EXPECT_EQ(pool.GetProbabilityNumber(-1), 0);
    // Requests that gave nothing must not have raised the amount, even though the pool may grow.
    EXPECT_EQ(pool.amount, 3);
    EXPECT_NE(pool.GetPooledObject(1), nullptr);  // a valid id is still served
    EXPECT_TRUE(log.Contains("no template"));
}

TEST_F(PoolTest, ObjectIdsCompareNames) {
    GameObject& a = GameObject::Create("Twin");
    GameObject& b = GameObject::Create("Twin");
    auto& pool = MakeMultiPool({{&a, 1}, {&b, 1}}, 0, false);
    EXPECT_EQ(pool.GetObjectID(b), 1);  // two templates of one name share the first id
    // A name that matches no template gives -1, which GetPooledObject in turn answers with null.
    EXPECT_EQ(pool.GetObjectID(GameObject::Create("Stranger")), -1);
    EXPECT_EQ(pool.GetProbabilityNumber(2), 1);
}

}  // namespace
