/*
 * Holds two fixed tables and hands them to the engine in one call to Register.
 */
#include "shell/project_layers.h"

#include "engine/core/runtime.h"

namespace Tolmek_Main {

const std::vector<std::pair<int, std::string>>& ProjectLayers::Layers() {
    static const std::vector<std::pair<int, std::string>> layers = {
        {8, "Message"}, {9, "Player"}, {10, "Obstacle"}, {11, "SceneUI"}, {12, "Scene"}, {13, "SceneDecorationUI"},
    };
    return layers;
}

const std::vector<std::string>& ProjectLayers::SortingLayers() {
    static const std::vector<std::string> names = {"Floor", "Scene", "Mask", "SceneTips"};
    return names;
}

void ProjectLayers::Register() {
    for (auto& [number, name] : Layers()) engine::LayerMask::SetLayerName(number, name);
    // The list goes over whole because a name's position in it matters: "Floor" comes first and
    // "SceneTips" last.
    engine::SortingLayer::Define(SortingLayers());
}

}  // namespace Tolmek_Main
