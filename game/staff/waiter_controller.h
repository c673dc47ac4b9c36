#pragma once
// The waiter: once a second it claims the first table that needs an order taken, its dishes
// brought or its plates cleared, and does that job; the claim keeps other waiters off the table
// until this one looks for its next job.
#include "game/staff/employee_controller_base.h"

namespace Tolmek_HotFix {

class SceneDishPlate;

class WaiterController : public EmployeeControllerBase {
public:
    static constexpr const char* kTemplate = "WaiterController";
    // Start-point counter shared by every waiter since start-up; never reset with the waiters.
    static inline int index = 0;

    WaiterController() { _tag = "WaiterController"; }
    static void ResetForTests() { index = 0; }

    engine::Ref<Table> table;
    engine::Ref<engine::GameObject> Plate;  // the body's "DishesBone"
    engine::Ref<SceneDishPlate> waiterPlate;
    engine::CoroutineRef GoTableToOrderCo;
    engine::CoroutineRef GoTableToServeCo;
    engine::CoroutineRef GoTableToCleanUpCo;

    eEmployeeBodyKind BodyKind() const override { return eEmployeeBodyKind::Waiter; }
    Table* CurrentTable() override { return table.get(); }

    void GoWork() override;
    engine::Vector3 GetPatrolPoint() override;
    void ScaleX(int x) override;

    // Whether a table waits for a waiter's job, claims aside.
    static bool NeedsWaiter(const Table& t);
    // The first unclaimed table that needs a waiter, in table-list order; none when there is none.
    Table* HasTableToServe() const;
    void ArrangeWork();
    void GoTableToOrder();
    void GoTableToServeDishes();
    void GoTableToCleanUp();
    void StopGoTableToOrder();
    void StopGoTableToServeDishes();
    void StopGoTableToCleanUp();
    void RefindWork();
    void OccupyTable(Table* t);
    void ReleaseTable();
    // A plate on the body's "DishesBone", hidden: a look for carried plates, which no job shows.
    void InjectPanZi();
    void ShowWaiterDishPlate() {}
    void HideWaiterDishPlate() {}

protected:
    void DoSecondUpdate() override;
    void OnTeardown() override;

private:
    engine::Routine DoGoTableToOrder();
    engine::Routine DoGoTableToServeDishes();
    engine::Routine DoGoTableToCleanUp();
    // The watch of a job: a table that left `status` stops the job and looks for other work.
    void WatchJob(eTableStatus status);
    void StopJobs();
};

}  // namespace Tolmek_HotFix
