#pragma once
// What items and rewards use of the screen framework, which is built elsewhere: the reward screen
// and the red-dot tree. Each is one call here; the screen side sets the link when it starts. Until
// then the grant is complete (everything is added and reported) and only the display is missing.
#include <functional>
#include <memory>
#include <vector>

namespace Tolmek_HotFix {

class GameItemBase;
using RewardList = std::vector<std::shared_ptr<GameItemBase>>;

// The red-dot keys items refresh (values of the red-dot tree's key enum).
enum class eRedDotDefine : int {
    None = 0,
    SevenSignRoot = 10,
    ScratchRoot = 11,
    MergeActivity_Merge = 14,
    ShopSignGift = 17,
    EmployeeSkin = 24,
};

struct ItemLinks {
    // UIManager.Show("RewardUI") without closing others; its SetData gets the list and an empty
    // title, its close action becomes `onClose`.
    static inline std::function<void(const RewardList&, std::function<void()> onClose)> showRewardUI;
    // RedDotManager.UpdateRedDotState(key).
    static inline std::function<void(eRedDotDefine)> updateRedDotState;

    static void ShowRewardUI(const RewardList& list, std::function<void()> onClose) {
        if (showRewardUI) showRewardUI(list, std::move(onClose));
    }
    static void UpdateRedDotState(eRedDotDefine key) {
        if (key != eRedDotDefine::None && updateRedDotState) updateRedDotState(key);
    }
    static void ResetForTests() {
        showRewardUI = nullptr;
        updateRedDotState = nullptr;
    }
};

}  // namespace Tolmek_HotFix
