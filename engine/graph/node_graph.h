#pragma once
// Node graphs as data: an ordered list of nodes, each of a registered kind with named input and
// output ports and free-form fields; a port's connections lead to input ports of other nodes. Graphs
// are assets of the kind "nodegraph" (files "<address>.graph.json" or catalogue entries), checked when
// they load against the registered kinds: an unknown kind, a connection to a node or port that does
// not exist or to a node its port does not accept, or a cycle in a graph whose kind forbids one is
// refused with an error naming the file and the node. The format is described in content/graphs/README.md.
//
//   engine::NodeKinds::Register({"ChatNode", "", {{"Input", false}, {"nextDialogue", true, "ChatNode"}}});
//   engine::NodeKinds::RegisterGraph({"DiaGraph", false});
//   auto g = engine::NodeGraph::Parse(text, "Talk.graph.json", error);
//   if (auto next = g->FirstLink(0, "nextDialogue")) Show(g->nodes[*next]);
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"

namespace engine {

struct PortDef {
    std::string name;
    bool output = false;
    // The node kind (or a kind derived from it) a connection of this output must lead to; empty: any.
    std::string accepts;
    bool multiple = true;  // false: at most one connection
};

struct NodeKind {
    std::string kind;
    std::string base;  // the kind this one derives from (its ports come along); empty: none
    std::vector<PortDef> ports;
};

struct GraphKind {
    std::string kind;
    bool acyclic = false;  // no connection path may lead back to a node it started from
};

// The kinds graphs may use; registered by their owners when the program starts, kept for the run.
class NodeKinds {
public:
    static void Register(NodeKind kind);
    static void RegisterGraph(GraphKind kind);
    static const NodeKind* Find(std::string_view kind);
    static const GraphKind* FindGraph(std::string_view kind);
    // True when `kind` is `base` or derives from it.
    static bool IsA(std::string_view kind, std::string_view base);
    // The port of that name of the kind or of one of its bases; null when none.
    static const PortDef* Port(std::string_view kind, std::string_view port);
};

struct PortLink {
    int node = -1;     // index into NodeGraph::nodes
    std::string port;  // the input port of that node
    bool operator==(const PortLink&) const = default;
};

struct GraphNode {
    std::string id;    // unique in the graph
    std::string kind;
    nlohmann::json fields = nlohmann::json::object();
    std::map<std::string, std::vector<PortLink>> outputs;  // only ports with connections

    // A text field; `fallback` when missing or not a text.
    std::string Text(std::string_view field, std::string fallback = "") const;
    // A whole-number field; `fallback` when missing or not a number.
    int64_t Int(std::string_view field, int64_t fallback = 0) const;
    bool Bool(std::string_view field, bool fallback = false) const;
    bool operator==(const GraphNode&) const = default;
};

class NodeGraph : public Asset {
public:
    static constexpr const char* kKind = "nodegraph";

    std::string kind;  // the graph kind
    std::vector<GraphNode> nodes;

    // A graph from its file text; null with `error` ("<file>: node \"<id>\": ...") when it is refused.
    static std::shared_ptr<NodeGraph> Parse(std::string_view text, const std::string& file, std::string& error);
    // The file text of this graph (Parse of it gives an equal graph).
    std::string ToJson() const;

    std::optional<int> IndexOf(std::string_view id) const;
    // The node at the first connection of an output port; none when the port has no connection.
    std::optional<int> FirstLink(int node, std::string_view port) const;
    // From `head`, follows the first connection of `port` node by node while `accept` holds for the
    // node reached: the nodes taken, in order (never `head`, never a node twice).
    std::vector<int> Chain(int head, std::string_view port, const std::function<bool(const GraphNode&)>& accept) const;

    bool SameAs(const NodeGraph& o) const { return kind == o.kind && nodes == o.nodes; }
};

// Stable order of items by a text key compared character by character, a prefix before the longer
// text ("101" before "99"); items with equal keys keep their order.
template <typename T, typename Key>
void StableSortByText(std::vector<T>& items, Key key) {
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return key(a).compare(key(b)) < 0; });
}

}  // namespace engine
