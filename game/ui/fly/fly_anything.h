#pragma once
// Skeletal trails on the UI layer: one pooled skeletal figure per flight, chosen by key, whose "idle"
// animation draws the effect between its anchors "qishi" (start) and "moduan" (end).
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Tolmek_HotFix {

class FlyAnything : public engine::Cloneable<FlyAnything> {
public:
    // The component most recently created.
    static FlyAnything* instance() { return instance_.get(); }

    // Plays one trail of kind `key` between two world points; ignored without a live component or a
    // template of that name.
    static void Fly(const std::string& key, engine::Vector3 from, engine::Vector3 to);

    // Skeletal templates (inactive prototypes), each named after its kind; the first of a name wins.
    std::vector<engine::Ref<engine::GameObject>> templates;
    // Idle instances by key, oldest first.
    std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> Caches;

    void Awake() override { instance_ = this; }

private:
    void Play(const std::string& key, engine::Vector3 from, engine::Vector3 to);
    static inline engine::Ref<FlyAnything> instance_;
};

}  // namespace Tolmek_HotFix
