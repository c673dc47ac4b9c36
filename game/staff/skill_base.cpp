/*
 * Builds an employee's skill from its config row and runs its effect in one of three ways. Passive
 * types write a value into impactData when their parameters are refreshed, timed types run a
 * routine that raises impactData for a while and clears it again, and cast types draw a chance in
 * DoCast and then act through the employee's body on the order, group, table or map. SetData has
 * to run first: until then cfg is null and every number read through Num is 0.
 */
#include "game/staff/skill_base.h"

#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/coroutine_mgr.h"
#include "game/extensions/game_random.h"
#include "game/extensions/list_extension.h"
#include "game/restaurant/controller_base.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/table.h"
#include "game/staff/employee_body.h"
#include "game/staff/employee_data.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

constinit engine::Hook<float()> SkillImpactData::customerEatSpeedUp{"Floor2Manager.ConstomerEatSpeedUp",
                                                                   [] { return 0.0f; }};
constinit engine::Hook<void(const std::string&, engine::Vector3, int)> SkillBase::dropMemory{"DropJiYi.Create"};

namespace {
constexpr float kCastEffectSeconds = 5;
}  // namespace

std::unique_ptr<SkillBase> SkillBase::Create(const Configs::EmployeeSkillItem* row, EmployeeData* owner) {
    if (!row) return nullptr;
    std::unique_ptr<SkillBase> s;
    switch (row->type) {
        case 1: s = std::make_unique<Skill_1>(); break;
        case 2: s = std::make_unique<Skill_2>(); break;
        case 3: s = std::make_unique<Skill_3>(); break;
        case 4: s = std::make_unique<Skill_4>(); break;
        case 5: s = std::make_unique<Skill_5>(); break;
        case 6: s = std::make_unique<Skill_6>(); break;
        case 7: s = std::make_unique<Skill_7>(); break;
        case 8: s = std::make_unique<Skill_8>(); break;
        case 9: s = std::make_unique<Skill_9>(); break;
        case 10: s = std::make_unique<Skill_10>(); break;
        case 11: s = std::make_unique<Skill_11>(); break;
        case 12: s = std::make_unique<Skill_12>(); break;
        case 13: s = std::make_unique<Skill_13>(); break;
        case 14: s = std::make_unique<Skill_14>(); break;
        default: return nullptr;
    }
    // SetData is virtual, so a timed type starts its routine here, once the object is complete;
    // the base constructor could not do this.
    s->SetData(row, owner);
    return s;
}

void SkillBase::SetData(const Configs::EmployeeSkillItem* row, EmployeeData* owner) {
    cfg = row;
    employeeData = owner;
    RefreshSkillParams();
}

float SkillBase::Num(size_t k) const { return cfg && k < cfg->num.size() ? cfg->num[k] : 0.0f; }

// A chance of 30 fires on draws 0 to 29, 100 or more fires on every draw, and 0 or less on none.
bool SkillBase::Fires(float chance) { return chance > static_cast<float>(GameRandom::Range(0, 100)); }

void SkillBase::ShowTip() const {
    if (!employeeData || !cfg) return;
    UIManager::ShowSkillMessage(employeeData->id, Configs::TranslateLanguage(cfg->name));
}

EmployeeBody* SkillBase::body() const { return employeeData ? employeeData->body() : nullptr; }

void SkillBase::Refuse(const std::string& why) {
    LogError("skill " + std::to_string(type()) + (employeeData ? " of " + employeeData->id : std::string()) + ": " + why);
}

// ---- passive ----

namespace {
// smallLevel is used directly as the index: level 2 reads num[2]. A negative level reads entry 0,
// and one past the end of the row gives 0.
float AtSmallLevel(const SkillBase& s) {
    return s.employeeData ? s.Num(static_cast<size_t>(std::max(0, static_cast<int>(s.employeeData->smallLevel)))) : 0.0f;
}
}  // namespace

void Skill_1::RefreshSkillParams() { impactData.score = AtSmallLevel(*this); }

void Skill_2::RefreshSkillParams() {
    impactData.moveSpeed = AtSmallLevel(*this);
    if (employeeData) employeeData->SetSpeed();
}

void Skill_3::RefreshSkillParams() { impactData.cookSpeed = AtSmallLevel(*this); }

// ---- timed ----

TimedSkill::~TimedSkill() { Stop(); }

