#pragma once
// The staff roster: building it from the save and writing it back, hiring, the upgrade step with
// its costs, the employee score, clothes ownership, and the bodies of the hired employees in the
// restaurant (employee_scene.cpp).
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "game/core/singleton.h"
#include "game/staff/employee_data.h"

namespace Tolmek_HotFix {

// One item cost: an item id and a count.
struct EmployeeCost {
    std::string id;
    int64_t count = 0;
    bool operator==(const EmployeeCost&) const = default;
};

class EmployeeManager : public Singleton<EmployeeManager> {
public:
    static constexpr const char* kHero = "YG101";
    static constexpr const char* kRoomPlaceholder = "YG000";
    static constexpr const char* kGold = "1001";

    // The live roster of the save.
    static EmployeeDatas& employees();
    static EmployeeData* GetEmployeeData(const std::string& id);

    // ---- loading and saving ----
    static void DeSerializeCloudData(const std::string& content);
    static void DeSerializeLocalData();
    static void Serialize();
    static void CreateDefaultEmployees();
    // One line naming the size of the roster and who is hired.
    static void LogRoster();

    // ---- hiring and levels ----
    // Hires: saved, put into the restaurant at once, tasks, store light, tip, analytics. An id
    // outside the roster does nothing; hiring twice is the callers' test.
    void CreateNewEmployee(const std::string& id);
    // One upgrade step with its reports; the caller has tested and taken the cost.
    void UpgradeEmployeeLevel(const std::string& id);
    static int32_t GetEmployeeTotalScore();
    // The value of skill key `index` before the last step, and after the next one.
    static float GetPreEmployeeAttr(int index, const EmployeeData& e);
    static float GetNextEmployeeAttr(int index, const EmployeeData& e);

    // The gold of the level-up from (star, small level); 0 for an unreadable entry.
    static int32_t LevelUpGold(const EmployeeData& e);
    // The items of the star-up from the employee's star.
    static std::vector<EmployeeCost> StarUpCost(const EmployeeData& e);
    // The price of hiring from the list screen; empty when the row has none.
    static std::vector<EmployeeCost> InterviewCost(const std::string& id);
    // Parsers of the cost texts ("200:300:400:500", "5001:2#1001:1000", "1001:3000").
    static int32_t ParseLevelGold(const std::string& text, int smallLevel);
    static std::vector<EmployeeCost> ParseItemCosts(const std::string& text);

    // ---- clothes ----
    // The first entry with that id over the roster becomes owned and new.
    void UnlockSkin(const std::string& skinId);
    static bool HasSkin(const std::string& skinId);
    static bool HasNewSkin();
    // The start and end of the staff-speed daily buff: every body re-reads its speed.
    static void RefreshBlessSpeed();
    static bool HasNewSkin(const std::string& employeeId);

    // ---- the restaurant ----
    // Queues every hired employee, then the placeholder chefs of rooms in use without a chef.
    void CreateEmployees();
    // Loads and binds one body now.
    void CreateEmployee(EmployeeData* record);
    void CreateEmploeeInQueue(EmployeeData* record);
    // A placeholder chef for room type 5, 6 or 7; other types are ignored.
    void CreateFakeChef(eNPCType roomType);
    // The room has a chef in the restaurant or queued for it (hired or placeholder).
    bool HasRoomChef(eNPCType roomType);
    void StartCreateEmploeeInQueue();
    void StopCreateEmploeeInQueue();
    engine::Routine DoLoadEmploeeInQueue();
    bool queueRunning() const { return static_cast<bool>(queueRoutine); }
    size_t queued() const { return queues.size(); }

    // The asset key of a type's body ("" for a type outside 1 to 9).
    static const char* BodyAsset(eNPCType type);
    // The controller field of a type, null outside 1 to 9.
    engine::Ref<ControllerBase>* BodyField(eNPCType type);

    engine::Ref<ControllerBase> heroController, qianCaiController, yinPinController, tianDianController,
        room1ChefController, room2ChefController, room3ChefController, waiterController, casherController;

    // Adds the type's controller to a loaded body asset (HeroController, WaiterController, ...):
    // one hook per type 1 to 9, bound by the restaurant's employee bodies.
    using BodyFactory = engine::Hook<ControllerBase*(engine::GameObject* loaded)>;
    static BodyFactory* Factory(eNPCType type);
    static BodyFactory heroBody, qianCaiBody, yinPinBody, tianDianBody, room1ChefBody, room2ChefBody, room3ChefBody,
        waiterBody, casherBody;

    // The task kinds reported through TaskManager.UpdateTaskProgress.
    static constexpr int kTaskEmployeeRecruit = 13;
    static constexpr int kTaskEmployeeUpgrade = 14;
    static constexpr int kTaskEmployeeScore = 19;

    // The placeholder chefs made for rooms; never in the roster and never saved.
    std::vector<std::unique_ptr<EmployeeData>> fakeChefs;

protected:
    void OnTeardown() override;

private:
    // A roster employee is found again by id when its turn comes (the roster may have been
    // reloaded meanwhile); a placeholder is held by fakeChefs.
    struct Pending {
        std::string id;
        EmployeeData* placeholder = nullptr;
    };
    EmployeeData* Resolve(const Pending& p) const;
    void ReportStep(const EmployeeData& e, float gain, int reason);
    std::deque<Pending> queues;
    engine::CoroutineRef queueRoutine;
};

}  // namespace Tolmek_HotFix
