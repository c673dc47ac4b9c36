#pragma once
// The base of every loadable asset (texts, textures, sprites, clips, templates, graphs...). The asset
// system renames a loaded asset to the address it was loaded by.
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

}  // namespace engine