// The HasInstance test keeps a late destructor from calling into a manager that is not there; co
// is cleared either way, so running() turns false.
void TimedSkill::Stop() {
    if (co && CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->DoStopCoroutine(co);
    co.reset();
}

void TimedSkill::SetData(const Configs::EmployeeSkillItem* row, EmployeeData* owner) {
    SkillBase::SetData(row, owner);
    // The former routine is ended before a new one starts, so a second SetData does not leave two
    // loops writing the same impactData. Without a current runtime no loop starts and the skill
    // stays idle.
    Stop();
    if (engine::Runtime::TryCurrent()) co = CoroutineMgr::Instance()->DoCoroutine(Loop());
}

engine::Routine TimedSkill::Loop() {
    for (;;) {
        // The row is read at each pass, so a new star counts from the next one.
        engine::WaitForSeconds interval(Interval());
        co_await interval;
        if (!body()) continue;
        bool fired = Fires(Chance());
        float duration = Duration();
        if (fired) {
            Boost();
            employeeData->SetSpeed();
            if (EmployeeBody* b = body()) b->ShowSkillEffect(true, 0);
            ShowTip();
        }
        // The hold is waited out even when the draw failed, so with an interval of 20 and a
        // duration of 5 the draws come 25 seconds apart, fired or not.
        engine::WaitForSeconds hold(duration);
        co_await hold;
        if (fired) {
            impactData.moveSpeed = 0;
            impactData.cookSpeed = 0;
            if (employeeData) employeeData->SetSpeed();
            if (EmployeeBody* b = body()) b->ShowSkillEffect(false, 0);
        }
    }
}

void Skill_4::Boost() {
    impactData.moveSpeed = Num(2);
    impactData.cookSpeed = Num(1);
}

void Skill_11::Boost() { impactData.moveSpeed = Num(1); }

// ---- cast ----

bool Skill_5::DoCast() {
    // Half the row's chance counts: num[0] of 30 becomes 15 and fires on draws 0 to 14.
    if (!Fires(Num(0) * 0.5f)) return false;
    const int level = static_cast<int>(Num(1));
    std::vector<std::string> pieces;
    for (const auto& [key, row] : Configs::instance().Merge())
        if (row.level == level) pieces.push_back(key);
    if (!pieces.empty()) {
        const std::string& piece = pieces[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(pieces.size())))];
        if (EmployeeBody* b = body()) {
            b->ShowSkillEffect(true, kCastEffectSeconds);
            engine::Vector3 at = employeeData->controller->transform()->position();
            dropMemory(piece, at, static_cast<int>(Num(2)));
        }
    }
    ShowTip();
    // True tells that the draw fired, even if no piece of the level exists or there is no body to
    // drop it at.
    return true;
}

bool MarkSkill::DoCast() {
    if (!Fires(Num(0))) return false;
    ShowTip();
    EmployeeBody* b = body();
    if (!b) return true;
    b->ShowSkillEffect(true, kCastEffectSeconds);
    try {
        // Apply's result is not passed on: once the draw fired, the cast counts, even if the
        // effect was refused or threw.
        Apply(*b);
    } catch (const std::exception& e) {
        LogException(e);
    }
    return true;
}

SkillImpactData* MarkSkill::ChefGroup(EmployeeBody& b) {
    if (b.BodyKind() != eEmployeeBodyKind::Chef) {
        Refuse("needs a chef");
        return nullptr;
    }
    Dishes* dish = b.CurrentDish();
    if (!dish) return nullptr;  // no dish assigned: nothing to mark
    Menu* menu = dish->menu;
    CustomerGroupController* group = menu ? menu->customerGroupController.get() : nullptr;
    if (!group) {
        Refuse("the dish has no order with a group");
        return nullptr;
    }
    // Reached only when a group was found, so a refused mark leaves the order without the skill.
    menu->AddSkill(this);
    return &group->skillImpactData;
}

SkillImpactData* MarkSkill::TableGroup(EmployeeBody& b, eEmployeeBodyKind kind) {
    // A body of the wrong kind is treated like one without a table: both end in a null group and
    // the same refusal.
    Table* table = b.BodyKind() == kind ? b.CurrentTable() : nullptr;
    CustomerGroupController* group = table ? table->customerGroupController() : nullptr;
    if (!group) {
        Refuse(kind == eEmployeeBodyKind::Cashier ? "needs the cashier at a table with a group"
                                                  : "needs a waiter at a table with a group");
        return nullptr;
    }
    return &group->skillImpactData;
}

// Repeated casts add up: the own value starts at 1, so num[1] of 20 gives 21 and then 41.
bool Skill_6::Apply(EmployeeBody& b) {
    SkillImpactData* g = ChefGroup(b);
    if (!g) return false;
    // Only the group's own value is stored: the second floor's bonus is added when it is read.
    g->eatSpeed(g->ownEatSpeed() + Num(1));
    return true;
}

bool Skill_10::Apply(EmployeeBody& b) {
    if (b.BodyKind() != eEmployeeBodyKind::Chef) {
        Refuse("needs a chef");
        return false;
    }
    Dishes* current = b.CurrentDish();
    Menu* menu = current ? current->menu : nullptr;
    if (!menu) return false;
    std::vector<Dishes*> left;
    for (const auto& d : menu->dishesGroup)
        if (d && !d->isFlash) left.push_back(d.get());
    const int most = static_cast<int>(Num(1));
    int flashed = 0;
    // Shuffling and then taking the first gives a random dish that is not picked twice. With three
    // dishes left and num[1] of 2, two are flashed; with one left, one.
    while (flashed < most && !left.empty()) {
        left = ListExtension::mShuffle(left);
        Dishes* d = ListExtension::mPopFirst(left);
        d->SetFlash();
        if (d->menu) d->menu->AddSkill(this);
        ++flashed;
    }
    menu->AddSkill(this);
    return true;
}

bool Skill_12::Apply(EmployeeBody& b) {
    Table* table = b.BodyKind() == eEmployeeBodyKind::Waiter ? b.CurrentTable() : nullptr;
    if (!table) {
        Refuse("needs a waiter at a table");
        return false;
    }
    // Stored, not added, so a repeated cast does not stack.
    table->skillImpactData.goTableSpeedUp = Num(1);
    return true;
}

}  // namespace Tolmek_HotFix
