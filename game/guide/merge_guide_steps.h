#pragma once
// The merge line's steps: the main screen's merge button under the focus mask, one produce on the
// board, then the first merge (the board's own guide layer, reached through the board's hooks).
#include "game/guide/guide_graph.h"

namespace Tolmek_HotFix {

class FocusMergeStep : public SubStep {
public:
    static constexpr float kHoleWidth = 125, kHoleHeight = 170;
    void Run() override;
};

// Produce one piece with the board's role.
class FocusMergeRoleStep : public SubStep {
public:
    void Run() override;
};

// Merge two pieces; ends at once for a player whose board shows an earlier merge.
class MergeStep : public SubStep {
public:
    void Run() override;
};

}  // namespace Tolmek_HotFix
