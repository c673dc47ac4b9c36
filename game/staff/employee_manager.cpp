#include "game/staff/employee_manager.h"

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/events/red_dot_manager.h"

namespace Tolmek_HotFix {

namespace {
constexpr const char* kHero = "YG101";
constexpr const char* kRoomPlaceholder = "YG000";
}  // namespace

EmployeeDatas& EmployeeManager::employees() { return *PlayerData::data().Live<EmployeeDatas>(); }

EmployeeData* EmployeeManager::GetEmployeeData(const std::string& id) {
    for (auto& e : employees())
        if (e && e->id == id) return e.get();
    return nullptr;
}

int32_t EmployeeManager::GetEmployeeTotalScore() {
    float total = 0;
    for (const auto& e : employees()) {
        if (!e || !e->unlocked.Get() || !e->cfg || e->cfg->skill.empty()) continue;
        const auto* rows = Configs::Get_EmployeeSkill(e->cfg->skill[0]);
        int32_t star = e->level.Get(), small = e->smallLevel.Get();
        if (!rows || star < 0 || star >= static_cast<int32_t>(rows->size())) continue;
        const auto& num = (*rows)[static_cast<size_t>(star)].num;
        if (small >= 0 && small < static_cast<int32_t>(num.size())) total += num[static_cast<size_t>(small)];
    }
    return static_cast<int32_t>(total);
}

void EmployeeManager::UnlockSkin(const std::string& skinId) {
    for (auto& e : employees()) {
        for (auto& s : e->skins) {
            if (s.id != skinId) continue;
            s.unlock = true;
            s.hasRead = false;
            e->Save();
            RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::EmployeeSkin);
            return;
        }
    }
}

void EmployeeManager::DeSerializeCloudData(const std::string& content) {
    auto& roster = employees();
    const auto& rows = Configs::instance().Employee();
    for (const auto& [key, row] : rows) PlayerData::Delete(EmployeeData::GetKey(key));
    roster.clear();
    try {
        pb::EmployeeList list;
        if (!content.empty()) list = ProtoBufExtension::PB_DeserializeFromString<pb::EmployeeList>(content);
        for (const auto& [key, row] : rows) {
            if (key == kRoomPlaceholder) continue;
            std::unique_ptr<EmployeeData> record;
            for (const auto& m : list.items())
                if (m.id() == key) {
                    record = EmployeeData::FromProto(m);
                    record->Init();
                    break;
                }
            if (!record) {
                record = EmployeeData::Create(key);
                record->unlocked = false;
            }
            if (key == kHero) record->unlocked = true;
            record->Save();
            roster.push_back(std::move(record));
        }
    } catch (const std::exception& e) {
        if (!content.empty()) PlayerData::KeepUnreadable("PB_Employees", content, e.what());
        engine::Debug::LogError("DeSerializeCloudData 反序列化错误");
        engine::Debug::LogException(e.what());
    }
    if (!GetEmployeeData(kHero)) CreateDefaultEmployees();
}

void EmployeeManager::Serialize() {
    pb::EmployeeList list;
    for (const auto& e : employees()) *list.add_items() = e->ToProto();
    PlayerData::data().PB_Employees = ProtoBufExtension::PB_SerializeToString(list);
}

void EmployeeManager::CreateDefaultEmployees() {
    auto hero = EmployeeData::Create(kHero);
    hero->Save();
    employees().push_back(std::move(hero));
}

namespace {
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("EmployeeManager.DeSerializeCloudData",
                  [](PlayerData&, const CloudPlayerData& doc, bool) { EmployeeManager::DeSerializeCloudData(doc.PB_Employees); }) &&
    BindSerializeStep("PB_Employees", [](CloudPlayerData&) { EmployeeManager::Serialize(); }) &&
    ItemTypes::Register(GameItemBase::kTypeClothes,
                        {[](GameItemBase& item, int64_t) { EmployeeManager::instance()->UnlockSkin(item.cfg->mapping); },
                         nullptr});
}  // namespace

}  // namespace Tolmek_HotFix
