/*
 * Loads a conversation graph and plays it on the dialogue screen, one chat line at a time.
 * InitDialogue keeps a pruned copy of the asset and shows the first node; from then on the
 * screen's next action calls ShowContent, which follows the current node's link to another line,
 * to a set of branch buttons or to the close. A branch button moves the conversation to its own
 * target. The position is an index into the nodes of the current graph, so it is reset whenever a
 * new graph is loaded.
 */
#include "game/guide/dialogue_manager.h"

#include "engine/core/load_methods.h"
#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "game/configs/configs.h"
#include "game/core/loader_base.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

void RegisterDialogueGraphKinds() {
    // The static initialiser makes repeated calls harmless: the kinds are registered on the first
    // call only, whether that comes from program start or from InitDialogue.
    static const bool once = [] {
        engine::NodeKinds::RegisterGraph({"DialogueGraph", false});
        engine::NodeKinds::Register({"StartNode", "", {{"start", true}}});
        engine::NodeKinds::Register({ChatNode::kKind, "", {{"Input", false}, {"nextDialogue", true, ChatNode::kKind},
                                                          {"nextBranch", true, OptionsNode::kKind}}});
        // The ports are named "branchs 0" to "branchs 15"; AddBranchClick builds the same names,
        // so the spelling and the numbering from zero must match.
        std::vector<engine::PortDef> options = {{"pre", false}};
        // Option nodes take up to 16 branches, one port each.
        for (int i = 0; i < 16; ++i) options.push_back({"branchs " + std::to_string(i), true});
        engine::NodeKinds::Register({OptionsNode::kKind, "", options});
        engine::NodeKinds::Register({"EndNode", "", {{"Input", false}}});
        engine::NodeKinds::Register({"BaseNode", "", {{"enter", false}, {"exit", true}}});
        return true;
    }();
    (void)once;
}

// ---- nodes ----

std::shared_ptr<DialogueGraph> DialogueGraph::From(const engine::NodeGraph& asset) {
    // The nodes are copied first, so the pruning below does not change the loaded asset.
    auto g = std::make_shared<DialogueGraph>();
    g->graph = asset;
    // nextType 1 keeps nextBranch and drops nextDialogue; any other value counts as Dialogue and
    // drops nextBranch.
    for (engine::GraphNode& n : g->graph.nodes)
        if (n.kind == ChatNode::kKind)
            n.outputs.erase(ChatNode::NextType(n) == eNextType::Dialogue ? "nextBranch" : "nextDialogue");
    return g;
}

std::optional<int> DialogueGraph::NextStep(int& out) const {
    for (size_t i = 0; i < graph.nodes.size(); ++i)
        if (graph.nodes[i].kind == "StartNode") {
            out = 1;
            return static_cast<int>(i);
        }
    out = 0;
    return std::nullopt;
}

// Only a chat node counts as a next step; a link to an options or end node gives the node itself
// back with 0. `node` must be a valid index, as it is not checked here.
int ChatNode::NextStep(const DialogueGraph& g, int node, int& out) {
    if (auto next = g.graph.FirstLink(node, "nextDialogue"); next && g.graph.nodes[static_cast<size_t>(*next)].kind == kKind) {
        out = 2;
        return *next;
    }
    out = 0;
    return node;
}

// Non-string entries are kept as their JSON text, so positions still line up with the port
// numbers: ["Yes", 3] gives "Yes" for port 0 and "3" for port 1.
std::vector<std::string> OptionsNode::Branchs(const engine::GraphNode& n) {
    std::vector<std::string> out;
    if (auto it = n.fields.find("branchs"); it != n.fields.end() && it->is_array())
        for (const auto& b : *it) out.push_back(b.is_string() ? b.get<std::string>() : b.dump());
    return out;
}

const nlohmann::json* NodeTool::GetValuesByField(const engine::GraphNode& node, const std::string& field) {
    auto it = node.fields.find(field);
    return it == node.fields.end() ? nullptr : &*it;
}

