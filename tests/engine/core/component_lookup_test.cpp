// Component look-ups by type give what dynamic_cast gives, for every kind of class relation,
// after the answer per class is kept.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

struct IFirst {
    virtual ~IFirst() = default;
    int first = 1;
};
struct ISecond {
    virtual ~ISecond() = default;
    int second = 2;
};
class Plain : public Component {};
class Derived : public Plain {};
// Two interfaces before the component part, so each sits at its own offset.
class Both : public IFirst, public ISecond, public Component {};
class OnlySecond : public Component, public ISecond {};
// Two ISecond parts: dynamic_cast to ISecond is ambiguous and answers null.
struct SecondA : ISecond {};
struct SecondB : ISecond {};
class TwoSeconds : public Component, public SecondA, public SecondB {};
class Copyable : public Cloneable<Copyable> {};

class ComponentLookupTest : public kitchen_test::Test {
protected:
    Runtime rt;
};

template <typename T>
void ExpectSameAsCast(const std::vector<Component*>& all, const char* query) {
    // Twice: the first look-up of a class learns the answer, the second uses it.
    for (int round = 0; round < 2; ++round)
        for (Component* c : all) {
            SCOPED_TRACE(std::string(query) + " on " + c->name() + ", round " + std::to_string(round));
            T* cast = dynamic_cast<T*>(c);
            EXPECT_EQ(ComponentAs<T>(c), cast);
        }
}

TEST_F(ComponentLookupTest, KeptAnswersMatchDynamicCastForEveryRelation) {
    std::vector<Component*> all;
    all.push_back(GameObject::Create("plain")->AddComponent<Plain>());
    all.push_back(GameObject::Create("derived")->AddComponent<Derived>());
    all.push_back(GameObject::Create("both")->AddComponent<Both>());
    all.push_back(GameObject::Create("onlySecond")->AddComponent<OnlySecond>());
    all.push_back(GameObject::Create("twoSeconds")->AddComponent<TwoSeconds>());
    ExpectSameAsCast<Plain>(all, "Plain");
    ExpectSameAsCast<Derived>(all, "Derived");
    ExpectSameAsCast<Both>(all, "Both");
    ExpectSameAsCast<IFirst>(all, "IFirst");
    ExpectSameAsCast<ISecond>(all, "ISecond");
    ExpectSameAsCast<SecondA>(all, "SecondA");

    // The interfaces really sit away from the component part, so an offset is in play.
    Both* both = static_cast<Both*>(all[2]);
    ASSERT_NE(static_cast<void*>(static_cast<ISecond*>(both)), static_cast<void*>(static_cast<Component*>(both)));
    EXPECT_EQ(ComponentAs<ISecond>(all[2])->second, 2);
    EXPECT_EQ(ComponentAs<IFirst>(all[2])->first, 1);
    EXPECT_EQ(ComponentAs<ISecond>(all[4]), nullptr);  // ambiguous
    EXPECT_NE(ComponentAs<SecondB>(all[4]), nullptr);
}

TEST_F(ComponentLookupTest, EveryComponentOfAClassSharesOneNumberAndClassesDiffer) {
    GameObject* g = GameObject::Create("g");
    auto* a = g->AddComponent<Plain>();
    auto* b = GameObject::Create("h")->AddComponent<Plain>();
    auto* d = g->AddComponent<Derived>();
    EXPECT_NE(a->classId(), 0u);
    EXPECT_EQ(a->classId(), b->classId());
    EXPECT_NE(a->classId(), d->classId());
    auto* original = g->AddComponent<Copyable>();
    GameObject* copy = GameObject::Instantiate(g);
    ASSERT_EQ(copy->Components().size(), 1u);  // only the copyable one comes along
    EXPECT_EQ(copy->GetComponent<Copyable>()->classId(), original->classId());
    EXPECT_EQ(copy->GetComponent<Plain>(), nullptr);
}

TEST_F(ComponentLookupTest, ObjectLookupsSkipDestroyedComponentsAndKeepOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    auto* plain = root->AddComponent<Plain>();
    auto* derived = root->AddComponent<Derived>();
    auto* both = root->AddComponent<Both>();
    auto* inChild = child->AddComponent<OnlySecond>();

    EXPECT_EQ(root->GetComponent<Plain>(), plain);
    EXPECT_EQ(root->GetComponents<Plain>(), (std::vector<Plain*>{plain, derived}));
    EXPECT_EQ(root->GetComponent<ISecond>(), static_cast<ISecond*>(both));
    EXPECT_EQ(root->GetComponentsInChildren<ISecond>(),
              (std::vector<ISecond*>{static_cast<ISecond*>(both), static_cast<ISecond*>(inChild)}));
    EXPECT_EQ(child->GetComponentInParent<IFirst>(), static_cast<IFirst*>(both));
    EXPECT_EQ(root->GetComponentInChildren<OnlySecond>(), inChild);

    Object::Destroy(plain);
    EXPECT_EQ(root->GetComponent<Plain>(), derived);  // gone at once, before the frame ends
    rt.Step(0.02f);
    EXPECT_EQ(root->GetComponents<Plain>(), (std::vector<Plain*>{derived}));
    EXPECT_EQ(root->GetOrAddComponent<Derived>(), derived);
}

}  // namespace
