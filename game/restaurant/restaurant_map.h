#pragma once
// The restaurant map of the main scene, built from its layout file (content/maps/restaurant.json):
// floors, walls and furniture (the walls and furniture block the walking grid), the sixteen point
// groups, tables with their seats, queue and kitchen seats, draw-order zones, the street, day and
// night, the shop sign, the camera's corners and the path service. Also the body templates of the
// NPC table's characters and the templates of the characters that walk the map.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/object.h"
#include "game/restaurant/controller_base.h"

namespace Tolmek_HotFix {

class RestaurantMap {
public:
    static constexpr const char* kTemplate = "RestaurantMap";
    static constexpr const char* kLayoutFile = "maps/restaurant.json";

    // Registers the map, street and character templates.
    static void Install();
    // A character template made by Install: the walking parts and speech bubble, then `addCharacter`
    // adds the character's own component (called from static initialisers of the character's file).
    static bool AddCharacterTemplate(const char* name, void (*addCharacter)(engine::GameObject*));
    // The skeleton that the body of NPC row `npcId` walks the map in (its colours are what it looks
    // like at work); null for an unknown row or a template no body rule covers.
    static std::shared_ptr<const engine::SkeletonData> BodySkeleton(const std::string& npcId);
    // The map under `parent` (null: a scene root), named "mapRoot".
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Tolmek_HotFix
