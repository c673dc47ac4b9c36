#pragma once
// The recipe line's steps: the main screen's development button under the focus mask, then the
// development screen's two guided stages (the screen's own overlays, reached through hooks that the
// screen binds).
#include <functional>
#include <string>

#include "engine/core/hook.h"
#include "game/guide/guide_graph.h"

namespace Tolmek_HotFix {

class UIBase;

struct RecipeGuideSteps {
    // RecipeDevUI.ShowGuideStep1 / ShowGuideStep2 (text, callback) on the shown development screen.
    static engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> showGuideStep1;
    static engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> showGuideStep2;
};

class FocusRecipeBtnStep : public SubStep {
public:
    static constexpr float kHoleWidth = 125, kHoleHeight = 170;
    void Run() override;
};

// The first guided stage of the development screen (its inspiration slots).
class FocusRecipeContentStep : public SubStep {
public:
    std::string lanID;
    void Init(const engine::GraphNode& node) override;
    void Run() override;
};

// The second guided stage: develop a recipe from the granted piece.
class FocusRecipeDevStep : public SubStep {
public:
    std::string lanID;
    void Init(const engine::GraphNode& node) override;
    void Run() override;
};

}  // namespace Tolmek_HotFix
