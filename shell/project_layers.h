#pragma once
// The project's layer table and sorting-layer table. The start-up shell registers them before any
// scene is built, so every later look-up by name finds them.
#include <string>
#include <utility>
#include <vector>

namespace Tolmek_Main {

struct ProjectLayers {
    // Layer numbers of the project's own layers (the engine keeps its defaults 0..5).
    static const std::vector<std::pair<int, std::string>>& Layers();
    // Sorting layers in drawing order after "Default".
    static const std::vector<std::string>& SortingLayers();
    static void Register();
};

}  // namespace Tolmek_Main
