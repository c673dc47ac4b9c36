#pragma once
// Conversations authored as node graphs (kind "DialogueGraph"): chat nodes say one line each, option
// nodes offer branches. DialogueManager plays one on DialogueUI: the player continues a chat line with a
// press (or the skip button) and picks a branch with its button.
//
//   DialogueManager::instance()->InitDialogue("OpeningTalk");
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/graph/node_graph.h"
#include "game/core/singleton.h"
#include "game/guide/ui/dialogue_ui.h"

namespace Tolmek_HotFix {

enum class eNextType : int32_t { Dialogue = 0, Branch = 1 };

// A conversation's nodes; a chat node's unselected output is cleared as the graph loads (an edited
// chat node keeps only the connections of the way its nextType goes).
class DialogueGraph {
public:
    static std::shared_ptr<DialogueGraph> From(const engine::NodeGraph& asset);
    engine::NodeGraph graph;
    // The first node of the exact kind StartNode, with 1; none with 0.
    std::optional<int> NextStep(int& out) const;
};

// Views of the node kinds (the data stays in the graph).
struct ChatNode {
    static constexpr const char* kKind = "ChatNode";
    static std::string NameOf(const engine::GraphNode& n) { return "对话节点" + n.Text("nodeID"); }
    static eNextType NextType(const engine::GraphNode& n) { return n.Int("nextType") == 1 ? eNextType::Branch : eNextType::Dialogue; }
    static const char* PortOf(eNextType t) { return t == eNextType::Branch ? "nextBranch" : "nextDialogue"; }
    // The chat node at nextDialogue with 2, or the node itself with 0.
    static int NextStep(const DialogueGraph& g, int node, int& out);
};
struct OptionsNode {
    static constexpr const char* kKind = "OptionsNode";
    static std::vector<std::string> Branchs(const engine::GraphNode& n);
};

struct NodeTool {
    // The node's field of that name; null when it has none.
    static const nlohmann::json* GetValuesByField(const engine::GraphNode& node, const std::string& field);
    // The node at the port's first connection; none (and a warning) when the port is missing or unconnected.
    static std::optional<int> GetNodeByField(const engine::NodeGraph& graph, int node, const std::string& port);
};

class DialogueManager : public Singleton<DialogueManager> {
public:
    engine::Ref<DialogueUI> dialogueUI;
    std::shared_ptr<DialogueGraph> dialogueGraph;
    std::optional<int> currentNode;
    std::vector<engine::Ref<ButtonExt>> branchBtns;

    void InitDialogue(const std::string& key);
    // Advances from the current node (the next action of the screen's line).
    void ShowContent();
    void UpdateDialogueUI(std::optional<int> node);
    void AddBranchClick(int optionsNode);

    const engine::GraphNode* Current() const;

private:
    void ClearBranches();
    void CloseDialogue();
};

// F7 in the window plays the sample conversation "ShopTalk" (a developer's check of the player).
class DialogueDebugKey : public engine::Component {
public:
    static constexpr const char* kTalk = "ShopTalk";
    void Update() override;
    // The watcher, kept across scene loads (the program starts it once the first scene is there).
    static void Install();
};

// Registers the conversation node kinds (done when the program starts; tests call it too).
void RegisterDialogueGraphKinds();

}  // namespace Tolmek_HotFix
