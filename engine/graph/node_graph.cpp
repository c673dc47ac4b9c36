/*
 * Keeps one process-wide registry of node and graph kinds, and turns JSON text into checked node
 * graphs and back. Parsing looks kinds and ports up in that registry as it reads, so a graph's
 * kinds have to be registered before its text is parsed. The first registration also installs the
 * asset loader, which hands its bytes to the same parser. A parsed graph links its nodes by index,
 * and the queries that follow links read only the graph, never the registry.
 */
#include "engine/graph/node_graph.h"

#include <mutex>
#include <set>

#include "engine/assets/asset_loaders.h"

namespace engine {

namespace {

// A map keeps its entries in place when others are added, so pointers handed out by the lookups
// survive later registrations. The transparent comparator lets a string_view be looked up without
// building a string.
struct KindTables {
    std::map<std::string, NodeKind, std::less<>> nodes;
    std::map<std::string, GraphKind, std::less<>> graphs;
};

// Built on first use, so a registration that runs during static initialisation still finds the
// tables constructed.
KindTables& Tables() {
    static KindTables t;
    return t;
}

std::mutex& TablesMutex() {
    static std::mutex m;
    return m;
}

// Called before the tables lock is taken, so the asset loader registry never runs while that lock
// is held. The once flag makes repeated registrations cheap and installs the loader a single time.
void EnsureLoader() {
    static std::once_flag once;
    std::call_once(once, [] {
        AssetLoaders::Register(NodeGraph::kKind, {".graph.json"}, [](const AssetSource& src, std::string& error) -> std::shared_ptr<Asset> {
            // Errors name the file where there is one, and otherwise the asset's address.
            std::string file = src.filePath.empty() ? src.address : src.filePath;
            return NodeGraph::Parse(src.bytes, file, error);
        });
    });
}

// The caller must hold TablesMutex. IsA and Port use this instead of Find because the mutex is not
// recursive, and locking it again on the same thread would deadlock.
const NodeKind* FindLocked(std::string_view kind) {
    auto& t = Tables().nodes;
    auto it = t.find(kind);
    return it == t.end() ? nullptr : &it->second;
}

std::string Where(const std::string& file, const std::string& id) { return file + ": node \"" + id + "\": "; }

}  // namespace

void NodeKinds::Register(NodeKind kind) {
    EnsureLoader();
    std::lock_guard<std::mutex> lock(TablesMutex());
    std::string name = kind.kind;
    // Registering a name again overwrites the entry in place, so pointers obtained earlier then
    // show the new ports and base.
    Tables().nodes[name] = std::move(kind);
}

// Graph kinds have a table of their own, so the same name may stand for a node kind and a graph
// kind.
void NodeKinds::RegisterGraph(GraphKind kind) {
    EnsureLoader();
    std::lock_guard<std::mutex> lock(TablesMutex());
    std::string name = kind.kind;
    Tables().graphs[name] = std::move(kind);
}

// The lock covers the lookup only, not what the caller later reads through the pointer;
// registration therefore belongs before graphs are used from several threads.
const NodeKind* NodeKinds::Find(std::string_view kind) {
    std::lock_guard<std::mutex> lock(TablesMutex());
    return FindLocked(kind);
}

const GraphKind* NodeKinds::FindGraph(std::string_view kind) {
    std::lock_guard<std::mutex> lock(TablesMutex());
    auto& t = Tables().graphs;
    auto it = t.find(kind);
    return it == t.end() ? nullptr : &it->second;
}

// Climbs from `kind` through its bases. With B derived from A, IsA("B", "A") compares B, moves to
// its base A and matches. The name is compared before it is looked up, so an unregistered kind
// still is itself. The limit of 64 steps ends the climb if bases refer to each other in a loop.
bool NodeKinds::IsA(std::string_view kind, std::string_view base) {
    std::lock_guard<std::mutex> lock(TablesMutex());
    for (int depth = 0; depth < 64 && !kind.empty(); ++depth) {
        if (kind == base) return true;
        const NodeKind* k = FindLocked(kind);
        if (!k) return false;
        kind = k->base;
    }
    return false;
}

// A kind's own ports are searched before those of its base, so a port declared again in a derived
// kind hides the inherited one.
const PortDef* NodeKinds::Port(std::string_view kind, std::string_view port) {
    std::lock_guard<std::mutex> lock(TablesMutex());
    for (int depth = 0; depth < 64 && !kind.empty(); ++depth) {
        const NodeKind* k = FindLocked(kind);
        if (!k) return nullptr;
        for (const PortDef& p : k->ports)
            if (p.name == port) return &p;
        kind = k->base;
    }
    return nullptr;
}

// The json find gives end() for a missing key and also when `fields` is not an object, so both
// cases end in the fallback.
std::string GraphNode::Text(std::string_view field, std::string fallback) const {
    auto it = fields.find(field);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Any JSON number is accepted, and a fraction is cut toward zero: 2.9 gives 2.
int64_t GraphNode::Int(std::string_view field, int64_t fallback) const {
    auto it = fields.find(field);
    return it != fields.end() && it->is_number() ? it->get<int64_t>() : fallback;
}

// Only true and false count; a number such as 1 or the text "true" gives the fallback.
bool GraphNode::Bool(std::string_view field, bool fallback) const {
    auto it = fields.find(field);
    return it != fields.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Stops at the first fault, with the reason in `error`; on success `error` is left untouched. The
// nodes are read in one pass and their connections in a second, and the cycle check comes last
// because it needs every link.
std::shared_ptr<NodeGraph> NodeGraph::Parse(std::string_view text, const std::string& file, std::string& error) {
    // The last argument turns exceptions off: bad syntax comes back as a discarded value, tested
    // next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = file + ": not a JSON object";
        return nullptr;
    }
    auto g = std::make_shared<NodeGraph>();
    // Unknown members are refused, so a misspelt name is reported instead of silently ignored.
    for (auto& [key, value] : doc.items())
        if (key != "graph" && key != "nodes") {
            error = file + ": unknown member \"" + key + "\"";
            return nullptr;
        }
    if (!doc.contains("graph") || !doc["graph"].is_string()) {
        error = file + ": \"graph\" (the graph kind) is missing";
        return nullptr;
    }
    g->kind = doc["graph"].get<std::string>();
    const GraphKind* graphKind = NodeKinds::FindGraph(g->kind);
    if (!graphKind) {
        error = file + ": unknown graph kind \"" + g->kind + "\"";
        return nullptr;
    }
    if (!doc.contains("nodes") || !doc["nodes"].is_array()) {
        error = file + ": \"nodes\" (a list) is missing";
        return nullptr;
    }
    // First the nodes and their ids, so that connections may lead forward.
    const nlohmann::json& list = doc["nodes"];
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& n = list[i];
        std::string at = file + ": node " + std::to_string(i) + ": ";
        // The order matters: each test makes the next one valid, since reading a missing key of a
        // const json object is undefined.
        if (!n.is_object() || !n.contains("id") || !n["id"].is_string() || n["id"].get<std::string>().empty()) {
            error = at + "needs a text \"id\"";
            return nullptr;
        }
        GraphNode node;
        node.id = n["id"].get<std::string>();
        // A connection is written "id.port" and split at its first dot, so a dot inside an id
        // would make it ambiguous.
        if (node.id.find('.') != std::string::npos) {
            error = Where(file, node.id) + "an id may not hold \".\"";
            return nullptr;
        }
        // Searches only the nodes added so far, so the second holder of an id is the one reported.
        if (g->IndexOf(node.id)) {
            error = Where(file, node.id) + "the id is used twice";
            return nullptr;
        }
        for (auto& [key, value] : n.items())
            if (key != "id" && key != "kind" && key != "fields" && key != "out") {
                error = Where(file, node.id) + "unknown member \"" + key + "\"";
                return nullptr;
            }
        node.kind = n.value("kind", std::string());
        if (!NodeKinds::Find(node.kind)) {
            error = Where(file, node.id) + "unknown node kind \"" + node.kind + "\"";
            return nullptr;
        }
        if (n.contains("fields")) {
            if (!n["fields"].is_object()) {
                error = Where(file, node.id) + "\"fields\" must be an object";
                return nullptr;
            }
            node.fields = n["fields"];
        }
        g->nodes.push_back(std::move(node));
    }
    // Every list element produced exactly one node or ended the parse, so `i` means the same node
    // in both lists. No node is added from here on, which keeps the reference below valid.
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& n = list[i];
        GraphNode& node = g->nodes[i];
        if (!n.contains("out")) continue;
        if (!n["out"].is_object()) {
            error = Where(file, node.id) + "\"out\" must be an object of ports";
            return nullptr;
        }
        for (auto& [portName, targets] : n["out"].items()) {
            const PortDef* port = NodeKinds::Port(node.kind, portName);
            if (!port || !port->output) {
                error = Where(file, node.id) + "kind \"" + node.kind + "\" has no output port \"" + portName + "\"";
                return nullptr;
            }
            if (!targets.is_array()) {
                error = Where(file, node.id) + "port \"" + portName + "\" must list its connections";
                return nullptr;
            }
            if (!port->multiple && targets.size() > 1) {
                error = Where(file, node.id) + "port \"" + portName + "\" takes one connection";
                return nullptr;
            }
            std::vector<PortLink> links;
            for (const nlohmann::json& t : targets) {
                // A target that is not a text becomes empty and is refused below together with
                // unknown nodes.
                std::string to = t.is_string() ? t.get<std::string>() : std::string();
                std::string targetId = to, targetPort;
                // "b.Input" gives node "b" and port "Input"; plain "b", like "b.", leaves the port
                // empty and gets the default chosen below.
                if (auto dot = to.find('.'); dot != std::string::npos) {
                    targetId = to.substr(0, dot);
                    targetPort = to.substr(dot + 1);
                }
                auto target = g->IndexOf(targetId);
                if (to.empty() || !target) {
                    error = Where(file, node.id) + "port \"" + portName + "\" leads to no node (\"" + to + "\")";
                    return nullptr;
                }
                const std::string& targetKind = g->nodes[static_cast<size_t>(*target)].kind;
                // The port is the first input declared by the target's own kind, or else by the
                // nearest base that has one. The chosen name is stored in the link, so ToJson
                // writes it out.
                if (targetPort.empty()) {
                    // The target's first input port.
                    for (std::string_view k = targetKind; targetPort.empty() && !k.empty();) {
                        const NodeKind* nk = NodeKinds::Find(k);
                        if (!nk) break;
                        for (const PortDef& p : nk->ports)
                            if (!p.output) {
                                targetPort = p.name;
                                break;
                            }
                        k = nk->base;
                    }
                }
                // A port named in the text may be unknown or an output; both are refused here, as
                // is a target kind without inputs.
                const PortDef* in = targetPort.empty() ? nullptr : NodeKinds::Port(targetKind, targetPort);
                if (!in || in->output) {
                    error = Where(file, node.id) + "port \"" + portName + "\" leads to no input port of node \"" + targetId +
                            "\" (\"" + to + "\")";
                    return nullptr;
                }
                // The restriction is on the kind of the target node, not on its port, and derived
                // kinds pass.
                if (!port->accepts.empty() && !NodeKinds::IsA(targetKind, port->accepts)) {
                    error = Where(file, node.id) + "port \"" + portName + "\" takes a \"" + port->accepts + "\", not node \"" +
                            targetId + "\" of kind \"" + targetKind + "\"";
                    return nullptr;
                }
                links.push_back({*target, targetPort});
            }
            // A port with an empty list leaves no entry, so it equals a port that was not written
            // at all and survives a round trip through ToJson.
            if (!links.empty()) node.outputs[portName] = std::move(links);
        }
    }
    if (graphKind->acyclic) {
        // Depth-first walk of every connection: reaching a node still on the path closes a cycle.
        std::vector<int> state(g->nodes.size(), 0);  // 0 unseen, 1 on the path, 2 done
        // Each entry is a node on the current path with the targets it has still to follow. An
        // explicit stack keeps long chains from using up the call stack.
        std::vector<std::pair<int, std::vector<int>>> stack;
        auto next = [&](int i) {
            std::vector<int> out;
            for (auto& [p, links] : g->nodes[static_cast<size_t>(i)].outputs)
                for (const PortLink& l : links) out.push_back(l.node);
            return out;
        };
        for (int root = 0; root < static_cast<int>(g->nodes.size()); ++root) {
            if (state[static_cast<size_t>(root)]) continue;
            state[static_cast<size_t>(root)] = 1;
            stack.push_back({root, next(root)});
            while (!stack.empty()) {
                // Both names refer into the top entry and dangle once the stack is pushed or
                // popped, so each branch changes the stack as its last use of them.
                auto& [at, pending] = stack.back();
                if (pending.empty()) {
                    state[static_cast<size_t>(at)] = 2;
                    stack.pop_back();
                    continue;
                }
                int to = pending.back();
                pending.pop_back();
                // For a -> b -> a, b finds a still marked 1 and is reported. A self link is caught
                // the same way. A target marked 2 is skipped, so two branches may meet in one
                // node.
                if (state[static_cast<size_t>(to)] == 1) {
                    error = Where(file, g->nodes[static_cast<size_t>(at)].id) + "a connection to node \"" +
                            g->nodes[static_cast<size_t>(to)].id + "\" closes a cycle, which a \"" + g->kind +
                            "\" may not have";
                    return nullptr;
                }
                if (state[static_cast<size_t>(to)] == 0) {
                    state[static_cast<size_t>(to)] = 1;
                    stack.push_back({to, next(to)});
                }
            }
        }
    }
    return g;
}

