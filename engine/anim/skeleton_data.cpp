/*
 * Turns JSON text into a SkeletonData and looks up its parts by name. Load is the usual way in: it
 * shortens the name, tries a process-wide cache, and otherwise goes through LoadFile to Parse.
 * Parse and its small readers signal bad input by throwing, and Parse turns that into null plus a
 * message, which LoadFile logs. The cache keeps successful results only and hands them out as
 * shared const data, so one parsed skeleton can serve many figures.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

// The result points into the vector, so it lasts only while this data lives and its animations are
// not changed.
const AnimationData* SkeletonData::FindAnimation(std::string_view n) const {
    for (auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

const BoneData* SkeletonData::FindBone(std::string_view n) const {
    int i = FindBoneIndex(n);
    return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}

// The -1 for an unknown name equals the value BoneData::parent uses for a root, so a caller that
// stores the result must test it first, as Parse does.
int SkeletonData::FindBoneIndex(std::string_view n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

bool SkeletonData::HasSkin(std::string_view n) const {
    return std::find(skins.begin(), skins.end(), n) != skins.end();
}

namespace {
// The fallback covers only an absent key. A key that is present with a null or a string throws
// instead of quietly becoming the default.
float Number(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    float v = it->get<float>();
    // The JSON number is a double, so a value such as 1e39 parses well but does not fit a float;
    // it is turned down here.
    if (!std::isfinite(v)) throw std::runtime_error(std::string("\"") + key + "\" is not finite");
    return v;
}
// "Required" asks only for the key: an empty string passes, which is why bones test their name
// again.
std::string Text(const nlohmann::json& j, const char* key, bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) throw std::runtime_error(std::string("missing \"") + key + "\"");
        return {};
    }
    if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not text");
    return it->get<std::string>();
}
// The pointer leads into the document, so it must not outlive j. Null for an absent key lets
// callers skip the section with a plain if.
const nlohmann::json* Array(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not an array");
    return &*it;
}
}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, std::string* error) {
    try {
        auto j = nlohmann::json::parse(text.begin(), text.end());
        if (!j.is_object()) throw std::runtime_error("not an object");
        auto d = std::make_shared<SkeletonData>();
        d->name = Text(j, "name", true);
        d->width = Number(j, "width", 100);
        d->height = Number(j, "height", 100);
        auto colourOf = [&](const char* key) -> std::optional<Color> {
            std::string colour = Text(j, key, false);
            if (colour.empty()) return std::nullopt;
            unsigned v = 0;
            if (colour.size() != 7 || colour[0] != '#' || std::sscanf(colour.c_str() + 1, "%6x", &v) != 1)
                throw std::runtime_error("\"" + std::string(key) + "\" is not #rrggbb");
            // "#4a7bd0" is read as 0x4a7bd0: the shift by 16 gives 0x4a, the shift by 8 gives
            // 0x4a7b, which the cast cuts to 0x7b, and the last cast keeps 0xd0.
            return Color::FromBytes(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
        };
        if (auto c = colourOf("color")) d->color = *c;
        d->hat = colourOf("hat");
        d->apron = colourOf("apron");
        // A height out of range is corrected, not refused: 5 becomes 2 and 0 becomes 0.1.
        d->hatHeight = std::clamp(Number(j, "hatHeight", 0.35f), 0.1f, 2.0f);
        d->defaultMix = std::max(0.0f, Number(j, "defaultMix", 0));
        if (auto* bones = Array(j, "bones")) {
            for (auto& b : *bones) {
                if (!b.is_object()) throw std::runtime_error("a bone is not an object");
                BoneData bd;
                bd.name = Text(b, "name", true);
                if (bd.name.empty()) throw std::runtime_error("a bone has no name");
                if (d->FindBone(bd.name)) throw std::runtime_error("bone \"" + bd.name + "\" appears twice");
                std::string parent = Text(b, "parent", false);
                if (!parent.empty()) {
                    // Only the bones read so far are searched, so a parent's index is smaller than
                    // its child's. That rules out cycles and self-parenting, and one forward pass
                    // can build the whole tree.
                    bd.parent = d->FindBoneIndex(parent);
                    if (bd.parent < 0)
                        throw std::runtime_error("bone \"" + bd.name + "\" names parent \"" + parent +
                                                 "\" that does not come before it");
                }
                bd.x = Number(b, "x", 0);
                bd.y = Number(b, "y", 0);
                bd.rotation = Number(b, "rotation", 0);
                bd.scaleX = Number(b, "scaleX", 1);
                bd.scaleY = Number(b, "scaleY", 1);
                d->bones.push_back(std::move(bd));
            }
        }
        if (auto* skins = Array(j, "skins")) {
            for (auto& s : *skins) {
                if (!s.is_string()) throw std::runtime_error("a skin name is not text");
                // A repeated skin is dropped without an error, unlike a repeated bone or
                // animation, which fails the whole file.
                if (!d->HasSkin(s.get<std::string>())) d->skins.push_back(s.get<std::string>());
            }
        }
        if (d->skins.empty()) d->skins.push_back("default");
        if (auto* anims = Array(j, "animations")) {
            for (auto& a : *anims) {
                if (!a.is_object()) throw std::runtime_error("an animation is not an object");
                AnimationData ad;
                ad.name = Text(a, "name", true);
                if (d->FindAnimation(ad.name)) throw std::runtime_error("animation \"" + ad.name + "\" appears twice");
                ad.duration = Number(a, "duration", 0);
                // This has to come before the events are read: std::clamp below needs its upper
                // bound, the duration, to be no less than 0.
                if (ad.duration < 0) throw std::runtime_error("animation \"" + ad.name + "\" has a negative duration");
                if (auto* events = Array(a, "events")) {
                    for (auto& e : *events) {
                        if (!e.is_object()) throw std::runtime_error("an event is not an object");
                        EventData ed;
                        ed.name = Text(e, "name", true);
                        // An event at 0.9 in an animation of 0.5 seconds moves to 0.5, so its time
                        // lies within one cycle.
                        ed.time = std::clamp(Number(e, "time", 0), 0.0f, ad.duration);
                        ed.intValue = static_cast<int>(Number(e, "int", 0));
                        ed.floatValue = Number(e, "float", 0);
                        ed.stringValue = Text(e, "string", false);
                        ad.events.push_back(std::move(ed));
                    }
                    // A stable sort keeps events with equal times in the order the file gives
                    // them.
                    std::stable_sort(ad.events.begin(), ad.events.end(),
                                     [](const EventData& x, const EventData& y) { return x.time < y.time; });
                }
                d->animations.push_back(std::move(ad));
            }
        }
        return d;
    } catch (const std::exception& e) {
        // Both the JSON library's exceptions and the ones thrown above arrive here; the
        // half-filled data is dropped, so a caller gets a complete skeleton or null.
        if (error) *error = e.what();
        return nullptr;
    }
}

std::shared_ptr<SkeletonData> SkeletonData::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("SkeletonData: cannot read " + path);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto d = Parse(ss.str(), &error);
    if (!d) Debug::LogError("SkeletonData: " + path + " is not a valid skeleton file: " + error);
    return d;
}

namespace {
// std::less<> lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}
bool SafeName(std::string_view n) {
    if (n.empty() || n.size() > 128) return false;
    // The cast matters because isalnum is undefined for negative char values. No path separator
    // passes, so the name stays a single file name.
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return n.find("..") == std::string_view::npos;
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view nameOrAddress) {
    std::string_view n = nameOrAddress;
    constexpr std::string_view kSuffix = "_SkeletonData";
    // "elf01_SkeletonData" has 18 characters and the suffix 13, which leaves "elf01". Both
    // spellings therefore share one cache entry. A name that is just the suffix is left whole.
    if (n.size() > kSuffix.size() && n.substr(n.size() - kSuffix.size()) == kSuffix) n.remove_suffix(kSuffix.size());
    if (auto it = Cache().find(n); it != Cache().end()) return it->second;
    // Names come from tables; only plain file names reach the file system.
    if (!SafeName(n)) {
        Debug::LogWarning("SkeletonData: '" + std::string(nameOrAddress) + "' is not a skeleton name");
        return nullptr;
    }
    std::string path = Application::streamingAssetsPath + "/skeletons/" + std::string(n) + ".json";
    // Opening the file once beforehand makes an absent skeleton a warning, while one that exists
    // but is invalid is logged as an error by LoadFile.
    if (!std::ifstream(path)) {
        Debug::LogWarning("SkeletonData: no skeleton '" + std::string(nameOrAddress) + "' (" + path + ")");
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> d = LoadFile(path);
    // Failures are not remembered, so the next call tries the file again.
    if (d) Cache().emplace(std::string(n), d);
    return d;
}

// Figures that hold a skeleton keep it alive through their own shared_ptr; later loads read the
// file anew.
void SkeletonData::ClearCache() { Cache().clear(); }

}  // namespace engine
