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
    // The sequences still running (finished ones are dropped as new flights start).
    size_t ActiveSequenceCount() const { return _activeSequences.size(); }
    // The spawn delay of icon i of n, in seconds.
    float SpawnDelay(int i, int n) const;

    void OnDestroy() override;

protected:
    // FlyingMoney spawns its icons within 0.2 s; every other swarm within 1 s.
    virtual float SpawnDelayFactor() const { return 1.0f; }

    std::vector<engine::Sequence> _activeSequences;
    std::deque<engine::Ref<engine::GameObject>> _flyObjects;

private:
    void SpawnOne(engine::Vector3 from, engine::Vector3 to);
    void DropFinished();
    bool destroying_ = false;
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

class FlyingMoney : public IconSwarmOf<FlyingMoney> {
public:
    void StartMoneyFly(engine::Vector3 from, engine::Vector3 to, int count) { StartStampFly(from, to, count); }

protected:
    float SpawnDelayFactor() const override { return 0.2f; }
};
class FlyingDiamond : public IconSwarmOf<FlyingDiamond> {
public:
    void StartDiamondFly(engine::Vector3 from, engine::Vector3 to, int count) { StartStampFly(from, to, count); }
};
class FlyingStrength : public IconSwarmOf<FlyingStrength> {
public:
    void StartStrengthFly(engine::Vector3 from, engine::Vector3 to, int count) { StartStampFly(from, to, count); }
};
class FlyGamePassExp : public IconSwarmOf<FlyGamePassExp> {
public:
    void StartMoneyFly(engine::Vector3 from, engine::Vector3 to, int count) { StartStampFly(from, to, count); }
};
class SceneFlyingMoney : public IconSwarmOf<SceneFlyingMoney> {
public:
    void StartMoneyFly(engine::Vector3 from, engine::Vector3 to, int count) { StartStampFly(from, to, count); }
};

}  // namespace Tolmek_HotFix
