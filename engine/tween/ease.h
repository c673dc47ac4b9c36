#pragma once
// Ease curves: each maps the normalized time of a tween (0..1) to its progress. Every named curve
// starts at 0 and ends at 1; back and elastic overshoot in between.
#include <functional>

namespace engine {

enum class Ease {
    Unset,  // the library default (Tweens::defaultEase)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve, such as an authored animation curve.
using EaseFunction = std::function<float(float)>;

constexpr float kDefaultOvershoot = 1.70158f;

// `overshoot` is the back curves' overshoot and the elastic curves' amplitude; `period` is the
// elastic period (0 picks the usual 0.3, or 0.45 for in-out).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

const char* EaseName(Ease ease);

}  // namespace engine
