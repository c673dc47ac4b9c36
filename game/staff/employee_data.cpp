#include "game/staff/employee_data.h"

#include <algorithm>

#include "game/data/player_data.h"

namespace Tolmek_HotFix {

std::unique_ptr<EmployeeData> EmployeeData::Create(const std::string& employeeId) {
    auto d = std::make_unique<EmployeeData>();
    d->id = employeeId;
    d->Init();
    return d;
}

void EmployeeData::Init() {
    ProtoDataBase::Init();
    cfg = Configs::Get_Employee(id);
    if (!cfg) return;
    for (size_t i = 0; i < cfg->clothes.size(); ++i) {
        const std::string& clothesId = cfg->clothes[i];
        auto it = std::find_if(skins.begin(), skins.end(), [&](const EmployeeSkinData& s) { return s.id == clothesId; });
        if (it != skins.end()) continue;
        EmployeeSkinData entry;
        entry.id = clothesId;
        entry.unlock = i == 0;
        skins.push_back(std::move(entry));
    }
    if (!resetSkinRead) {
        resetSkinRead = true;
        for (auto& s : skins) s.hasRead = true;
    }
    if (skinId.empty() && !cfg->clothes.empty()) {
        skinId = cfg->clothes.front();
        Save();
    }
}

void EmployeeData::SaveNextFrame() { PlayerData::Save(); }

EmployeeData::Message EmployeeData::ToProto() const {
    Message m;
    m.set_id(id);
    WriteProtected(level, m.mutable_level());
    WriteProtected(smallLevel, m.mutable_smalllevel());
    for (const auto& s : skins) {
        auto* e = m.add_skins();
        e->set_id(s.id);
        e->set_level(s.level);
        e->set_unlock(s.unlock);
        e->set_wearlevel(s.wearLevel);
        e->set_hasread(s.hasRead);
    }
    m.set_skinid(skinId);
    WriteProtected(unlocked, m.mutable_unlocked());
    m.set_resetskinread(resetSkinRead);
    return m;
}

std::unique_ptr<EmployeeData> EmployeeData::FromProto(const Message& m) {
    auto d = std::make_unique<EmployeeData>();
    d->id = m.id();
    ReadProtected(d->level, m.has_level(), m.level(), 0);
    ReadProtected(d->smallLevel, m.has_smalllevel(), m.smalllevel(), 0);
    for (const auto& e : m.skins()) d->skins.push_back({e.id(), e.level(), e.unlock(), e.wearlevel(), e.hasread()});
    d->skinId = m.skinid();
    ReadProtected(d->unlocked, m.has_unlocked(), m.unlocked(), true);
    d->resetSkinRead = m.resetskinread();
    return d;
}

}  // namespace Tolmek_HotFix
