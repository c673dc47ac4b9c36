// The live colliders the trigger and mouse passes use follow every change of the objects, in
// scene order, and the trigger pass sees moves of colliders it kept.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/colliders.h"

using namespace engine;

namespace {

class ColliderListTest : public kitchen_test::Test {
protected:
    Runtime rt;
};

// Keeps the list's order, which the expected lines check along with the contents.
std::vector<std::string> Names(const std::vector<BoxCollider2D*>& list) {
    std::vector<std::string> out;
    for (auto* c : list) out.push_back(c->name());
    return out;
}

TEST_F(ColliderListTest, FollowsEveryChangeInSceneOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* a1 = GameObject::Create("a1", a->transform());
    auto* ca = a->AddComponent<BoxCollider2D>();
    auto* cb = b->AddComponent<BoxCollider2D>();
    // b's collider is added before a1's, yet a1 is expected first: the list follows the hierarchy,
    // parent before children, and not the order of creation.
    a1->AddComponent<BoxCollider2D>();
    GameObject* plain = GameObject::Create("plain");
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void()> change;
        Lines expected;
    };
    GameObject* late = nullptr;
    // The cases build on each other and must keep their order: each starts from the scene the one
    // before left behind. A destroyed component or object is expected to be gone at once, before
    // Step ends the frame that frees it.
    std::vector<Case> cases = {
        {"as made", [] {}, {"a", "a1", "b"}},
        {"disabled", [&] { ca->SetEnabled(false); }, {"a1", "b"}},
        {"enabled again", [&] { ca->SetEnabled(true); }, {"a", "a1", "b"}},
        {"parent turned off", [&] { a->SetActive(false); }, {"b"}},
        {"parent turned on", [&] { a->SetActive(true); }, {"a", "a1", "b"}},
        {"re-parented under b", [&] { a1->transform()->SetParent(b->transform()); }, {"a", "b", "a1"}},
        {"reordered roots", [&] { b->transform()->SetAsFirstSibling(); }, {"b", "a1", "a"}},
        {"added on another object", [&] { late = plain; plain->AddComponent<BoxCollider2D>(); }, {"b", "a1", "a", "plain"}},
        {"component destroyed", [&] { Object::Destroy(cb); }, {"a1", "a", "plain"}},
        {"object destroyed", [&] { Object::Destroy(late); }, {"a1", "a"}},
        {"after the frame frees them", [&] { rt.Step(0.02f); }, {"a1", "a"}},
        {"made inside an inactive parent", [&] {
             GameObject* off = GameObject::Create("off");
             // Turned off before the child is made, so the new collider is inactive from the start
             // and must not be listed.
             off->SetActive(false);
             GameObject::Create("hidden", off->transform())->AddComponent<BoxCollider2D>();
         }, {"a1", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Physics2D::AllColliders();  // kept from before the change
        c.change();
        EXPECT_EQ(Names(Physics2D::AllColliders()), c.expected);
        // Compares pointers, where the line above compares names.
        EXPECT_EQ(Physics2D::AllColliders(), rt.FindObjectsOfType<BoxCollider2D>());  // a fresh walk agrees
    }
}

struct Zone : Component, ITrigger2DHandler {
    // Must be set before the first trigger pass, as the handlers write through it without a check.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(BoxCollider2D& other) override { log->push_back("enter " + other.name()); }
    void OnTriggerExit2D(BoxCollider2D& other) override { log->push_back("exit " + other.name()); }
};

TEST_F(ColliderListTest, TriggerPassSeesMovesAndRemovalsOfKeptColliders) {
    std::vector<std::string> log;
    GameObject* zone = GameObject::Create("zone");
    zone->AddComponent<BoxCollider2D>()->isTrigger = true;
    zone->AddComponent<Zone>()->log = &log;
    GameObject* walker = GameObject::Create("walker");
    walker->transform()->localPosition = {5, 0, 0};
    auto* box = walker->AddComponent<BoxCollider2D>();
    GameObject* holder = GameObject::Create("holder");

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // These steps also carry over. Several move or resize the walker without adding or removing a
    // collider, so the pass has to look at current bounds even when its list is unchanged.
    std::vector<Step> steps = {
        {"apart", [] {}, {}},
        {"moved in (no change of shape)", [&] { walker->transform()->localPosition = {0.5f, 0, 0}; }, {"enter walker"}},
        {"moved within", [&] { walker->transform()->localPosition = {0.2f, 0, 0}; }, {}},
        {"moved out", [&] { walker->transform()->localPosition = {3, 0, 0}; }, {"exit walker"}},
        {"parent moves it in", [&] {
             holder->transform()->localPosition = {-3, 0, 0};
             // Passing false keeps the local position of 3 from the step before, so with the
             // holder at -3 the walker lands on 0, inside the zone.
             walker->transform()->SetParent(holder->transform(), false);
         }, {"enter walker"}},
        {"the parent alone moves it out", [&] { holder->transform()->localPosition = {-6, 0, 0}; }, {"exit walker"}},
        {"its box grows back in", [&] { box->size = {8, 1}; }, {"enter walker"}},
        {"its box shrinks", [&] { box->size = {1, 1}; }, {"exit walker"}},
        {"the parent turns it in", [&] {
             holder->transform()->localPosition = {0, -3, 0};
             // The quarter turn swings the walker's local (3, 0) to (0, 3); added to the holder's
             // (0, -3) that puts it on the zone's centre.
             holder->transform()->localEulerAngles = {0, 0, 90};
         }, {"enter walker"}},
        {"disabled inside", [&] { box->SetEnabled(false); }, {"exit walker"}},
        {"enabled inside", [&] { box->SetEnabled(true); }, {"enter walker"}},
        // A new list keeps what it knew of each collider, whatever its new place in it.
        {"a collider made ahead of it, nothing moved", [&] {
             GameObject* early = GameObject::Create("early");
             early->transform()->localPosition = {50, 0, 0};
             early->AddComponent<BoxCollider2D>();
             // Moves the new collider to the front, so the walker's place in the list shifts. The
             // walker was inside already, and a second enter would mean its overlap was looked up
             // by place in the list.
             early->transform()->SetAsFirstSibling();
         }, {}},
        {"moved out as that one goes", [&] {
             Object::Destroy(GameObject::Find("early"));
             holder->transform()->localPosition = {-20, 0, 0};
         }, {"exit walker"}},
        {"moved back in", [&] { holder->transform()->localPosition = {0, -3, 0}; }, {"enter walker"}},
        {"destroyed inside", [&] { Object::Destroy(walker); }, {"exit walker"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        log.clear();
        s.change();
        // Called directly and not through a frame, so each step gets exactly one pass.
        Physics2D::UpdateTriggers();
        EXPECT_EQ(log, s.expected);
    }
}

}  // namespace
