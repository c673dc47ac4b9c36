#pragma once
// One-shot reveal effects, each made and started by its static Do: a bar that fills, an element that
// pops in, a number that counts up and a tagged text that types itself. SpeedUp makes a running effect
// end sooner (for a tap that wants the end).
//
//   auto count = AnimFloatText::Do(txtGold, 0, 2500, true, [] { ShowNext(); });
//   count->SpeedUp();
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/ui/text/rich_text_grammar.h"

namespace engine {
class Image;
}

namespace Tolmek_HotFix {

class TextExt;

class AnimBase : public std::enable_shared_from_this<AnimBase> {
public:
    using Action = std::function<void()>;
    virtual ~AnimBase() = default;

    engine::Tween tweener;
    bool anim = true;
    Action callback;  // kept for subclasses; each passes its completion through DoAnim

    static constexpr float kDoDuration = 0.1f;

    virtual std::optional<engine::Tween> DoAnim(Action callback, float duration, bool playSound);
    // The running tween three times faster from now on.
    virtual void SpeedUp();
};

class AnimDoLineFill : public AnimBase {
public:
    engine::Ref<engine::Image> image;
    // Fills in the image's height / 300 seconds; without animation it is full at once and the
    // completion does not run.
    static std::shared_ptr<AnimDoLineFill> Do(engine::Image* image, bool anim, Action callBack);
    std::optional<engine::Tween> DoAnim(Action callback, float duration, bool playSound) override;
};

class AnimVisiable : public AnimBase {
public:
    engine::Transform* transform = nullptr;
    engine::Ref<engine::GameObject> element;  // the transform's object, to tell when it is gone
    bool playSound = false;                   // not read: the DoAnim argument decides
    static std::shared_ptr<AnimVisiable> Do(engine::Transform* transform, bool anim, Action callBack);
    std::optional<engine::Tween> DoAnim(Action callback, float duration, bool playSound) override;
};

class AnimFloatText : public AnimBase {
public:
    engine::Ref<TextExt> text;
    int64_t from = 0, to = 0;
    bool playSound = true;
    std::string prefix;
    // Counts for max(0.4, min((to - from) / 10000, 1)) seconds; without animation the final number
    // shows at once and the completion does not run.
    static std::shared_ptr<AnimFloatText> Do(TextExt* text, int64_t from, int64_t to, bool anim, Action callBack);
    std::optional<engine::Tween> DoAnim(Action callback, float duration, bool playSound) override;
    static float Duration(int64_t from, int64_t to);
};

class AnimTypeWords : public AnimBase {
public:
    static constexpr float kCharDelay = 0.07f;

    engine::Ref<TextExt> text;
    std::string content;
    std::optional<RichTextSet> _RichTextSet;
    bool speedUp = false;

    // Types the parse of `content` one character per 0.07 s (tags kept whole) with a click each, then
    // runs the completion; an empty content ends at once and runs it too.
    static std::shared_ptr<AnimTypeWords> Do(TextExt* text, const std::string& content, bool anim, Action callBack);
    std::optional<engine::Tween> DoAnim(Action callback, float duration, bool playSound) override;
    void SpeedUp() override { speedUp = true; }
    bool running() const { return typing_ && !typing_->IsDone(); }

private:
    static engine::Routine Type(std::shared_ptr<AnimTypeWords> self, Action callback);
    std::string builder_;
    engine::CoroutineRef typing_;
};

}  // namespace Tolmek_HotFix
