/*
 * Parks objects under a key with Despawn and takes them back with Spawn, checking order, name,
 * active state, parent and position. Parked objects are inactive children of the pool, and Spawn
 * returns null when the key has none left.
 */
#include "game/core/pool_manager.h"

#include <gtest/gtest.h>

#include "game/core/test_support.h"

namespace {

using namespace Tolmek_HotFix;
using engine::GameObject;

using PoolTest = kitchen_test::FrameworkTest;

TEST_F(PoolTest, ParkedObjectsComeBackOldestFirstNamedActiveAndParented) {
    PoolManager* pool = PoolManager::Instance();
    auto* parent = GameObject::Create("content");
    parent->transform()->localPosition = {100, 0, 0};
    auto* a = GameObject::Create("a", parent->transform());
    auto* b = GameObject::Create("b");
    a->transform()->localPosition = {5, 0, 0};
    pool->Despawn("Row", a);
    pool->Despawn("Row", b);
    pool->Despawn("Row", b);  // parked once only
    EXPECT_EQ(pool->ParkedCount("Row"), 2);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    // Under its old parent at 100 the object stood at world x 105; parked, it keeps the local 5.
    EXPECT_FLOAT_EQ(a->transform()->localPosition.x, 5);  // local position kept: the world one is not

    auto* other = GameObject::Create("holder");
    other->transform()->localPosition = {-30, 0, 0};
    // Read while the object is still parked, because Spawn then adjusts the local position to the
    // new parent at -30.
    float worldBefore = a->transform()->position().x;
    GameObject* first = pool->Spawn("Row", other->transform());
    EXPECT_EQ(first, a);
    EXPECT_EQ(first->name, "Row");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), other->transform());
    EXPECT_FLOAT_EQ(first->transform()->position().x, worldBefore);  // world position kept on spawn

    GameObject* second = pool->Spawn("Row");
    EXPECT_EQ(second, b);
    EXPECT_EQ(second->transform()->parent(), pool->transform());  // no parent: stays under the pool
    EXPECT_TRUE(second->activeSelf());
    // Two objects were parked and both are out, so the repeated Despawn added no third entry.
    EXPECT_EQ(pool->Spawn("Row"), nullptr);
    EXPECT_EQ(pool->Spawn("never"), nullptr);
}

TEST_F(PoolTest, ObjectDestroyedWhileParkedIsNeverHandedOut) {
    PoolManager* pool = PoolManager::Instance();
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    pool->Despawn("Row", a);
    pool->Despawn("Row", b);
    engine::Object::Destroy(a);
    // The destroyed object was the older entry, so Spawn has to pass over it to reach this one.
    EXPECT_EQ(pool->Spawn("Row"), b);
}

}  // namespace
