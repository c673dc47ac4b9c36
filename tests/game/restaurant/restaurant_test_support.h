#pragma once
// A scene with a walking grid (20 × 20 cells of 0.5 units around the origin) and characters made in
// code, with a small skeleton that has the front, back and seated animations the tests play.
#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/nav/path_service.h"
#include "game/core/test_support.h"
#include "game/restaurant/controller_base.h"

namespace restaurant_test {

inline const char* kFigure = R"({
  "name": "figure",
  "animations": [
    {"name": "front_walk", "duration": 0.8}, {"name": "back_walk", "duration": 0.8},
    {"name": "front_stand_idle", "duration": 1.0}, {"name": "back_stand_idle", "duration": 1.0},
    {"name": "front_serve", "duration": 0.5}, {"name": "front_cook1", "duration": 1.0},
    {"name": "front_eat", "duration": 1.0}, {"name": "front_sit", "duration": 1.0},
    {"name": "front_sit_eat", "duration": 1.0}, {"name": "back_sit_idle", "duration": 1.0},
    {"name": "front_once", "duration": 0.5}, {"name": "front_next", "duration": 0.5}
  ]
})";

// A character whose cook speed the test sets.
class TestCharacter : public Tolmek_HotFix::ControllerBase {
public:
    float cookSpeed = 0;
    float CookSpeed() const override { return cookSpeed; }
    engine::Vector3 patrolPoint;
    engine::Vector3 GetPatrolPoint() override { return patrolPoint; }
};

class RestaurantTest : public kitchen_test::FrameworkTest {
protected:
    RestaurantTest() {
        runtime->CreateScene("Restaurant");
        auto* host = engine::GameObject::Create("Path");
        service = host->AddComponent<engine::nav::PathService>();
        service->width = 20;
        service->depth = 20;
        service->nodeSize = 0.5f;
        service->Scan();
        figure = engine::SkeletonData::Parse(kFigure);
    }

    // A body made of the test skeleton, as a body template builds it.
    Tolmek_HotFix::ControllerBody* Body(engine::Transform* parent) {
        auto* g = engine::GameObject::Create("body", parent);
        auto* skel = g->AddComponent<engine::SkeletonAnimation>();
        skel->skeletonDataAsset = figure;
        skel->Initialize();
        return g->AddComponent<Tolmek_HotFix::ControllerBody>();
    }
    TestCharacter* Character(engine::Vector3 at, bool withBody = true,
                             Tolmek_HotFix::eNPCType type = Tolmek_HotFix::eNPCType::Customer) {
        auto* g = engine::GameObject::Create("character");
        g->transform()->localPosition = at;
        auto* c = g->AddComponent<TestCharacter>();
        c->type = type;
        if (withBody) {
            c->controllerBody(Body(g->transform()));
            c->SetSpeed();
        }
        return c;
    }
    std::string Clip(TestCharacter* c) { return c->controllerBody()->SkeletonBody->CurrentAnimationName(0); }
    float Scale(TestCharacter* c) { return c->controllerBody()->SkeletonBody->timeScale; }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    engine::nav::PathService* service = nullptr;
    std::shared_ptr<engine::SkeletonData> figure;
};

}  // namespace restaurant_test
