#pragma once
// The decoration tutorial's two steps: the focus mask on a locked area or a decoration group, in the
// scene (SceneDecDigHoleStep) or on the decoration screen's unlock button (UIDigHoleStep). The second
// keeps the unlock in its end, so a replay after a restart still leaves the area or the first dining
// table unlocked.
#include <string>

#include "engine/core/math.h"
#include "game/guide/guide_graph.h"

namespace Tolmek_HotFix {

class DecorationAreaAdapter;
class DecorationGroupLocator;

// What both steps read from the graph: an area (it wins) or a group, and what the tap closes.
class DecorationFocusStep : public SubStep {
public:
    std::string areaId, groupType;
    bool closeDig = false, closeDec = false;
    void Init(const engine::GraphNode& node) override;

protected:
    // The first locked area of that id (none once it is unlocked), the first locator of that group type.
    DecorationAreaAdapter* LockedArea() const;
    DecorationGroupLocator* Locator() const;
    void CloseScreens() const;
};

class SceneDecDigHoleStep : public DecorationFocusStep {
public:
    engine::Vector2 size;
    void Init(const engine::GraphNode& node) override;
    void Run() override;
};

class UIDigHoleStep : public DecorationFocusStep {
public:
    static constexpr const char* kDiningGroup = "hallDining";
    static constexpr const char* kFirstDiningTable = "D41001";
    static constexpr float kEndDelay = 1;
    std::string compName;
    void Init(const engine::GraphNode& node) override;
    void Run() override;

protected:
    // The area's unlock, or the first dining table unlocked and placed: also on a replay.
    void OnEnd() override;
};

}  // namespace Tolmek_HotFix
