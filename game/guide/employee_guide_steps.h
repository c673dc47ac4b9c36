#pragma once
// The staff line's steps: the main screen's staff button under the focus mask, the waiters' page,
// the staff screen's own hint and the first interview. The staff screen is reached through the hooks
// it binds (game/staff/employee_guide_hooks.h).
#include <string>

#include "game/guide/guide_graph.h"

namespace Tolmek_HotFix {

class FocusEmployeeStep : public SubStep {
public:
    static constexpr float kHoleWidth = 125, kHoleHeight = 170;
    void Run() override;
};

// The page tab of the hiring page; its tap switches there.
class FocusEmployeePageStep : public SubStep {
public:
    static constexpr const char* kPage = "3";
    static constexpr float kHoleWidth = 170, kHoleHeight = 110;
    void Run() override;
};

class FocusEmployeeMsgStep : public SubStep {
public:
    std::string lanID;
    void Init(const engine::GraphNode& node) override;
    void Run() override;
};

class FocusEmployeeInterviewStep : public SubStep {
public:
    static constexpr float kHoleWidth = 250, kHoleHeight = 100;
    void Run() override;
};

class EmployeeGuideEnd : public SubStep {
public:
    void Run() override;
};

}  // namespace Tolmek_HotFix