// The ordered json keeps members in the order they are set here, where the plain one would sort
// them by name.
std::string NodeGraph::ToJson() const {
    nlohmann::ordered_json doc;
    doc["graph"] = kind;
    doc["nodes"] = nlohmann::ordered_json::array();
    for (const GraphNode& n : nodes) {
        nlohmann::ordered_json j;
        j["id"] = n.id;
        j["kind"] = n.kind;
        // Going through text converts between the two json types.
        if (!n.fields.empty()) j["fields"] = nlohmann::ordered_json::parse(n.fields.dump());
        if (!n.outputs.empty()) {
            nlohmann::ordered_json out = nlohmann::ordered_json::object();
            for (auto& [port, links] : n.outputs) {
                nlohmann::ordered_json targets = nlohmann::ordered_json::array();
                // Relies on each link holding a valid index into `nodes`; reordering that list
                // without renumbering the links would connect the wrong nodes.
                for (const PortLink& l : links) targets.push_back(nodes[static_cast<size_t>(l.node)].id + "." + l.port);
                out[port] = targets;
            }
            j["out"] = out;
        }
        doc["nodes"].push_back(j);
    }
    return doc.dump(1) + "\n";
}

std::optional<int> NodeGraph::IndexOf(std::string_view id) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].id == id) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> NodeGraph::FirstLink(int node, std::string_view port) const {
    if (node < 0 || node >= static_cast<int>(nodes.size())) return std::nullopt;
    const auto& outs = nodes[static_cast<size_t>(node)].outputs;
    // This map has the default comparator, so the key must be a real string.
    auto it = outs.find(std::string(port));
    if (it == outs.end() || it->second.empty()) return std::nullopt;
    return it->second.front().node;
}

// With links a -> b -> c -> a and everything accepted, the chain from a is b, c. The first node
// refused ends the walk, and `accept` is not asked about a node seen before.
std::vector<int> NodeGraph::Chain(int head, std::string_view port, const std::function<bool(const GraphNode&)>& accept) const {
    std::vector<int> out;
    std::set<int> seen{head};
    for (std::optional<int> at = FirstLink(head, port); at; at = FirstLink(*at, port)) {
        if (!seen.insert(*at).second || !accept(nodes[static_cast<size_t>(*at)])) break;
        out.push_back(*at);
    }
    return out;
}

}  // namespace engine
