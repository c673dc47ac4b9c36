/*
 * Creates, moves and removes the characters that appear in the tutorial. The steps share a
 * character through graph ports: the create step publishes its controller from GetValue, and the
 * move and destroy steps fetch it with ControllerAt when they need it. Creation may finish later
 * in a load callback, and a walk is polled on each update until the character arrives.
 */
#include "game/guide/role_steps.h"

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace {

engine::Vector3 PointOf(const engine::GraphNode& node, const char* field) {
    auto it = node.fields.find(field);
    if (it == node.fields.end() || !it->is_array() || it->size() < 2) return {};
    auto at = [&](size_t i) { return i < it->size() && (*it)[i].is_number() ? (*it)[i].get<float>() : 0.0f; };
    return {at(0), at(1), at(2)};
}

}  // namespace

// The pointer form of any_cast gives null instead of throwing when the port is empty or holds
// another type. The match is exact: a value stored as a derived controller pointer would not be
// found, so sources must store a ControllerBase*.
ControllerBase* ControllerAt(const SubStep& step, const std::string& port) {
    std::any v = step.InputValue(port);
    if (auto* c = std::any_cast<ControllerBase*>(&v)) return *c;
    return nullptr;
}

// ---- create ----

void CreateRoleStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    NpcId = node.Text("NpcId");
}

std::any CreateRoleStep::GetValue(const std::string&) const {
    ControllerBase* c = controller.get();
    // Both the port name and the type matter little to the caller here: the name is ignored, and
    // the value is wrapped as ControllerBase*, which is what ControllerAt looks for. A controller
    // that no longer exists gives an empty value.
    return c ? std::any(c) : std::any{};
}

void CreateRoleStep::Run() {
    SubStep::Run();
    // A controller from the port takes precedence over the remembered one. A reused character
    // keeps its speed and NPC data, since the setup below is skipped.
    if (ControllerBase* given = ControllerAt(*this, "existController")) existController = given;
    if (ControllerBase* reused = existController.get()) {
        controller = reused;
        End();
        return;
    }
    const Configs::NPCItem* npc = Configs::Get_NPC(NpcId);
    engine::GameObject* root = MapManager::instance()->mapRoot.get();
    Utils::Loader().LoadSceneObject<NormalController>(
        NormalController::kTemplate, root ? root->transform() : nullptr, [this, npc](NormalController* made) {
            if (!made) {
                engine::Debug::LogError(std::string("引导角色加载失败 ") + NpcId);
                return;
            }
            // The controller is stored before End, so steps started by End can already read it
            // from the port. Remembering it as existController makes a second run reuse this
            // character instead of loading another.
            controller = made;
            existController = made;
            made->defaultSpeed = kSpeed;
            made->SetData(npc);
            End();
        });
}

// ---- destroy ----

void DestroyRoleStep::Run() {
    SubStep::Run();
    End();
}

void DestroyRoleStep::OnEnd() {
    // With no character on the port there is nothing to release, and the step ends all the same.
    if (ControllerBase* c = ControllerAt(*this, "controller")) {
        controller = c;
        Utils::Loader().Release(c->gameObject());
    }
    controller.reset();
}

// ---- move ----

void RoleMoveStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    cameraFollow = node.fields.value("cameraFollow", true);
    From = PointOf(node, "From");
    To = PointOf(node, "To");
}

void RoleMoveStep::Run() {
    SubStep::Run();
    controller = ControllerAt(*this, "controller");
    ControllerBase* c = controller.get();
    if (!c) {
        engine::Debug::LogError("引导: 移动没有角色 " + name);
        return;
    }
    c->Teleport(From);
    c->MoveTo(To, "walk");
    // The bound callback is kept in a member because the same handle is needed to remove the
    // listener later.
    tick_ = Core::Callback::Bind(this, &RoleMoveStep::Tick);
    Core::AddUpdateListner(tick_);
}

void RoleMoveStep::Tick() {
    ControllerBase* c = controller.get();
    if (!c) {
        Core::RemoveUpdateListner(tick_);
        return;
    }
    if (cameraFollow) CameraManager::instance()->Focus(c->transform()->position(), kCameraSpeed);
    // The camera follows before this test, so it also tracks the character on the update in which
    // it arrives.
    if (!IsRunning() || !c->reachedDestination()) return;
    // The character is set idle before End, so a step that End starts finds it already standing.
    c->Idle(-1, nullptr);
    End();
}

void RoleMoveStep::OnEnd() {
    // Core's lists are snapshots: removing the check during its own run is safe.
    Core::RemoveUpdateListner(tick_);
}

namespace {
// The port names must equal the strings passed to ControllerAt; the flag is true for the port that
// publishes a value and false for those that are read.
[[maybe_unused]] const bool kSteps =
    RegisterSubStep<CreateRoleStep>("CreateRoleStep", {{"existController", false}, {"controller", true}}) &&
    RegisterSubStep<DestroyRoleStep>("DestroyRoleStep", {{"controller", false}}) &&
    RegisterSubStep<RoleMoveStep>("RoleMoveStep", {{"controller", false}});
}  // namespace

}  // namespace Tolmek_HotFix
