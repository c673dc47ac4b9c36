#pragma once
// The timeline behind a Sequence handle: tweens and callbacks placed at times, played together.
// Parts start lazily when the play head first reaches them, so a part reads its start value
// from what the parts before it left.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };

    SequenceCore() { ease = Ease::Linear; }

    bool CanAdd(const char* what) const;
    // Takes `child` in at `start` (its delay moves it later); false when it cannot be nested.
    bool Add(double start, const std::shared_ptr<TweenCore>& child);
    void AddCallback(double start, std::function<void()> cb);
    void Shift(double by);  // moves every part later (prepend)
    double lastAddedStart = 0;
    const std::vector<Item>& Items() const { return items_; }

    void Apply(float eased, float raw, int loop) override;
    void OnLoopChange(int from, int to, bool callbacks) override;
    void ApplyStart() override { RewindParts(); }
    void RewindParts();
    void KillParts();

private:
    void Render(double p, bool callbacks);
    std::vector<Item> items_;
    double lastPos_ = -1;  // the timeline position last rendered; -1 before the first
};

}  // namespace engine
