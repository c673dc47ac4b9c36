/*
 * Keeps badge nodes in one map by key and recomputes them on demand. UpdateRedDotState refreshes a
 * node and then climbs the parentNode links, while a RedDotNodeNum node reaches down and refreshes
 * its children to sum their counts. One update can therefore run a child's handler more than once,
 * so handlers have to tolerate repeats. Nodes must be registered before listeners are attached,
 * because the listeners live on the node.
 */
#include "game/events/red_dot_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Tolmek_HotFix {

eRedDotDefine RedDotParentOf(eRedDotDefine key) {
    using K = eRedDotDefine;
    // Only a lookup: the walks below follow each node's own parentNode. Chained, Shop_Wealth_Gold
    // gives Shop_Wealth, then ShopRoot, then None.
    switch (key) {
        case K::Task_Item: return K::TaskRoot;
        case K::Recipe_Item: return K::RecipeRoot;
        case K::Shop_Wealth: return K::ShopRoot;
        case K::Shop_Wealth_Diamond:
        case K::Shop_Wealth_Gold: return K::Shop_Wealth;
        case K::MergeActivity_Merge: return K::MergeActivityRoot;
        case K::GamePassReward:
        case K::GamePassTask: return K::GamePass;
        case K::Evaluate_Message:
        case K::Evaluate_Task: return K::EvaluateRoot;
        case K::GrowFundRoot: return K::ShopRoot;
        case K::Shop_GrowFund: return K::GrowFundRoot;
        case K::EmployeeSkin: return K::Employee;
        case K::GardenTask:
        case K::GardenSticker: return K::Garden;
        default: return K::None;
    }
}

bool RedDotTreeNode::RefreshRedDotStatus() {
    redDotCount = 0;
    if (redDotType == eRedDotType::RedDotNodeNum) {
        redDotCount = RedDotManager::instance()->GetChildNodeRedDotCount(node);
        redDotActive = redDotCount > 0;
    } else {
        redDotCount = RefreshRedDotCount();
    }
    // The handler sees the fresh count and may change it. For RedDotDataNum the flag is derived
    // afterwards and overwrites the handler's; for Normal nothing else here sets it, so the old
    // flag stays unless the handler does.
    if (logicHander) logicHander(*this);
    if (redDotType == eRedDotType::RedDotDataNum) redDotActive = redDotCount > 0;
    if (!OnRedDotActiveChange.empty()) {
        // A listener may remove itself while it is told.
        auto listeners = OnRedDotActiveChange;
        for (auto& l : listeners) l(redDotType, redDotActive, redDotCount);
    }
    return redDotActive;
}

void RedDotManager::InitRedDotTree(const std::vector<RedDotNodePtr>& nodes) {
    for (const auto& n : nodes)
        if (n) mRedDotLogicDic.Add(n->node, n);
}

void RedDotManager::RemoveRedDotTree(const std::vector<RedDotNodePtr>& nodes) {
    for (const auto& n : nodes)
        if (n) mRedDotLogicDic.Remove(n->node);
}

RedDotTreeNode* RedDotManager::Find(eRedDotDefine key) {
    RedDotNodePtr* n = mRedDotLogicDic.Find(key);
    return n ? n->get() : nullptr;
}

void RedDotManager::UpdateRedDotState(eRedDotDefine key) {
    // Keys name their parents, so a badly wired registrant could close a loop; no chain is longer
    // than the number of registered nodes.
    size_t steps = mRedDotLogicDic.size();
    while (key != eRedDotDefine::None) {
        RedDotNodePtr* found = mRedDotLogicDic.Find(key);
        if (!found) return;
        RedDotNodePtr node = *found;  // kept while its handler may unregister it
        node->RefreshRedDotStatus();
        key = node->parentNode;
        // With 3 registered nodes a chain ends within 3 refreshes, so a fourth means a loop.
        if (steps-- == 0) {
            engine::Debug::LogError("红点父节点成环: " + std::to_string(static_cast<int>(node->node)));
            return;
        }
    }
}

void RedDotManager::RegisterRedDotEvent(eRedDotDefine key, const RedDotListener& listener) {
    // An unregistered key ignores the call. A listener added twice is called twice, and
    // RemoveRedDotEvent takes out one entry at a time.
    if (RedDotTreeNode* n = Find(key)) n->OnRedDotActiveChange.push_back(listener);
}

void RedDotManager::RemoveRedDotEvent(eRedDotDefine key, const RedDotListener& listener) {
    RedDotTreeNode* n = Find(key);
    if (!n) return;
    auto& list = n->OnRedDotActiveChange;
    auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) list.erase(it);
}

int RedDotManager::GetChildNodeRedDotCount(eRedDotDefine key) {
    int count = 0;
    CalcChildNodeRedDotCount(key, count);
    return count;
}

namespace {
void CalcChildren(RedDotManager& m, eRedDotDefine key, int& count, size_t depth) {
    if (depth > m.mRedDotLogicDic.size()) return;  // a loop among the parents
    // Collected first, since a child's handler may register or remove nodes and so change the map
    // being walked; the shared pointers keep the children alive.
    std::vector<RedDotNodePtr> children;
    for (auto& [k, n] : m.mRedDotLogicDic)
        if (n->parentNode == key) children.push_back(n);
    for (auto& child : children) {
        // An inactive child cuts off its whole branch. Two active leaves, a RedDotDataNum with 3
        // and a Normal with the default 1, give 4.
        if (!child->RefreshRedDotStatus()) continue;
        count += child->redDotCount;
        if (child->redDotType != eRedDotType::RedDotDataNum) CalcChildren(m, child->node, count, depth + 1);
    }
}
}  // namespace

void RedDotManager::CalcChildNodeRedDotCount(eRedDotDefine key, int& count) { CalcChildren(*this, key, count, 0); }

}  // namespace Tolmek_HotFix
