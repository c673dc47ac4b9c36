#pragma once
// The body of a hired employee in the restaurant: the walking character bound to the employee's
// record, its clothes' body, a speed from skills, clothes, blessing and elves, the skill effects and
// the staff's own patrol. Each role checks for work once a second and runs its job as a routine on
// this component, watched every frame so that a job whose table moved on is dropped.
#include <functional>
#include <string>

#include "engine/core/hook.h"
#include "game/core/delay_calls.h"
#include "game/events/event_manager.h"
#include "game/restaurant/controller_base.h"
#include "game/restaurant/table.h"
#include "game/staff/employee_body.h"

namespace Tolmek_HotFix {

class EventRefreshEmployeeMoveSpeed;

class EmployeeControllerBase : public ControllerBase, public EmployeeBody {
public:
    static constexpr const char* kPlaceholderId = "YG000";
    // The house elves' employee speed-up, in speed units times 100 (0 without elves).
    static engine::Hook<float()> elvesEmployeeSpeedUp;

    bool isBusy = false;
    const Configs::EmployeeItem* cfg_Employee = nullptr;
    EmployeeData* employeeData = nullptr;
    engine::Ref<engine::GameObject> BackEffect;
    engine::Ref<engine::GameObject> FrontEffect;
    Tools::DelayCallOnce callOnce;

    virtual void GoWork() {}
    virtual void SetBusy(bool busy) { isBusy = busy; }

    void SetEmployeeData(EmployeeData* data) override;
    void ChangeSkin(const std::string& skin) override;
    void LoadSkinBody(const std::string& assetKey) override;
    void ShowSkillEffect(bool on, float hideAfter) override;

    void SetData(const Configs::NPCItem* npc) override;
    void SetSpeed() override;
    void LoadBody(const std::string& path, std::function<void()> callback = nullptr) override;
    void BodyLoaded() override;
    engine::Routine DoPatrol() override;
    float CookSpeed() const override;

    // (defaultSpeed + elves / 100) × (moveSpeed / 100 + 1).
    static float WalkSpeed(float defaultSpeed, float elves, float moveSpeed);
    // The body's template: the worn clothes' body, or the row's own for the placeholder chef (and
    // for clothes whose body is not known here).
    std::string BodyTemplate() const;
    // Colours the body as the worn clothes' figure (the employee's own figure without clothes).
    void ShowClothes();

protected:
    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override;
    void OnTeardown() override;

    // The per-frame watch of a job: from the next frame, once `t` is no longer in `status` (or is
    // gone), the watch clears itself and runs `changed`.
    void StartWatch(Table* t, eTableStatus status, std::function<void()> changed);
    void ClearWatch() { watch_.Clear(); }
    bool Watching() const { return watch_.IsPending(); }
    // Casts the third skill when its type is `type` (any type when 0).
    void CastSkill3(int type);

private:
    void OnRefreshSpeed(EventRefreshEmployeeMoveSpeed&) { SetSpeed(); }
    Tools::FrameCall watch_;
    EventSubscriptions events_;
};

}  // namespace Tolmek_HotFix
