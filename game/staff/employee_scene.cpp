// The bodies of the hired employees in the restaurant: the spawn queue (one body every 0.2 s), the
// placeholder chefs of private rooms in use without a chef, and the binding of record and body.
#include "engine/core/log.h"
#include "game/core/coroutine_mgr.h"
#include "game/decoration/decoration_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/staff/employee_body.h"
#include "game/staff/employee_manager.h"

namespace Tolmek_HotFix {

// These stay unbound until the body controllers install themselves; CreateEmployee releases a
// loaded asset again when its hook yields no controller.
constinit EmployeeManager::BodyFactory EmployeeManager::heroBody{"HeroController"};
constinit EmployeeManager::BodyFactory EmployeeManager::qianCaiBody{"QianCaiController"};
constinit EmployeeManager::BodyFactory EmployeeManager::yinPinBody{"YinPinController"};
constinit EmployeeManager::BodyFactory EmployeeManager::tianDianBody{"TianDianController"};
constinit EmployeeManager::BodyFactory EmployeeManager::room1ChefBody{"Room1ChefController"};
constinit EmployeeManager::BodyFactory EmployeeManager::room2ChefBody{"Room2ChefController"};
constinit EmployeeManager::BodyFactory EmployeeManager::room3ChefBody{"Room3ChefController"};
constinit EmployeeManager::BodyFactory EmployeeManager::waiterBody{"WaiterController"};
constinit EmployeeManager::BodyFactory EmployeeManager::casherBody{"CasherController"};

namespace {
constexpr float kSpawnInterval = 0.2f;

bool IsRoomChef(eNPCType t) { return t == eNPCType::Room1Chef || t == eNPCType::Room2Chef || t == eNPCType::Room3Chef; }
}  // namespace

namespace {
// Per body type 1 to 9: the asset, the hook that adds the controller, and the manager's field.
struct BodyKind {
    // The key handed to the loader, which for the room chefs differs from the hook's name:
    // "Room1Controller" against "Room1ChefController".
    const char* asset;
    EmployeeManager::BodyFactory* factory;
    // A pointer to member, so the shared static table can name a field that BodyField then applies
    // to its own manager.
    engine::Ref<ControllerBase> EmployeeManager::*field;
};
const BodyKind* KindOf(eNPCType type) {
    using M = EmployeeManager;
    // The order must follow the numbers of eNPCType, because the index is the type minus 1: type 5
    // reads entry 4, the first room chef. A new type needs its row here and the upper bound below
    // raised.
    static const BodyKind kinds[] = {
        {"HeroController", &M::heroBody, &M::heroController},
        {"QianCaiController", &M::qianCaiBody, &M::qianCaiController},
        {"YinPinController", &M::yinPinBody, &M::yinPinController},
        {"TianDianController", &M::tianDianBody, &M::tianDianController},
        {"Room1Controller", &M::room1ChefBody, &M::room1ChefController},
        {"Room2Controller", &M::room2ChefBody, &M::room2ChefController},
        {"Room3Controller", &M::room3ChefBody, &M::room3ChefController},
        {"WaiterController", &M::waiterBody, &M::waiterController},
        {"CasherController", &M::casherBody, &M::casherController},
    };
    const int t = static_cast<int>(type);
    return t >= 1 && t <= 9 ? &kinds[t - 1] : nullptr;
}
}  // namespace

// Gives an empty text instead of null, so callers can test the first character and build messages
// from it directly.
const char* EmployeeManager::BodyAsset(eNPCType type) {
    const BodyKind* k = KindOf(type);
    return k ? k->asset : "";
}

EmployeeManager::BodyFactory* EmployeeManager::Factory(eNPCType type) {
    const BodyKind* k = KindOf(type);
    return k ? k->factory : nullptr;
}

engine::Ref<ControllerBase>* EmployeeManager::BodyField(eNPCType type) {
    const BodyKind* k = KindOf(type);
    return k ? &(this->*(k->field)) : nullptr;
}

// Hired staff are queued first, so placeholders appear last. Nothing is removed from the queue
// beforehand, so calling it twice queues the same staff twice.
void EmployeeManager::CreateEmployees() {
    std::string queued;
    for (const auto& e : employees())
        if (e && e->hired()) {
            CreateEmploeeInQueue(e.get());
            queued += " " + e->id;
        }
    static constexpr struct {
        const char* decType;
        eNPCType room;
    } kRooms[] = {{"room1_table", eNPCType::Room1Chef}, {"room2_table", eNPCType::Room2Chef}, {"room3_table", eNPCType::Room3Chef}};
    for (const auto& room : kRooms) {
        bool inUse = false;
        for (const auto& d : DecorationManager::decorationItems())
            if (d && d->isUsing && d->cfg && d->cfg->decType == room.decType) {
                inUse = true;
                break;
            }
        if (!inUse) continue;
        // Takes the first roster entry of the room's type, hired or not; a chef who exists but is
        // still locked leaves the room to a placeholder.
        const EmployeeData* chef = nullptr;
        for (const auto& e : employees())
            if (e && e->type == room.room) {
                chef = e.get();
                break;
            }
        if (!chef || !chef->hired()) {
            CreateFakeChef(room.room);
            queued += std::string(" ") + kRoomPlaceholder;
        }
    }
    Log("员工入场:" + queued);
}

void EmployeeManager::CreateFakeChef(eNPCType roomType) {
    if (!IsRoomChef(roomType)) return;
    auto fake = EmployeeData::Create(kRoomPlaceholder);
    fake->Init();
    // Placeholders share one id, so the type alone tells which room each belongs to and which body
    // it gets.
    fake->type = roomType;
    EmployeeData* record = fake.get();
    // The record must be in fakeChefs before it is queued: CreateEmploeeInQueue recognises a
    // placeholder by finding it there, and would otherwise queue it as a roster id that can't be
    // found.
    fakeChefs.push_back(std::move(fake));
    CreateEmploeeInQueue(record);
}

// Looks at the standing body first, then at the queue, so a chef still waiting for its turn also
// keeps a second one from being made. Entries that no longer resolve are passed over.
bool EmployeeManager::HasRoomChef(eNPCType roomType) {
    if (!IsRoomChef(roomType)) return false;
    if (engine::Ref<ControllerBase>* field = BodyField(roomType); field && *field) return true;
    for (const Pending& p : queues)
        if (const EmployeeData* r = Resolve(p); r && r->type == roomType) return true;
    return false;
}

// A running routine picks up new entries by itself, so one is started only when there is none;
// starting again for each entry would restart the wait every time.
void EmployeeManager::CreateEmploeeInQueue(EmployeeData* record) {
    if (!record) return;
    bool placeholder = false;
    for (const auto& f : fakeChefs) placeholder |= f.get() == record;
    queues.push_back({record->id, placeholder ? record : nullptr});
    if (!queueRoutine) StartCreateEmploeeInQueue();
}

void EmployeeManager::StartCreateEmploeeInQueue() {
    // Stopping first keeps two routines from emptying the same queue at twice the pace.
    StopCreateEmploeeInQueue();
    queueRoutine = CoroutineMgr::Instance()->DoCoroutine(DoLoadEmploeeInQueue());
}

void EmployeeManager::StopCreateEmploeeInQueue() {
    // Also reached from teardown, when the coroutine manager may be gone already; the handle is
    // dropped either way.
    if (queueRoutine && CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->DoStopCoroutine(queueRoutine);
    queueRoutine.reset();
}

// The placeholder pointer is only compared, never followed, until fakeChefs is seen to hold it, so
// an entry whose record is gone gives null. A roster id gives the current record, even after a
// reload.
EmployeeData* EmployeeManager::Resolve(const Pending& p) const {
    if (p.placeholder) {
        for (const auto& f : fakeChefs)
            if (f.get() == p.placeholder) return p.placeholder;
        return nullptr;
    }
    return GetEmployeeData(p.id);
}

engine::Routine EmployeeManager::DoLoadEmploeeInQueue() {
    for (;;) {
        if (queues.empty()) {
            // Forget the handle without stopping: this routine is the one running.
            queueRoutine.reset();
            co_return;
        }
        // The wait comes before the spawn, so three queued employees are loaded after about 0.2,
        // 0.4 and 0.6 seconds.
        engine::WaitForSeconds wait(kSpawnInterval);
        co_await wait;
        // The queue may have been emptied during the wait; going round again ends the routine
        // through the branch above instead of reading the front of an empty queue.
        if (queues.empty()) continue;
        // Copied, since pop_front destroys the entry; it leaves the queue even if its record is
        // gone, so one dead entry can't block the rest.
        Pending next = queues.front();
        queues.pop_front();
        CreateEmployee(Resolve(next));
    }
}

void EmployeeManager::CreateEmployee(EmployeeData* record) {
    if (!record) return;
    const char* asset = BodyAsset(record->type);
    if (!*asset) return;  // not a body kind: nothing, and no message
    engine::GameObject* map = MapManager::instance()->mapRoot.get();
    if (!map) {
        LogError(std::string("no restaurant map for the body of ") + record->id);
        return;
    }
    const eNPCType type = record->type;
    // The callback may run after a reload has replaced the record, so it captures the id and type
    // by value and resolves the record again, never the raw pointer alone.
    Pending who{record->id, record->id == kRoomPlaceholder ? record : nullptr};
    Log(std::string("spawn ") + record->id + " as " + asset);
    Loader().LoadSceneObject(asset, map->transform(), [this, who, type](engine::GameObject* loaded) {
        if (!loaded) return;  // the loader has told why
        EmployeeData* r = Resolve(who);
        BodyFactory* make = Factory(type);
        ControllerBase* c = (r && make) ? (*make)(loaded) : nullptr;
        if (!c) {
            // An unbound kind has said "not built yet" once already.
            if (make && make->IsBound()) LogError(std::string("no body controller for ") + who.id + " (" + BodyAsset(type) + ")");
            // Also taken when the record vanished during the load, so a body without an employee
            // doesn't stay on the map.
            Loader().Release(loaded);
            return;
        }
        // A room has one chef: when a hired chef arrives, the placeholder's body still in the
        // field is released before the field is overwritten. Comparing with c keeps the new body
        // from releasing itself.
        engine::Ref<ControllerBase>* field = BodyField(type);
        if (IsRoomChef(type) && *field && field->get() != c) Loader().Release(field->get()->gameObject());
        *field = c;
        c->type = type;
        r->controller = c;
        if (EmployeeBody* b = r->body()) b->SetEmployeeData(r);
        // Runs last, once type, controller and record are tied together. A placeholder passes the
        // row of its shared id, the one RoomChefControllerBase::isVirtual compares with.
        c->SetData(Configs::Get_NPC(r->id));
    });
}

void EmployeeManager::OnTeardown() {
    // The routine is stopped before the queue is cleared, so it can't wake up later on a manager
    // being torn down.
    StopCreateEmploeeInQueue();
    queues.clear();
    Singleton<EmployeeManager>::OnTeardown();
}

}  // namespace Tolmek_HotFix