// Tells two cases apart in the log: the node's kind has no such port, or the port exists but has
// no link. `node` is used as an index unchecked.
std::optional<int> NodeTool::GetNodeByField(const engine::NodeGraph& graph, int node, const std::string& port) {
    const engine::GraphNode& n = graph.nodes[static_cast<size_t>(node)];
    if (!engine::NodeKinds::Port(n.kind, port)) {
        engine::Debug::LogWarning("不存在 " + port + " 端口！");
        return std::nullopt;
    }
    auto next = graph.FirstLink(node, port);
    if (!next) engine::Debug::LogWarning(port + " 端口未连接！");
    return next;
}

// ---- the player ----

const engine::GraphNode* DialogueManager::Current() const {
    // The pointer refers into dialogueGraph and must not be kept across another InitDialogue,
    // which replaces the graph.
    if (!dialogueGraph || !currentNode) return nullptr;
    return &dialogueGraph->graph.nodes[static_cast<size_t>(*currentNode)];
}

void DialogueManager::InitDialogue(const std::string& key) {
    RegisterDialogueGraphKinds();
    Loader().Load<engine::NodeGraph>(key, [this, key](std::shared_ptr<engine::NodeGraph> asset) {
        // A failed load returns before anything is cleared, so a conversation already on screen
        // keeps its state.
        if (!asset) {
            engine::Debug::LogError("对话图加载失败 " + key);
            return;
        }
        ClearBranches();
        dialogueGraph = DialogueGraph::From(*asset);
        currentNode.reset();
        auto data = std::make_shared<DialogData>();
        data->nextFunc = [this] {
            // While an options node is current the next action does nothing; only a branch button
            // can move on.
            if (const engine::GraphNode* n = Current(); n && n->kind == ChatNode::kKind) ShowContent();
        };
        UIManager::Show<DialogueUI>(eUIType::DialogueUI, [this, data](DialogueUI* ui) {
            if (!ui) return;
            dialogueUI = ui;
            ui->SetData(data);
            if (dialogueGraph && !dialogueGraph->graph.nodes.empty()) {
                // Playback starts at index 0 without looking for a StartNode, so the first node
                // must be a chat node for a line to appear.
                currentNode = 0;
                UpdateDialogueUI(currentNode);
            }
        });
    });
}

void DialogueManager::UpdateDialogueUI(std::optional<int> node) {
    DialogueUI* ui = dialogueUI.get();
    if (!ui || !dialogueGraph || !node) return;
    const engine::GraphNode& n = dialogueGraph->graph.nodes[static_cast<size_t>(*node)];
    // An options node has no line of its own, so the last chat line stays on screen behind the
    // branch buttons.
    if (n.kind != ChatNode::kKind) return;
    DialogRole role = DialogRole::FromJson(n.fields.value("roleData", nlohmann::json::object()));
    if (TextExt* t = ui->Txt_Content.get()) t->text(Configs::TranslateLanguage(n.Text("chatID")));
    bool left = role.roleDirection == eRoleDirection::Left;
    if (engine::GameObject* g = ui->Trans_LeftRole.get()) g->SetActive(left);
    if (engine::GameObject* g = ui->Trans_RightRole.get()) g->SetActive(!left);
    // The speaker's name on its side: the authored name, else the NPC row's.
    std::string name = role.npcName;
    if (name.empty())
        if (const auto* row = Configs::Get_NPC(role.roleID)) name = Configs::TranslateLanguage(row->name);
    if (TextExt* t = (left ? ui->Txt_LeftName : ui->Txt_RightName).get()) t->text(name);
    if (left && !role.go.empty()) ui->SetLeftRoleAnim(role);
    ui->LineShown();
}

void DialogueManager::ShowContent() {
    const engine::GraphNode* n = Current();
    if (!n) return;
    const nlohmann::json* type = NodeTool::GetValuesByField(*n, "nextType");
    if (!type) return;
    // Current() returned a node, so currentNode is known to hold a value here.
    int at = *currentNode;
    if (type->is_number() && type->get<int>() == static_cast<int>(eNextType::Branch)) {
        engine::Debug::Log("进入分支框节点");
        currentNode = NodeTool::GetNodeByField(dialogueGraph->graph, at, "nextBranch");
        // An unconnected branch port ends the conversation.
        if (!currentNode) return CloseDialogue();
        UpdateDialogueUI(currentNode);
        AddBranchClick(*currentNode);
        return;
    }
    engine::Debug::Log("进入对话框节点");
    currentNode = NodeTool::GetNodeByField(dialogueGraph->graph, at, "nextDialogue");
    // Anything but a chat node, such as an EndNode or a missing link, falls through to the close.
    if (const engine::GraphNode* next = Current(); next && next->kind == ChatNode::kKind) {
        UpdateDialogueUI(currentNode);
        return;
    }
    CloseDialogue();
}

