#include "game/guide/merge_guide_steps.h"

#include <functional>
#include <memory>

#include "game/configs/configs.h"
#include "game/guide/focus_main_button.h"
#include "game/merge/merge_data.h"
#include "game/merge/merge_manager.h"

namespace Tolmek_HotFix {

namespace {

// The board keeps the callback it was given and may call it again (a later produce): only the first
// call ends the run it was armed for.
std::function<void()> EndOnce(SubStep& step) {
    auto armed = std::make_shared<bool>(true);
    SubStep* s = &step;
    return [s, armed] {
        if (!*armed) return;
        *armed = false;
        s->End();
    };
}

}  // namespace

void FocusMergeStep::Run() {
    SubStep::Run();
    FocusMainButton(*this, "Btn_Merge", kHoleWidth, kHoleHeight);
}

void FocusMergeRoleStep::Run() {
    SubStep::Run();
    MergeManager::focusMergeRole(Configs::TranslateLanguage("Guide_204"), EndOnce(*this));
}

void MergeStep::Run() {
    SubStep::Run();
    MergeData* board = MergeManager::mergeData();
    if (board->mergeItemDatas.size() <= 1) MergeManager::instance()->AddMergeItem(MergeManager::kFirstPiece);
    for (const auto& piece : board->mergeItemDatas)
        if (piece && piece->mergeID != MergeManager::kFirstPiece) return End();
    MergeManager::focusMergePieces(Configs::TranslateLanguage("Guide_205"), EndOnce(*this));
}

namespace {
[[maybe_unused]] const bool kSteps = RegisterSubStep<FocusMergeStep>("FocusMergeStep") &&
                                     RegisterSubStep<FocusMergeRoleStep>("FocusMergeRoleStep") &&
                                     RegisterSubStep<MergeStep>("MergeStep");
}  // namespace

}  // namespace Tolmek_HotFix
