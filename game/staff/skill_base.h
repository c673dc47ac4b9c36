#pragma once
// The three skills of an employee, one class per skill type. Types 1 to 3 are passive values,
// 4 and 11 boost their employee on a timer of their own, and the others act when the restaurant
// casts the employee's third skill at fixed moments of its work.
#include <memory>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "game/configs/configs.h"
#include "game/core/main_logic_base.h"
#include "game/staff/employee_body.h"
#include "game/staff/skill_data.h"

namespace Tolmek_HotFix {

class EmployeeData;

class SkillBase : public MainLogicBase {
public:
    SkillAttributeData impactData;
    const Configs::EmployeeSkillItem* cfg = nullptr;
    EmployeeData* employeeData = nullptr;

    // The skill of cfg's type after SetData; none for a type outside 1 to 14.
    static std::unique_ptr<SkillBase> Create(const Configs::EmployeeSkillItem* cfg, EmployeeData* owner);

    virtual void SetData(const Configs::EmployeeSkillItem* row, EmployeeData* owner);
    virtual void RefreshSkillParams() {}
    bool Cast() { return DoCast(); }
    virtual bool DoCast() { return false; }

    int type() const { return cfg ? cfg->type : 0; }
    // Entry k of the row's num, 0 when the row is shorter.
    float Num(size_t k) const;

    // DropJiYi.Create: a memory drop of that merge piece at the point, unless `limit` already lie.
    static engine::Hook<void(const std::string& mergeId, engine::Vector3 at, int limit)> dropMemory;

protected:
    // A draw from 0 to 99; the chance fires when it is greater than the draw.
    static bool Fires(float chance);
    // The tip with the employee's picture and the skill's translated name.
    void ShowTip() const;
    EmployeeBody* body() const;
    // The failure of an effect, under the skill's tag.
    void Refuse(const std::string& why);
};

class Skill_1 : public SkillBase {
public:
    void RefreshSkillParams() override;
};
class Skill_2 : public SkillBase {
public:
    void RefreshSkillParams() override;
};
class Skill_3 : public SkillBase {
public:
    void RefreshSkillParams() override;
};

// The timed boost of types 4 and 11 on the shared routine host.
class TimedSkill : public SkillBase {
public:
    ~TimedSkill() override;
    void SetData(const Configs::EmployeeSkillItem* row, EmployeeData* owner) override;
    bool running() const { return static_cast<bool>(co); }

protected:
    virtual float Chance() const = 0;
    virtual float Duration() const = 0;
    virtual float Interval() const = 0;
    virtual void Boost() = 0;
    engine::Routine Loop();
    void Stop();
    engine::CoroutineRef co;
};

class Skill_4 : public TimedSkill {
protected:
    float Chance() const override { return Num(0); }
    float Duration() const override { return Num(3); }
    float Interval() const override { return Num(4); }
    void Boost() override;
};
class Skill_11 : public TimedSkill {
protected:
    float Chance() const override { return Num(0); }
    float Duration() const override { return Num(2); }
    float Interval() const override { return Num(3); }
    void Boost() override;
};

// The memory drop.
class Skill_5 : public SkillBase {
public:
    bool DoCast() override;
};

// The cast types that mark the restaurant: the draw and the tip, then the effect on the body.
class MarkSkill : public SkillBase {
public:
    bool DoCast() override;

protected:
    // False (and logged) when the body is not of the kind the type needs or has nothing to mark.
    virtual bool Apply(EmployeeBody& body) = 0;
    // The marks of the group of a chef's current dish; the skill joins that dish's order.
    SkillImpactData* ChefGroup(EmployeeBody& body);
    // The marks of the group at the table where a body of that kind stands.
    SkillImpactData* TableGroup(EmployeeBody& body, eEmployeeBodyKind kind);
};

class Skill_6 : public MarkSkill {
protected:
    bool Apply(EmployeeBody& body) override;
};

// A mark on the group of the chef's current dish.
template <bool SkillImpactData::*Mark>
class ChefGroupMark : public MarkSkill {
protected:
    bool Apply(EmployeeBody& body) override {
        SkillImpactData* g = ChefGroup(body);
        if (g) g->*Mark = true;
        return g != nullptr;
    }
};
class Skill_7 : public ChefGroupMark<&SkillImpactData::_100Rate> {};
class Skill_8 : public ChefGroupMark<&SkillImpactData::giftBullet> {};
class Skill_9 : public ChefGroupMark<&SkillImpactData::selfClean> {};

class Skill_10 : public MarkSkill {
protected:
    bool Apply(EmployeeBody& body) override;
};
class Skill_12 : public MarkSkill {
protected:
    bool Apply(EmployeeBody& body) override;
};

// A mark on the group at the table where a waiter or the cashier stands.
template <eEmployeeBodyKind Kind, bool SkillImpactData::*Mark>
class TableGroupMark : public MarkSkill {
protected:
    bool Apply(EmployeeBody& body) override {
        SkillImpactData* g = TableGroup(body, Kind);
        if (g) g->*Mark = true;
        return g != nullptr;
    }
};
class Skill_13 : public TableGroupMark<eEmployeeBodyKind::Waiter, &SkillImpactData::expensive> {};
class Skill_14 : public TableGroupMark<eEmployeeBodyKind::Cashier, &SkillImpactData::paymentRightNow> {};

}  // namespace Tolmek_HotFix
