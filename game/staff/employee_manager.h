#pragma once
// The roster operations used so far: building it from the save, writing it back, and unlocking
// clothes granted as items.
#include <string>

#include "game/core/singleton.h"
#include "game/staff/employee_data.h"

namespace Tolmek_HotFix {

class EmployeeManager : public Singleton<EmployeeManager> {
public:
    // The live roster of the save.
    static EmployeeDatas& employees();
    static EmployeeData* GetEmployeeData(const std::string& id);
    // The first clothes entry with that id, over the roster in order, becomes owned and unread.
    void UnlockSkin(const std::string& skinId);

    // The employee score of the hired staff: entry smallLevel of row `level` of each one's score
    // skill, summed as floats and truncated.
    int32_t GetEmployeeTotalScore();

    static void DeSerializeCloudData(const std::string& content);
    static void Serialize();
    static void CreateDefaultEmployees();

    // Scene side (employee_scene.cpp): one character object per hired employee under
    // "mapRoot/Employees", named after the employee id. Walking and work are not built yet.
    void CreateEmployees();
    static constexpr const char* kEmployeeRoot = "Employees";
};

}  // namespace Tolmek_HotFix
