#pragma once
// Skeleton data: what a character's skeletal figure has (bones, skins, timed animations with
// events), read from a small JSON file per character under content/skeletons/.
//
// File format (every field but "name" optional; arrays keep their order):
//   {
//     "name": "elf01",
//     "width": 200, "height": 300,            // the figure's size, for placeholder drawing
//     "color": "#4a7bd0",                     // the placeholder figure's main colour
//     "hat": "#ffffff", "hatHeight": 0.6,     // a hat on its head (height in head sizes; none when absent)
//     "apron": "#2a2a2a",                     // an apron over its body (none when absent)
//     "defaultMix": 0.1,                      // seconds of cross-fade between animations
//     "bones": [ {"name": "root"},
//                {"name": "qishi", "parent": "root", "x": -40, "y": 0, "rotation": 0,
//                 "scaleX": 1, "scaleY": 1} ],  // parents come before their children
//     "skins": ["default", "red"],            // "default" when none is given
//     "animations": [ {"name": "idle", "duration": 1.2},
//                     {"name": "click", "duration": 0.5,
//                      "events": [{"name": "hit", "time": 0.2, "int": 0, "float": 0, "string": ""}]} ]
//   }
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index into the bones, -1 for a root bone
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct EventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<EventData> events;  // in time order
};

class SkeletonData {
public:
    std::string name;
    float width = 100, height = 100;
    Color color = Color::white();
    // What marks a working figure apart from a guest's in the placeholder drawing.
    std::optional<Color> hat, apron;
    float hatHeight = 0.35f;
    float defaultMix = 0;
    std::vector<BoneData> bones;
    std::vector<std::string> skins;
    std::vector<AnimationData> animations;

    const AnimationData* FindAnimation(std::string_view animationName) const;
    const BoneData* FindBone(std::string_view boneName) const;
    int FindBoneIndex(std::string_view boneName) const;
    bool HasSkin(std::string_view skinName) const;

    // Null, with the reason in `error`, when the text is not a valid skeleton file.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string* error = nullptr);
    // Reads a file; null and an error line when it is missing or invalid.
    static std::shared_ptr<SkeletonData> LoadFile(const std::string& path);
    // By character or address ("elf01" or "elf01_SkeletonData"): <content>/skeletons/<name>.json,
    // read once and kept. Null (and a warning) when there is none.
    static std::shared_ptr<const SkeletonData> Load(std::string_view nameOrAddress);
    static void ClearCache();
};

}  // namespace engine
