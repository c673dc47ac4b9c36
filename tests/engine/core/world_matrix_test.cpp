// A transform keeps its world matrix while nothing of its chain changed. The fields are public, so
// every way of changing the chain must show in the next read, and the kept matrix must be the one
// a fresh product would give, bit for bit.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <cstring>
#include <functional>

#include "engine/engine.h"

using namespace engine;

namespace {

// The product of the chain's own matrices from scratch, multiplied as the engine always has.
Matrix4x4 Fresh(const Transform* t) {
    Matrix4x4 m = Matrix4x4::TRS(t->localPosition, t->localEulerAngles, t->localScale);
    for (const Transform* p = t->parent(); p; p = p->parent())
        m = Matrix4x4::TRS(p->localPosition, p->localEulerAngles, p->localScale) * m;
    return m;
}

bool SameBits(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

struct Chain {
    GameObject *root, *mid, *leaf, *other;
};

struct ChainCase {
    const char* name;
    std::function<void(Chain&)> change;
};

class WorldMatrixTest : public kitchen_test::Test {
protected:
    Runtime rt;
    void SetUp() override { rt.CreateScene("WorldMatrix"); }
};

TEST_F(WorldMatrixTest, EveryChangeOfTheChainShowsInTheNextRead) {
    const ChainCase cases[] = {
        {"the root moved", [](Chain& c) { c.root->transform()->localPosition.x += 7; }},
        {"the middle turned", [](Chain& c) { c.mid->transform()->localEulerAngles.z = 33; }},
        {"the middle scaled", [](Chain& c) { c.mid->transform()->localScale = {2, 3, 1}; }},
        {"the leaf moved", [](Chain& c) { c.leaf->transform()->localPosition = {1, 2, 3}; }},
        {"the leaf under another parent", [](Chain& c) { c.leaf->transform()->SetParent(c.other->transform(), false); }},
        {"the middle under another parent", [](Chain& c) { c.mid->transform()->SetParent(c.other->transform(), false); }},
        {"the leaf made a root", [](Chain& c) { c.leaf->transform()->SetParent(nullptr, false); }},
        {"the root moved and moved back", [](Chain& c) {
             Transform* r = c.root->transform();
             float x = r->localPosition.x;
             r->localPosition.x = x + 1;
             (void)c.mid->transform()->localToWorldMatrix();  // another reader saw the moved root
             r->localPosition.x = x;
         }},
        {"the root moved while only a sibling was read", [](Chain& c) {
             c.root->transform()->localPosition.y -= 5;
             (void)c.other->transform()->localToWorldMatrix();
         }},
        {"nothing", [](Chain&) {}},
    };
    for (const ChainCase& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        c.root = GameObject::Create("Root");
        c.root->transform()->localPosition = {10, 20, 0};
        c.root->transform()->localScale = {0.5f, 0.5f, 1};
        c.mid = GameObject::Create("Mid", c.root->transform());
        c.mid->transform()->localPosition = {3, -4, 0};
        c.mid->transform()->localEulerAngles = {0, 0, 15};
        c.leaf = GameObject::Create("Leaf", c.mid->transform());
        c.leaf->transform()->localPosition = {0.25f, 0.75f, 0};
        c.other = GameObject::Create("Other", c.root->transform());
        c.other->transform()->localPosition = {-30, 8, 0};
        c.other->transform()->localEulerAngles = {0, 0, -40};
        // Read once so that every level keeps its matrices.
        Matrix4x4 before = c.leaf->transform()->localToWorldMatrix();
        ASSERT_TRUE(SameBits(before, Fresh(c.leaf->transform())));
        (void)c.mid->transform()->localToWorldMatrix();
        k.change(c);
        for (GameObject* g : {c.leaf, c.mid, c.root, c.other}) {
            SCOPED_TRACE(g->name);
            EXPECT_TRUE(SameBits(g->transform()->localToWorldMatrix(), Fresh(g->transform())));
            Vector3 p = g->transform()->position(), want = Fresh(g->transform()).MultiplyPoint({0, 0, 0});
            EXPECT_FLOAT_EQ(p.x, want.x);
            EXPECT_FLOAT_EQ(p.y, want.y);
        }
        Object::DestroyImmediate(c.leaf);
        Object::DestroyImmediate(c.root);
    }
}

TEST_F(WorldMatrixTest, AnObjectMadeWhereAFreedOneWasReadsItsOwnChain) {
    GameObject* a = GameObject::Create("A");
    a->transform()->localPosition = {100, 0, 0};
    GameObject* child = GameObject::Create("Child", a->transform());
    (void)child->transform()->localToWorldMatrix();
    Object::DestroyImmediate(a);
    // Objects made now may reuse the freed memory; none may read the old chain's matrix.
    for (int i = 0; i < 4; ++i) {
        GameObject* b = GameObject::Create("B");
        b->transform()->localPosition = {-5.0f * i, 1, 0};
        GameObject* c = GameObject::Create("C", b->transform());
        EXPECT_TRUE(SameBits(c->transform()->localToWorldMatrix(), Fresh(c->transform())));
        EXPECT_FLOAT_EQ(c->transform()->position().x, -5.0f * i);
    }
}

}  // namespace