// Makes one button per entry and pairs entry i with port "branchs i". With entries "Yes" and "No"
// and a link only on "branchs 0", both buttons appear but only "Yes" gets a listener.
void DialogueManager::AddBranchClick(int optionsNode) {
    DialogueUI* ui = dialogueUI.get();
    if (!ui || !dialogueGraph) return;
    const engine::GraphNode& n = dialogueGraph->graph.nodes[static_cast<size_t>(optionsNode)];
    std::vector<std::string> entries = OptionsNode::Branchs(n);
    ButtonExt* proto = ui->DialogBranchItem.get();
    engine::RectTransform* box = ui->Trans_Branch.get();
    if (!proto || !box) return;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string port = "branchs " + std::to_string(i);
        engine::Debug::Log("增加" + entries[i] + "分支");
        engine::GameObject* made = engine::GameObject::Instantiate(proto->gameObject(), box->transform());
        // The clone is switched on explicitly, so the prototype itself can stay hidden.
        made->SetActive(true);
        auto* button = made->GetComponent<ButtonExt>();
        // Stored before the link check, so that ClearBranches also removes buttons that lead
        // nowhere.
        branchBtns.emplace_back(button);
        if (engine::Transform* label = made->transform()->Find("Txt"))
            if (auto* t = label->gameObject()->GetComponent<TextExt>()) t->text(entries[i]);
        auto outs = n.outputs.find(port);
        if (!button || outs == n.outputs.end() || outs->second.empty()) continue;
        // The listener copies the target indices instead of holding the node, which belongs to a
        // graph that may be replaced.
        std::vector<int> targets;
        for (const engine::PortLink& l : outs->second) targets.push_back(l.node);
        button->AddClickListner([this, targets, i] {
            // With several links the chat targets are applied in order and the last one stays:
            // targets 4 and 7 leave 7 current.
            for (int t : targets)
                if (dialogueGraph && dialogueGraph->graph.nodes[static_cast<size_t>(t)].kind == ChatNode::kKind) {
                    engine::Debug::Log("点击分支" + std::to_string(i) + "进入对话框节点");
                    currentNode = t;
                    UpdateDialogueUI(currentNode);
                }
            // Comes last because it destroys the button whose listener is running.
            ClearBranches();
        });
    }
}

// Buttons already destroyed along with their screen read as null and are skipped.
void DialogueManager::ClearBranches() {
    for (auto it = branchBtns.rbegin(); it != branchBtns.rend(); ++it)
        if (ButtonExt* b = it->get()) engine::GameObject::Destroy(b->gameObject());
    branchBtns.clear();
}

void DialogueManager::CloseDialogue() {
    // The branch buttons sit inside the screen, so they are removed before it closes.
    ClearBranches();
    UIManager::Close(eUIType::DialogueUI);
}

void DialogueDebugKey::Update() {
    // Pressing the key during a conversation loads the graph again and starts from its first node.
    if (engine::Input::GetKeyDown(engine::KeyCode::F7)) DialogueManager::instance()->InitDialogue(kTalk);
}

void DialogueDebugKey::Install() {
    // The lookup by name keeps a second call from adding another watcher, which would start the
    // talk twice per press.
    if (engine::GameObject::Find("DialogueDebugKey")) return;
    engine::GameObject* go = engine::GameObject::Create("DialogueDebugKey");
    go->AddComponent<DialogueDebugKey>();
    go->DontDestroyOnLoad();
}

namespace {
// The comma expression calls the void function and yields true for the flag, so the kinds are
// registered during static initialisation.
[[maybe_unused]] const bool kKinds = (RegisterDialogueGraphKinds(), true);
[[maybe_unused]] const bool kDebugKey = engine::LoadMethods::Register(engine::LoadMethods::When::AfterSceneLoad,
                                                                      "dialogue debug key", &DialogueDebugKey::Install);
}  // namespace

}  // namespace Tolmek_HotFix
