#pragma once
// One employee of the roster and the clothes entries it owns or can own. The skill objects and the
// scene body are added by the staff screens and the restaurant scene.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/staff/employee_data.pb.h"

namespace Tolmek_HotFix {

struct EmployeeSkinData {
    std::string id;
    int32_t level = 1;
    bool unlock = false;
    int32_t wearLevel = 1;
    bool hasRead = false;
};

class EmployeeData : public ProtoDataBase {
public:
    using Message = pb::EmployeeData;

    std::string id;
    ProtectedInt level{0};
    ProtectedInt smallLevel{0};
    std::vector<EmployeeSkinData> skins;
    std::string skinId;
    ProtectedBool unlocked{true};
    bool resetSkinRead = false;

    const Configs::EmployeeItem* cfg = nullptr;

    // A new record with Init already run; not saved, not listed.
    static std::unique_ptr<EmployeeData> Create(const std::string& employeeId);
    static std::string GetKey(const std::string& employeeId) { return "employee_" + employeeId; }

    // Binds the row and completes the clothes entries from it.
    void Init() override;
    void SaveNextFrame() override;

    Message ToProto() const;
    static std::unique_ptr<EmployeeData> FromProto(const Message& m);
};


// The roster of the save, as the document keeps it.
using EmployeeDatas = std::vector<std::unique_ptr<EmployeeData>>;
}  // namespace Tolmek_HotFix
