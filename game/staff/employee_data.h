#pragma once
// One employee of the roster: its star and level, its clothes entries and its three skills, and the
// speeds and score derived from them. The body in the restaurant binds itself to the record.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/configs/configs.h"
#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/restaurant/controller_base.h"
#include "game/staff/employee_data.pb.h"
#include "game/staff/skill_base.h"

namespace Tolmek_HotFix {

class EmployeeData;
class EmployeeBody;

class EmployeeSkinData {
public:
    std::string id;
    int32_t level = 1;
    bool unlock = false;
    int32_t wearLevel = 1;
    bool hasRead = false;

    const Configs::EmployeeClothesItem* wearCfg = nullptr;
    const Configs::EmployeeClothesItem* cfg = nullptr;
    const Configs::EmployeeClothesItem* nextCfg = nullptr;  // none at the top level
    EmployeeData* employeeData = nullptr;
    float SpeedUp = 0;  // percent
    float CookUp = 0;   // percent
    int32_t previewLevel = 1;

    static EmployeeSkinData Create(const std::string& clothesId);
    void Init() { SetConfig(); }
    void SetConfig();
    // Wears the look of that level (not saved).
    void Wear(int32_t atLevel);
    // One level up, at most 3 (not saved).
    void LevelUp();
};

class EmployeeData : public ProtoDataBase {
public:
    using Message = pb::EmployeeData;

    std::string id;
    ProtectedInt level{0};       // the star, 0 to 10
    ProtectedInt smallLevel{0};  // the level within the star, 0 to 4
    std::vector<EmployeeSkinData> skins;
    std::string skinId;
    ProtectedBool unlocked{true};
    bool resetSkinRead = false;

    eNPCType type = eNPCType::Customer;
    const Configs::EmployeeItem* cfg = nullptr;
    engine::Ref<ControllerBase> controller;  // the body in the restaurant, or none
    std::unique_ptr<SkillBase> skill1, skill2, skill3;
    const Configs::EmployeeSkillItem* cfgScore = nullptr;
    const Configs::EmployeeSkillItem* cfgAttribute = nullptr;
    const Configs::EmployeeSkillItem* cfgSkill = nullptr;

    EmployeeData() = default;
    ~EmployeeData() override;

    // A new record with Init already run; not saved, not listed.
    static std::unique_ptr<EmployeeData> Create(const std::string& employeeId);
    static std::string GetKey(const std::string& employeeId) { return "employee_" + employeeId; }
    // The record under the older per-employee device key, Init run; none when empty or unreadable.
    static std::unique_ptr<EmployeeData> DeSerializeLocalData(const std::string& employeeId);

    // Binds the row, makes the three skills and completes the clothes entries from the row.
    void Init() override;
    void RefreshSkillCfgs();
    void SkillLevelUp();
    // One upgrade step: the next small level, or the next star after small level 4.
    void LevelUp();
    void ChangeSkin(const EmployeeSkinData& skin);
    // A spawned body re-reads moveSpeed.
    void SetSpeed();
    void SaveNextFrame() override;

    // The body as the staff side sees it, or none.
    EmployeeBody* body() const;
    EmployeeSkinData* curSkin();
    bool isMaxLevel() const { return level > 9; }
    bool hired() const { return static_cast<bool>(unlocked); }
    float score() const;
    float moveSpeed() const;
    float cookSpeed() const;
    float skinSpeedUp() const;
    float SkinCookSpeedUp() const;
    // The parameter of the daily buff "1001" while it runs, else 0.
    static int dailyBlessBuff();

    Message ToProto() const;
    static std::unique_ptr<EmployeeData> FromProto(const Message& m);

private:
    float SkillSum(float SkillAttributeData::*field) const;
    size_t curSkinIndex_ = static_cast<size_t>(-1);
};

// The roster of the save, as the document keeps it.
using EmployeeDatas = std::vector<std::unique_ptr<EmployeeData>>;

}  // namespace Tolmek_HotFix
