#pragma once
// What items and rewards use of the screen framework, which is built elsewhere: the reward screen.
// The screen side sets the link when it starts. Until then the grant is complete (everything is
// added and reported) and only the display is missing.
#include <functional>
#include <memory>
#include <vector>

namespace Tolmek_HotFix {

class GameItemBase;
using RewardList = std::vector<std::shared_ptr<GameItemBase>>;

struct ItemLinks {
    // UIManager.Show("RewardUI") without closing others; its SetData gets the list and an empty
    // title, its close action becomes `onClose`.
    static inline std::function<void(const RewardList&, std::function<void()> onClose)> showRewardUI;

    static void ShowRewardUI(const RewardList& list, std::function<void()> onClose) {
        if (showRewardUI) showRewardUI(list, std::move(onClose));
    }
    static void ResetForTests() {
        showRewardUI = nullptr;
    }
};

}  // namespace Tolmek_HotFix
