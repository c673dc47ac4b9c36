#pragma once
// The cashier: waits at the cash bar, and once a second takes the first table waiting for payment
// that no other cashier has claimed, walks there, starts the payment and walks back.
#include "game/staff/employee_controller_base.h"

namespace Tolmek_HotFix {

class CasherController : public EmployeeControllerBase {
public:
    static constexpr const char* kTemplate = "CasherController";

    CasherController() { _tag = "CasherController"; }

    engine::Ref<Table> table;
    engine::CoroutineRef GoPaymentCo;
    engine::CoroutineRef GoBackToCashBarCo;

    eEmployeeBodyKind BodyKind() const override { return eEmployeeBodyKind::Cashier; }
    Table* CurrentTable() override { return table.get(); }

    void GoWork() override;
    engine::Vector3 GetPatrolPoint() override;

    // The first table waiting for payment and claimed by no other cashier, or none.
    Table* FindTableToPay() const;
    void StartGoPayment();
    void GoBackToCashBar();
    void StopGoPayment();
    void StopGoBackToCashBar();

protected:
    void DoSecondUpdate() override;
    void OnTeardown() override;

private:
    engine::Routine DoGoPayment();
    engine::Routine DoGoBackToCashBar();
    void Claim(Table* t);
    void ReleaseTable();
};

}  // namespace Tolmek_HotFix
