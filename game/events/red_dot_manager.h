#pragma once
// The red-dot tree: badges on buttons that tell the player something waits. Each node sits under one
// key and names its parent key; refreshing a key runs its node's handler and then every ancestor's, so
// a root badge follows its children. Registrants own their nodes and register them while they listen.
//
//   auto node = std::make_shared<RedDotTreeNode>(eRedDotDefine::Task_Item, eRedDotDefine::TaskRoot);
//   node->logicHander = [](RedDotTreeNode& n) { n.redDotActive = HasTaskToFetch(); };
//   RedDotManager::instance()->InitRedDotTree({node});
//   RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Task_Item);
#include <functional>
#include <memory>
#include <vector>

#include "framework/tools/callback.h"
#include "framework/tools/ordered_map.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

enum class eRedDotDefine : int {
    None = 0,
    EvaluateRoot = 1,
    TaskRoot = 2,
    Task_Item = 3,
    RecipeRoot = 4,
    Recipe_Item = 5,
    ShopRoot = 6,
    Shop_Wealth = 7,
    Shop_Wealth_Diamond = 8,
    Shop_Wealth_Gold = 9,
    SevenSignRoot = 10,
    ScratchRoot = 11,
    GamePass = 12,
    MergeActivityRoot = 13,
    MergeActivity_Merge = 14,
    GamePassReward = 15,
    GamePassTask = 16,
    ShopSignGift = 17,
    Evaluate_Message = 18,
    Evaluate_Task = 19,
    GrowFundRoot = 20,
    Shop_GrowFund = 21,
    SkinGamePass = 22,
    Employee = 23,
    EmployeeSkin = 24,
    DecMerge = 25,
    Garden = 26,
    GardenTask = 27,
    GardenSticker = 28,
    DailyBless = 29,
};

// The parent each key is registered with by its registrant; None for the roots.
eRedDotDefine RedDotParentOf(eRedDotDefine key);

enum class eRedDotType : int {
    Normal = 0,          // the handler decides the flag
    RedDotNodeNum = 1,   // the count is the sum over the children
    RedDotDataNum = 2,   // the count comes from the node itself
};

using RedDotListener = NorraModules::Callback<void(eRedDotType, bool, int)>;

class RedDotTreeNode {
public:
    RedDotTreeNode() = default;
    RedDotTreeNode(eRedDotDefine key, eRedDotDefine parent, std::function<void(RedDotTreeNode&)> handler = {},
                   eRedDotType type = eRedDotType::Normal)
        : redDotType(type), parentNode(parent), node(key), logicHander(std::move(handler)) {}
    virtual ~RedDotTreeNode() = default;

    eRedDotType redDotType = eRedDotType::Normal;
    eRedDotDefine parentNode = eRedDotDefine::None;
    eRedDotDefine node = eRedDotDefine::None;
    bool redDotActive = false;
    int redDotCount = 0;
    std::function<void(RedDotTreeNode&)> logicHander;
    std::vector<RedDotListener> OnRedDotActiveChange;

    virtual bool RefreshRedDotStatus();
    virtual int RefreshRedDotCount() { return 1; }
};

using RedDotNodePtr = std::shared_ptr<RedDotTreeNode>;

class RedDotManager : public Singleton<RedDotManager> {
public:
    NorraModules::OrderedMap<eRedDotDefine, RedDotNodePtr> mRedDotLogicDic;

    // A key registered already keeps its first node.
    void InitRedDotTree(const std::vector<RedDotNodePtr>& nodes);
    // Removes whatever node is registered under each node's key.
    void RemoveRedDotTree(const std::vector<RedDotNodePtr>& nodes);
    // The key's node, then its ancestors, up to None or the first unregistered key.
    void UpdateRedDotState(eRedDotDefine key);
    void RegisterRedDotEvent(eRedDotDefine key, const RedDotListener& listener);
    void RemoveRedDotEvent(eRedDotDefine key, const RedDotListener& listener);
    int GetChildNodeRedDotCount(eRedDotDefine key);
    void CalcChildNodeRedDotCount(eRedDotDefine key, int& count);

    RedDotTreeNode* Find(eRedDotDefine key);
};

}  // namespace Tolmek_HotFix
