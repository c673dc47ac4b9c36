/*
 * Sends a swarm of icons from one point to another. StartStampFly queues a delayed spawn per icon,
 * SpawnOne takes an icon from the pool or clones the template and runs its tweens, and the end of
 * the travel returns it to _flyObjects. Started sequences are kept in _activeSequences, so that
 * OnDestroy can end them all.
 */
#include "game/ui/fly/flying_icons.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "game/extensions/game_random.h"

namespace Tolmek_HotFix {

using engine::GameObject;
using engine::Vector3;

// Spreads the spawns over the delay factor: icon 2 of 5 has t = 0.4, so a factor of 0.5 without a
// curve gives 0.2. Icon 0 has t = 0, and t stays below 1 for the last one.
float IconSwarm::SpawnDelay(int i, int n) const {
    if (n <= 0) return 0;
    float t = static_cast<float>(i) / static_cast<float>(n);
    return SpawnDelayFactor() * (_spawnCurve ? _spawnCurve(t) : t);
}

void IconSwarm::DropFinished() {
    std::erase_if(_activeSequences, [](const engine::Sequence& s) { return !s.IsActive() || s.IsComplete(); });
}

void IconSwarm::StartStampFly(Vector3 from, Vector3 to, int count) {
    DropFinished();
    for (int i = 0; i < count; ++i) {
        float delay = SpawnDelay(i, count);
        engine::Ref<IconSwarm> self(this);
        auto seq = engine::Tweens::Sequence();
        seq.AppendInterval(delay).AppendCallback([self, from, to] {
            // The delay can outlast the swarm, and OnDestroy completes waiting sequences, so both
            // cases are checked before spawning.
            if (IconSwarm* s = self.get(); s && !s->destroying_) s->SpawnOne(from, to);
        });
        _activeSequences.push_back(seq);
    }
    auto closing = engine::Tweens::Sequence();
    closing.AppendInterval(_totalDuration);
    _activeSequences.push_back(closing);
}

void IconSwarm::SpawnOne(Vector3 from, Vector3 to) {
    DropFinished();
    GameObject* icon = nullptr;
    while (!_flyObjects.empty() && !icon) {
        icon = _flyObjects.front().get();
        _flyObjects.pop_front();
    }
    if (icon)
        icon->SetActive(true);
    else if (iconTemplate)
        icon = GameObject::Instantiate(iconTemplate.get(), transform());
    if (!icon) return;
    icon->SetActive(true);
    icon->transform()->SetPosition(from);
    // A pooled icon comes back at half size from its last flight.
    icon->transform()->localScale = {1, 1, 1};
    // A random point inside the unit circle.
    float angle = GameRandom::Range(0.0f, 6.2831853f);
    // The square root spreads the points evenly over the disc: a draw of 0.25 gives radius 0.5, so
    // a quarter of the icons fall into the inner quarter of the area.
    float radius = std::sqrt(GameRandom::Range(0.0f, 1.0f));
    float ux = radius * std::cos(angle), uy = radius * std::sin(angle);
    engine::Transform* picture = icon->transform()->childCount() > 0 ? icon->transform()->GetChild(0) : nullptr;
    if (picture) picture->localPosition = {ux * _spawnRadius, uy * _spawnRadius, 0};

    // The tweens below share T and end together. For T = 2 the icon travels from 0.4 to 2 and
    // shrinks from 1.6 to 2, while its picture moves outward from 0.3 to 1.1, holds until 1.9 and
    // returns to the centre by 2.
    const float T = _totalDuration;
    engine::Ref<GameObject> ref(icon);
    engine::Ref<IconSwarm> self(this);
    auto travel = engine::Tweens::Sequence();
    travel.AppendInterval(0.2f * T)
        .Append(engine::Tweens::Move(icon->transform(), to, 0.8f * T).SetEase(engine::Ease::InSine))
        .OnComplete([ref, self] {
            GameObject* g = ref.get();
            IconSwarm* s = self.get();
            if (!g) return;
            g->SetActive(false);
            if (s) s->_flyObjects.push_back(g);
        });
    auto shrink = engine::Tweens::Sequence();
    shrink.AppendInterval(0.8f * T).Append(
        engine::Tweens::Scale(icon->transform(), 0.5f, 0.2f * T).SetEase(engine::Ease::InOutSine));
    _activeSequences.push_back(travel);
    _activeSequences.push_back(shrink);
    if (picture) {
        auto burst = engine::Tweens::Sequence();
        burst.AppendInterval(0.15f * T)
            .Append(engine::Tweens::LocalMove(picture, {ux * 250, uy * 250, 0}, 0.4f * T)
                        .SetEase(engine::Ease::InOutSine))
            .AppendInterval(0.4f * T)
            .Append(engine::Tweens::LocalMove(picture, {0, 0, 0}, 0.05f * T).SetEase(engine::Ease::InSine));
        _activeSequences.push_back(burst);
    }
}

int IconSwarm::IdleCount() const {
    int n = 0;
    // Destroyed icons stay in the queue until SpawnOne pops them, so only live ones are counted.
    for (const auto& r : _flyObjects) n += r ? 1 : 0;
    return n;
}

void IconSwarm::OnDestroy() {
    // Every flight ends now: spawns still waiting are skipped, travelling icons return to the pool.
    destroying_ = true;
    // Moved out first, so a callback that touches _activeSequences cannot disturb the loop. The
    // kills must precede the destruction below, since completing a travel adds its icon to
    // _flyObjects.
    auto sequences = std::move(_activeSequences);
    for (auto& s : sequences) s.Kill(true);
    for (auto& r : _flyObjects)
        if (GameObject* g = r.get()) engine::Object::Destroy(g);
    _flyObjects.clear();
}

}  // namespace Tolmek_HotFix
