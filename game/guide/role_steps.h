#pragma once
// Sub-steps that put a character of the tutorial into the restaurant, walk it and take it away. A
// created character is offered on the output port "controller"; later steps connect their input
// port ("controller", or "existController" of a later creation) to it.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/core.h"
#include "game/guide/guide_graph.h"
#include "game/liveops/quiz_visitor.h"  // the walker of the template "NormalController"
#include "game/restaurant/controller_base.h"

namespace Tolmek_HotFix {


class CreateRoleStep : public SubStep {
public:
    static constexpr float kSpeed = 2;
    std::string NpcId;
    engine::Ref<ControllerBase> existController;
    engine::Ref<ControllerBase> controller;
    void Init(const engine::GraphNode& node) override;
    void Run() override;
    std::any GetValue(const std::string& port) const override;
};

class DestroyRoleStep : public SubStep {
public:
    engine::Ref<ControllerBase> controller;
    void Run() override;

protected:
    void OnEnd() override;
};

class RoleMoveStep : public SubStep {
public:
    static constexpr float kCameraSpeed = 0.15f;
    engine::Ref<ControllerBase> controller;
    bool cameraFollow = true;
    engine::Vector3 From, To;
    void Init(const engine::GraphNode& node) override;
    void Run() override;

protected:
    void OnEnd() override;

private:
    // Each frame while the character walks: the camera follows; at the destination it idles and ends.
    void Tick();
    Core::Callback tick_;
};

// The character offered at the other end of a step's input port, or none.
ControllerBase* ControllerAt(const SubStep& step, const std::string& port);

}  // namespace Tolmek_HotFix
