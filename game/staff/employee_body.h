#pragma once
// What the staff side asks of an employee's body in the restaurant and of the order it serves. The
// restaurant's employee controllers implement EmployeeBody beside ControllerBase; its orders and
// dishes implement SkillOrder and SkillDish. Casts read them at the moment they fire.
#include <string>
#include <vector>

namespace Tolmek_HotFix {

class EmployeeData;
class SkillBase;
class SkillImpactData;

class SkillDish {
public:
    virtual ~SkillDish() = default;
    virtual bool isFlash() const = 0;
    // Flashed: the dish's price counts double.
    virtual void SetFlash() = 0;
};

class SkillOrder {
public:
    virtual ~SkillOrder() = default;
    // The marks of the order's customer group; null when the group is gone.
    virtual SkillImpactData* groupImpact() = 0;
    virtual std::vector<SkillDish*> dishes() = 0;
    // Lists a fired skill with the order (once).
    virtual void AddSkill(SkillBase* skill) = 0;
};

enum class eEmployeeBodyKind { Other, Chef, Waiter, Cashier };

class EmployeeBody {
public:
    virtual ~EmployeeBody() = default;
    virtual eEmployeeBodyKind BodyKind() const = 0;
    // Binds body and record both ways (the record's controller becomes this body).
    virtual void SetEmployeeData(EmployeeData* data) = 0;
    // The skin of the current skeleton, and a reload from another body asset.
    virtual void ChangeSkin(const std::string& skin) = 0;
    virtual void LoadSkinBody(const std::string& assetKey) = 0;
    // The skill effect on or off; when on with hideAfter > 0 it goes off again after that long.
    virtual void ShowSkillEffect(bool on, float hideAfter) = 0;
    // A chef: the order of the dish just assigned, null without one.
    virtual SkillOrder* CurrentOrder() { return nullptr; }
    // A waiter or the cashier: the marks of the table it is at and of the group sitting there.
    virtual SkillImpactData* TableImpact() { return nullptr; }
    virtual SkillImpactData* GroupAtTableImpact() { return nullptr; }
};

}  // namespace Tolmek_HotFix
