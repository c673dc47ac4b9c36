#pragma once
// What the staff side asks of an employee's body in the restaurant. The restaurant's employee
// controllers implement it beside ControllerBase; casts read the dish or table at the moment they
// fire.
#include <string>

namespace Tolmek_HotFix {

class Dishes;
class EmployeeData;
class Table;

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
    // A chef: the dish just assigned, null without one.
    virtual Dishes* CurrentDish() { return nullptr; }
    // A waiter or the cashier: the table it is at, null when at none.
    virtual Table* CurrentTable() { return nullptr; }
};

}  // namespace Tolmek_HotFix
