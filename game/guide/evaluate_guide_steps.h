#pragma once
// The evaluation line's steps: the main screen's evaluation button under the focus mask, then the
// evaluation screen's two overlays (reached through the hooks the screen binds).
#include <string>

#include "game/guide/guide_graph.h"

namespace Tolmek_HotFix {

class FouceEvaluateBtnStep : public SubStep {
public:
    static constexpr float kHoleWidth = 110, kHoleHeight = 110;
    void Run() override;
};

// The hearts overlay.
class FocusHeartBtnStep : public SubStep {
public:
    std::string lanID;
    void Init(const engine::GraphNode& node) override;
    void Run() override;
};

// The message-wall overlay.
class FocusContentStep : public SubStep {
public:
    std::string lanID;
    void Init(const engine::GraphNode& node) override;
    void Run() override;
};

}  // namespace Tolmek_HotFix
