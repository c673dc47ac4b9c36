#pragma once
// Icon swarms on the UI layer: a number of pooled icons burst out around the start point and
// converge on the end point. FlyingStamp and FlyingActivityCoin are the two the game reaches.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace Tolmek_HotFix {

class IconSwarm : public engine::Component {
public:
    engine::Ref<engine::GameObject> iconTemplate;   // an icon whose first child carries the picture
    std::function<float(float)> _spawnCurve = [](float x) { return x; };
    float _totalDuration = 1.4f;
    static constexpr float _spawnRadius = 105;

    // Flies `count` icons between two world points.
    void StartStampFly(engine::Vector3 from, engine::Vector3 to, int count);
    int IdleCount() const;

    void OnDestroy() override;

protected:
    std::vector<engine::Sequence> _activeSequences;
    std::deque<engine::Ref<engine::GameObject>> _flyObjects;

private:
    void SpawnOne(engine::Vector3 from, engine::Vector3 to);
};

template <typename T>
class IconSwarmOf : public IconSwarm {
public:
    static T* instance() { return instance_.get(); }
    // Does nothing without a live component of the class.
    static void Fly(engine::Vector3 from, engine::Vector3 to, int count) {
        if (T* t = instance()) t->StartStampFly(from, to, count);
    }
    void Awake() override { instance_ = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> instance_;
};

class FlyingStamp : public IconSwarmOf<FlyingStamp> {};
class FlyingActivityCoin : public IconSwarmOf<FlyingActivityCoin> {};

}  // namespace Tolmek_HotFix
