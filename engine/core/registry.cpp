// The name registries: scene builders, templates, layers and sorting layers.
#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// Built on first use, so a Register that runs during static initialisation finds a live map.
std::map<std::string, SceneManager::Builder>& SceneBuilders() {
    static std::map<std::string, SceneManager::Builder> m;
    return m;
}
std::map<std::string, Templates::Builder>& TemplateBuilders() {
    static std::map<std::string, Templates::Builder> m;
    return m;
}
std::string* LayerNames() {
    static std::string names[32] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}
std::vector<std::string>& SortingNames() {
    static std::vector<std::string> v{"Default"};
    return v;
}
}  // namespace

// Registering a name again replaces its builder.
void SceneManager::Register(const std::string& name, Builder builder) { SceneBuilders()[name] = std::move(builder); }
bool SceneManager::Has(const std::string& name) { return SceneBuilders().count(name) > 0; }
// The pointer leads into the map entry and stays valid while other names are added. It is null for
// an unknown name.
const SceneManager::Builder* SceneManager::Find(const std::string& name) {
    auto it = SceneBuilders().find(name);
    return it == SceneBuilders().end() ? nullptr : &it->second;
}

void Templates::Register(const std::string& address, Builder builder) {
    TemplateBuilders()[address] = std::move(builder);
}
bool Templates::Has(const std::string& address) { return TemplateBuilders().count(address) > 0; }
// Null means either an unknown address or a builder that threw. Both are logged here, so a caller
// has just the null to handle.
GameObject* Templates::Instantiate(const std::string& address, Transform* parent) {
    auto it = TemplateBuilders().find(address);
    if (it == TemplateBuilders().end()) {
        Debug::LogError("no template is registered under the address \"" + address + "\"");
        return nullptr;
    }
    try {
        return it->second(parent);
    } catch (...) {
        Debug::LogCurrentException("building template " + address);
        return nullptr;
    }
}
// Addresses come out sorted, since the map keeps its keys in order.
std::vector<std::string> Templates::Addresses() {
    std::vector<std::string> out;
    for (auto& [k, v] : TemplateBuilders()) out.push_back(k);
    return out;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Slots without a name hold an empty string, which an empty query would otherwise match.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (LayerNames()[i] == name) return i;
    return -1;
}
std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? LayerNames()[layer] : std::string(); }
void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) LayerNames()[layer] = std::move(name);
}
// Names that match no layer add nothing. For example {"Default", "UI"} are layers 0 and 5, so the
// mask is 1 | 32 = 33.
int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1u << l;
    }
    return static_cast<int32_t>(mask);
}

// An id is the position in the current order, so Define can change the id behind a name.
int SortingLayer::NameToID(std::string_view name) {
    auto& v = SortingNames();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == name) return static_cast<int>(i);
    return -1;
}
int SortingLayer::GetLayerValueFromName(std::string_view name) {
    int id = NameToID(name);
    // An unknown name gets 0, the same value as "Default".
    return id < 0 ? 0 : id;
}
std::string SortingLayer::IDToName(int id) {
    auto& v = SortingNames();
    return id >= 0 && id < static_cast<int>(v.size()) ? v[id] : std::string();
}
// Replaces the whole order and keeps "Default" at 0 wherever the caller lists it: {"Back",
// "Default", "Front"} becomes Default 0, Back 1, Front 2.
void SortingLayer::Define(std::vector<std::string> namesInOrder) {
    auto& v = SortingNames();
    v.clear();
    v.push_back("Default");
    for (auto& n : namesInOrder)
        if (n != "Default") v.push_back(std::move(n));
}

}  // namespace engine
