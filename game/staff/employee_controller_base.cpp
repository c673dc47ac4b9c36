// The employee's body: record, clothes, speed, skill effects, patrol and the job watch.
#include "game/staff/employee_controller_base.h"

#include "engine/core/runtime.h"
#include "game/events/events.h"
#include "game/extensions/game_random.h"
#include "game/staff/employee_data.h"
#include "game/staff/skill_base.h"
#include "game/staff/ui/employee_figure.h"

namespace Tolmek_HotFix {

// The default answers 0, so the elves term in SetSpeed drops out as long as nobody supplies a
// speed-up.
constinit engine::Hook<float()> EmployeeControllerBase::elvesEmployeeSpeedUp{"EmployeeControllerBase.elvesEmployeeSpeedUp",
                                                                             [] { return 0.0f; }};

namespace {
// Searches depth first and gives the first match: a child is tested before its own subtree, and
// that subtree before the next sibling. The root itself is not tested, and null means no such name
// below it.
engine::GameObject* FindNamed(engine::GameObject* root, const std::string& name) {
    for (auto& child : root->transform()->Children()) {
        engine::GameObject* g = child.get();
        if (!g) continue;
        if (g->name == name) return g;
        if (engine::GameObject* deeper = FindNamed(g, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

void EmployeeControllerBase::OnCreate() {
    ControllerBase::OnCreate();
    StartSecUpdate();
    BackEffect = FindNamed(gameObject(), "back");
    FrontEffect = FindNamed(gameObject(), "front");
    // Both effects start hidden; a `hideAfter` of 0 sets no timer. Either object may be missing
    // from the prefab, which ShowSkillEffect checks for each one.
    ShowSkillEffect(false, 0);
}

void EmployeeControllerBase::AddListners() {
    ControllerBase::AddListners();
    events_.Listen(this, &EmployeeControllerBase::OnRefreshSpeed);
}

void EmployeeControllerBase::RemoveListners() {
    events_.Clear();
    ControllerBase::RemoveListners();
}

void EmployeeControllerBase::OnTeardown() {
    // The second tick, the job watch and the delayed call all run code on this object, so they are
    // stopped before the base is torn down.
    StopSecUpdate();
    ClearWatch();
    callOnce.Clear();
    // The record is unbound only while it still points here. If another body has been bound to it
    // since, that binding has to survive this teardown.
    if (employeeData && employeeData->controller.get() == this) employeeData->controller.reset();
    ControllerBase::OnTeardown();
}

// Null only drops this body's pointer, which is how a dying record makes its body stop reading it.
// From then on the speeds count 0 and the clothes are ignored.
void EmployeeControllerBase::SetEmployeeData(EmployeeData* data) {
    employeeData = data;
    if (data) data->controller = this;
}

std::string EmployeeControllerBase::BodyTemplate() const {
    const std::string own = cfg_npc ? cfg_npc->template_ : std::string();
    // The own template stands for the placeholder and for a body not yet bound to a record, so
    // SetEmployeeData has to run before SetData for the worn clothes to decide the first body.
    if (!cfg_npc || cfg_npc->id == kPlaceholderId || !employeeData) return own;
    EmployeeSkinData* skin = employeeData->curSkin();
    if (skin && skin->wearCfg && engine::Templates::Has(skin->wearCfg->template_)) return skin->wearCfg->template_;
    return own;
}

void EmployeeControllerBase::SetData(const Configs::NPCItem* npc) {
    cfg_npc = npc;
    if (!npc) return;
    cfg_Employee = Configs::Get_Employee(npc->id);
    if (cfg_Employee) type = static_cast<eNPCType>(cfg_Employee->type);
    LoadBody(BodyTemplate());
}

void EmployeeControllerBase::LoadBody(const std::string& path, std::function<void()> callback) {
    engine::Transform* role = transform()->Find("role");
    if (!role) role = transform();
    // A reloaded body faces the way the old one did: noted before the old one goes, which is at
    // once, so that a character walking left does not turn right with its new clothes.
    engine::SkeletonAnimation* before = SkeletonAnimator->SkeletonBody.get();
    const float scaleX = before ? before->skeleton.ScaleX : 1.0f;
    if (ControllerBody* old = controllerBody()) Loader().Release(old->gameObject());
    Loader().LoadSceneObject<ControllerBody>(path, role, [this, callback, scaleX](ControllerBody* body) {
        // The load can finish after this employee is torn down. It then stops here, as it does
        // when no body came, and neither `callback` nor BodyLoaded runs.
        if (Destroyed || !body) return;
        controllerBody(body);
        if (employeeData && (!cfg_npc || cfg_npc->id != kPlaceholderId))
            if (EmployeeSkinData* skin = employeeData->curSkin(); skin && skin->wearCfg && !skin->wearCfg->skin.empty())
                SkeletonAnimator->ChangeSkin(skin->wearCfg->skin);
        ShowClothes();
        // The facing is put back on the new skeleton, which exists only from here on; a first load
        // has no old body and uses 1.
        if (SkeletonAnimator->SkeletonBody) SkeletonAnimator->SkeletonBody->skeleton.ScaleX = scaleX;
        if (callback) callback();
        // BodyLoaded, and with it GoWork, runs for the first body only. A change of clothes in
        // mid-job therefore doesn't start the work anew.
        if (!firstLoadBody) {
            BodyLoaded();
            firstLoadBody = true;
        }
    });
}

void EmployeeControllerBase::LoadSkinBody(const std::string& assetKey) {
    // Clothes without a body of their own are worn on the employee's own one: the old body goes
    // before the new one loads, so an unknown one would leave the employee without any.
    const std::string key = engine::Templates::Has(assetKey) ? assetKey : BodyTemplate();
    // As BodyLoaded doesn't run again for a reload, the callback is what sets the new skeleton
    // going with the current animation.
    LoadBody(key, [this] { SkeletonAnimator->ContinueAnim(); });
}

void EmployeeControllerBase::ChangeSkin(const std::string& skin) {
    SkeletonAnimator->ChangeSkin(skin);
    ShowClothes();
}

void EmployeeControllerBase::ShowClothes() {
    engine::SkeletonAnimation* sk = SkeletonAnimator ? SkeletonAnimator->SkeletonBody.get() : nullptr;
    if (!sk || !cfg_npc || cfg_npc->id == kPlaceholderId || !employeeData) return;
    // In the hall as on the staff screens: the colour of the figure of the clothes worn.
    EmployeeSkinData* skin = employeeData->curSkin();
    sk->bodyColor = EmployeeLook(cfg_npc->id, skin ? skin->wearCfg : nullptr).body;
}

void EmployeeControllerBase::BodyLoaded() {
    ControllerBase::BodyLoaded();
    GoWork();
}

float EmployeeControllerBase::CookSpeed() const { return employeeData ? employeeData->cookSpeed() : 0.0f; }

// Elves add to the base speed before the percentage is applied: a default of 2 with elves 50 and
// moveSpeed 20 gives (2 + 0.5) × 1.2 = 3.
float EmployeeControllerBase::WalkSpeed(float defaultSpeed, float elves, float moveSpeed) {
    return (defaultSpeed + elves / 100.0f) * (moveSpeed / 100.0f + 1.0f);
}

void EmployeeControllerBase::SetSpeed() {
    if (AI) AI->speed = WalkSpeed(defaultSpeed, elvesEmployeeSpeedUp(), employeeData ? employeeData->moveSpeed() : 0.0f);
    SkeletonAnimator->UpdateWalkAnimSpeed();
}

void EmployeeControllerBase::ShowSkillEffect(bool on, float hideAfter) {
    if (BackEffect) BackEffect->SetActive(on);
    if (FrontEffect) FrontEffect->SetActive(on);
    // The delayed call passes 0 in turn, so it switches the effect off once and sets no further
    // timer. With 0 or less here, the effect stays as set until the next call.
    if (hideAfter > 0) callOnce.DoDelayCall(hideAfter, [this] { ShowSkillEffect(false, 0); });
}

// The loop has no end of its own: walk to a point, rest, pick the next. Whoever starts the routine
// has to stop it when work comes up.
engine::Routine EmployeeControllerBase::DoPatrol() {
    isPatrolling = true;
    while (true) {
        BehaviorMoveTo walk;
        walk.Add(this);
        engine::Vector3 target = GetPatrolPoint();
        co_await walk.Do(target, "walk");
        const int r = GameRandom::Range(0, 100);
        Towards(eTowardDir::RightDown);
        float pause = 0;
        // About four rests in five are a plain idle of 15 to 30 seconds. The others last 5 to 8
        // seconds and play "stand_sp" if the worn clothes have `animSp`, else the same idle.
        if (r < 80) {
            Idle();
            pause = GameRandom::Range(15.0f, 30.0f);
        } else {
            EmployeeSkinData* skin = employeeData ? employeeData->curSkin() : nullptr;
            if (skin && skin->wearCfg && skin->wearCfg->animSp)
                Play("stand_sp");
            else
                Idle();
            pause = GameRandom::Range(5.0f, 8.0f);
        }
        engine::WaitForSeconds rest(pause);
        co_await rest;
    }
}

void EmployeeControllerBase::StartWatch(Table* t, eTableStatus status, std::function<void()> changed) {
    // Held as a reference that turns empty when the table is destroyed, so a vanished table counts
    // as a changed status. A null `t` therefore runs `changed` on the first check.
    engine::Ref<Table> table = t;
    watch_.DoDelayCall([this, table, status, changed] {
        if (table && table->status == status) return;
        ClearWatch();
        if (changed) changed();
    });
}

void EmployeeControllerBase::CastSkill3(int skillType) {
    if (!employeeData || !employeeData->skill3) return;
    // A skill of another type is passed over quietly, so callers can announce each occasion
    // without knowing which skill the employee has. Station chefs pass 0 and cast whatever the
    // type.
    if (skillType != 0 && employeeData->skill3->type() != skillType) return;
    employeeData->skill3->Cast();
}

}  // namespace Tolmek_HotFix
