/*
 * Builds an employee's record from its config row and its saved fields, and adds up skills,
 * clothes and the daily buff into score and speeds. A record begins with an id or a saved message;
 * Init then looks up the row, picks the skill rows by star and completes the clothes. FromProto
 * leaves Init to its caller, and until it has run the config pointers and skills are empty.
 * Upgrades and clothes changes save the record, and clothes also reach the body through
 * `controller`, which is empty while the employee has none.
 */
#include "game/staff/employee_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/simulation_timer.h"
#include "game/staff/employee_body.h"

namespace Tolmek_HotFix {

namespace {
constexpr const char* kDailyBlessSpeed = "1001";

// Matches the row's level value, not its position. A level without a row gives null, which is how
// `nextCfg` ends up empty at the top level.
const Configs::EmployeeClothesItem* ClothesRow(const std::vector<Configs::EmployeeClothesItem>* rows, int32_t level) {
    if (!rows) return nullptr;
    for (const auto& r : *rows)
        if (r.level == level) return &r;
    return nullptr;
}

// Row `star` of a skill key's rows (rows are in star order).
const Configs::EmployeeSkillItem* SkillRow(const std::string& key, int32_t star) {
    const auto* rows = Configs::Get_EmployeeSkill(key);
    // The star is a zero-based index: star 3 reads the fourth row. A star past the last row gives
    // null instead of the last row.
    if (!rows || star < 0 || static_cast<size_t>(star) >= rows->size()) return nullptr;
    return &(*rows)[static_cast<size_t>(star)];
}
}  // namespace

// ---- clothes ----

EmployeeSkinData EmployeeSkinData::Create(const std::string& clothesId) {
    EmployeeSkinData s;
    s.id = clothesId;
    s.SetConfig();
    return s;
}

void EmployeeSkinData::SetConfig() {
    const auto* rows = Configs::Get_EmployeeClothes(id);
    // The look follows `wearLevel` while the bonus follows `level`: clothes at level 3 worn with
    // the level 1 look still give the level 3 bonus.
    wearCfg = ClothesRow(rows, wearLevel);
    cfg = ClothesRow(rows, level);
    nextCfg = ClothesRow(rows, level + 1);
    if (!cfg) return;
    // Type 3 feeds the walking speed and every other type the cooking speed. The value is
    // assigned, not added, so running this again doesn't pile up the bonus.
    if (cfg->skillType == 3)
        SpeedUp = cfg->skillNum;
    else
        CookUp = cfg->skillNum;
}

void EmployeeSkinData::Wear(int32_t atLevel) {
    wearLevel = atLevel;
    wearCfg = ClothesRow(Configs::Get_EmployeeClothes(id), atLevel);
    // Only the skin on the present skeleton changes here; EmployeeData::ChangeSkin is the one that
    // loads another body.
    if (employeeData && wearCfg)
        if (EmployeeBody* b = employeeData->body()) b->ChangeSkin(wearCfg->skin);
}

void EmployeeSkinData::LevelUp() {
    // At level 3 the step changes nothing. `wearLevel` is left alone, so a new level's look shows
    // only after Wear.
    level = std::min(level + 1, 3);
    SetConfig();
}

// ---- the record ----

EmployeeData::~EmployeeData() {
    // A body can outlive its record (the roster rebuilt while the restaurant runs): it must stop reading it.
    if (auto* body = dynamic_cast<EmployeeBody*>(controller.get())) body->SetEmployeeData(nullptr);
}

std::unique_ptr<EmployeeData> EmployeeData::Create(const std::string& employeeId) {
    auto d = std::make_unique<EmployeeData>();
    // The id has to be set before Init, which finds the row by it.
    d->id = employeeId;
    d->Init();
    return d;
}

std::unique_ptr<EmployeeData> EmployeeData::DeSerializeLocalData(const std::string& employeeId) {
    return LoadDeviceRecord<EmployeeData>(GetKey(employeeId), employeeId);
}

void EmployeeData::Init() {
    ProtoDataBase::Init();
    cfg = Configs::Get_Employee(id);
    // An id without a row leaves the record with no skills and no new clothes entries.
    if (!cfg) return;
    type = static_cast<eNPCType>(cfg->type);
    // The rows are picked first because the skills are created from them.
    RefreshSkillCfgs();
    skill1 = SkillBase::Create(cfgScore, this);
    skill2 = SkillBase::Create(cfgAttribute, this);
    skill3 = SkillBase::Create(cfgSkill, this);
    for (size_t i = 0; i < cfg->clothes.size(); ++i) {
        const std::string& clothesId = cfg->clothes[i];
        auto it = std::find_if(skins.begin(), skins.end(), [&](const EmployeeSkinData& s) { return s.id == clothesId; });
        if (it != skins.end()) {
            // A saved entry keeps its level, unlock and look; only the config pointers, the bonus
            // and the back pointer, which are not saved, are renewed.
            it->SetConfig();
            it->employeeData = this;
            continue;
        }
        EmployeeSkinData entry = EmployeeSkinData::Create(clothesId);
        entry.employeeData = this;
        // The first clothes of the row are the starting ones and come unlocked; the others start
        // locked.
        entry.unlock = i == 0;
        // Growing the vector can move the entries, so a pointer from curSkin must not be kept
        // across Init.
        skins.push_back(std::move(entry));
    }
    // Runs once per record, after the entries are complete, so all clothes known at that time
    // count as read. Clothes the row gains later come in unread.
    if (!resetSkinRead) {
        resetSkinRead = true;
        for (auto& s : skins) s.hasRead = true;
    }
    // A record without chosen clothes takes the first of the row; only this case saves during
    // Init.
    if (skinId.empty() && !cfg->clothes.empty()) {
        skinId = cfg->clothes.front();
        Save();
    }
}

void EmployeeData::RefreshSkillCfgs() {
    if (!cfg || cfg->skill.empty()) return;
    const int32_t star = level;
    // An employee with fewer than three skill keys gets null for the missing rows. During the
    // first Init the skills don't exist yet, so only the row pointers are set.
    cfgScore = cfg->skill.size() > 0 ? SkillRow(cfg->skill[0], star) : nullptr;
    cfgAttribute = cfg->skill.size() > 1 ? SkillRow(cfg->skill[1], star) : nullptr;
    cfgSkill = cfg->skill.size() > 2 ? SkillRow(cfg->skill[2], star) : nullptr;
    if (skill1) skill1->SetData(cfgScore, this);
    if (skill2) skill2->SetData(cfgAttribute, this);
    if (skill3) skill3->SetData(cfgSkill, this);
}

void EmployeeData::SkillLevelUp() {
    for (SkillBase* s : {skill1.get(), skill2.get(), skill3.get()})
        if (s) s->RefreshSkillParams();
}

void EmployeeData::LevelUp() {
    // A star takes five steps: small levels 0 to 4, then the next star at small level 0. From star
    // 2, small level 4, one step gives star 3, small level 0.
    if (smallLevel < 4) {
        smallLevel = smallLevel + 1;
    } else {
        level = std::min(level + 1, 10);
        smallLevel = 0;
    }
    // The skills get the new star's rows before SkillLevelUp refreshes their parameters.
    RefreshSkillCfgs();
    SkillLevelUp();
    Save();
}

void EmployeeData::ChangeSkin(const EmployeeSkinData& skin) {
    // Only the id is taken from `skin`; the body's template comes from this record's own entry of
    // that id. The choice is saved even when there is no body to dress.
    skinId = skin.id;
    Save();
    EmployeeBody* b = body();
    if (!b) return;
    if (EmployeeSkinData* worn = curSkin(); worn && worn->wearCfg) b->LoadSkinBody(worn->wearCfg->template_);
}

void EmployeeData::SetSpeed() {
    if (ControllerBase* c = controller.get()) c->SetSpeed();
}

void EmployeeData::SaveNextFrame() { PlayerData::Save(); }

// Null both without a controller and with one that is not an employee's body.
EmployeeBody* EmployeeData::body() const { return dynamic_cast<EmployeeBody*>(controller.get()); }

EmployeeSkinData* EmployeeData::curSkin() {
    // The remembered index counts only if it is in range and its id still matches, so a changed
    // `skinId` or list leads to a new search. The initial -1 is the largest size_t and fails the
    // range test.
    if (curSkinIndex_ < skins.size() && skins[curSkinIndex_].id == skinId) return &skins[curSkinIndex_];
    for (size_t i = 0; i < skins.size(); ++i)
        if (skins[i].id == skinId) {
            curSkinIndex_ = i;
            return &skins[i];
        }
    curSkinIndex_ = static_cast<size_t>(-1);
    return nullptr;
}

float EmployeeData::SkillSum(float SkillAttributeData::*field) const {
    float sum = 0;
    for (const SkillBase* s : {skill1.get(), skill2.get(), skill3.get()})
        if (s) sum += s->impactData.*field;
    return sum;
}

float EmployeeData::score() const { return SkillSum(&SkillAttributeData::score); }

float EmployeeData::moveSpeed() const {
    // Percentages are added, not multiplied: skills 10, clothes 5 and a buff of 20 make 35, which
    // WalkSpeed turns into a factor of 1.35.
    return SkillSum(&SkillAttributeData::moveSpeed) + skinSpeedUp() + static_cast<float>(dailyBlessBuff());
}

float EmployeeData::cookSpeed() const {
    return SkillSum(&SkillAttributeData::cookSpeed) + SkinCookSpeedUp() + static_cast<float>(dailyBlessBuff());
}

float EmployeeData::skinSpeedUp() const {
    float sum = 0;
    for (const auto& s : skins)
        if (s.unlock) sum += s.SpeedUp;
    return sum;
}

float EmployeeData::SkinCookSpeedUp() const {
    float sum = 0;
    for (const auto& s : skins)
        if (s.unlock) sum += s.CookUp;
    return sum;
}

int EmployeeData::dailyBlessBuff() {
    const int64_t now = SimulationTimer::RealTimeStamp();
    for (const auto& b : DailyBlessData::Current().buffs) {
        // A buff counts as over at the very second of its `endTime`. The first running one
        // decides, so duplicates don't add up.
        if (b.id != kDailyBlessSpeed || b.endTime <= now) continue;
        const auto& rows = Configs::instance().DailyBless();
        return rows.Contains(b.id) ? Configs::Get_DailyBless(b.id)->param : 0;
    }
    return 0;
}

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
    // An absent star or small level reads as 0.
    ReadProtected(d->level, m.has_level(), m.level(), 0);
    ReadProtected(d->smallLevel, m.has_smalllevel(), m.smalllevel(), 0);
    for (const auto& e : m.skins()) {
        EmployeeSkinData s;
        s.id = e.id();
        // Absent fields keep what the construction gives.
        s.level = e.level() != 0 ? e.level() : 1;
        s.unlock = e.unlock();
        s.wearLevel = e.wearlevel() != 0 ? e.wearlevel() : 1;
        s.hasRead = e.hasread();
        d->skins.push_back(std::move(s));
    }
    d->skinId = m.skinid();
    // A message without this field counts as hired, in line with the member's default.
    ReadProtected(d->unlocked, m.has_unlocked(), m.unlocked(), true);
    d->resetSkinRead = m.resetskinread();
    return d;
}

}  // namespace Tolmek_HotFix
