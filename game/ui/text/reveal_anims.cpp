/*
 * Starts each effect from a static Do, which makes the shared object and calls DoAnim. The bar,
 * the pop-in and the number run as a tween kept in tweener, where SpeedUp reaches it; the typed
 * text runs as a coroutine and reads a speed flag instead. The objects have to be owned by a
 * shared_ptr, as Do arranges, because the number and the typed text ask for pointers to
 * themselves.
 */
#include "game/ui/text/reveal_anims.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_ui.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/core/coroutine_mgr.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

namespace {
void Click() { AudioManager::PlaySound(AudioNames::audio_common_click, false); }
}  // namespace

std::optional<engine::Tween> AnimBase::DoAnim(Action, float, bool) { return std::nullopt; }

void AnimBase::SpeedUp() {
    // Sets the rate instead of multiplying it, so a second tap does not go beyond 3.
    if (tweener.IsActive()) tweener.SetTimeScale(3);
}

// ---- line fill ----

std::shared_ptr<AnimDoLineFill> AnimDoLineFill::Do(engine::Image* image, bool anim, Action callBack) {
    auto a = std::make_shared<AnimDoLineFill>();
    a->image = image;
    a->anim = anim;
    if (image) image->SetFillAmount(0);
    a->DoAnim(std::move(callBack), kDoDuration, false);
    return a;
}

std::optional<engine::Tween> AnimDoLineFill::DoAnim(Action done, float, bool) {
    engine::Image* img = image.get();
    if (!img) return std::nullopt;
    if (!anim) {
        img->SetFillAmount(1);
        return std::nullopt;
    }
    // The duration argument is not used: a bar 300 high takes 1 second, one 600 high takes 2.
    float seconds = img->rectTransform()->rect().height / 300.0f;
    tweener = engine::UITweens::FillAmount(img, 1, seconds).OnComplete([done] {
        if (done) done();
    });
    return tweener;
}

// ---- pop-in ----

std::shared_ptr<AnimVisiable> AnimVisiable::Do(engine::Transform* transform, bool anim, Action callBack) {
    auto a = std::make_shared<AnimVisiable>();
    a->transform = transform;
    if (transform) a->element = transform->gameObject();
    a->anim = anim;
    if (transform) transform->localScale = {0, 0, 0};
    a->DoAnim(std::move(callBack), kDoDuration, false);
    return a;
}

std::optional<engine::Tween> AnimVisiable::DoAnim(Action done, float duration, bool sound) {
    // The transform is a bare pointer and may be used only after this check; a null transform
    // fails it too, as element was never set.
    if (!element) return std::nullopt;
    engine::Transform* t = transform;
    t->gameObject()->SetActive(true);
    // Without animation the element has its full size at once, but the tween still runs and brings
    // the completion.
    if (!anim) t->localScale = {1, 1, 1};
    tweener = engine::Tweens::Scale(t, engine::Vector3{1, 1, 1}, duration).OnComplete([done, sound] {
        if (sound) Click();
        if (done) done();
    });
    return tweener;
}

// ---- counting number ----

float AnimFloatText::Duration(int64_t from, int64_t to) {
    // 0 to 2500 gives 0.25, raised to 0.4; 0 to 7000 gives 0.7; 0 to 50000 is held at 1. A falling
    // count is negative and also gets 0.4.
    return std::max(0.4f, std::min(static_cast<float>(to - from) / 10000.0f, 1.0f));
}

std::shared_ptr<AnimFloatText> AnimFloatText::Do(TextExt* text, int64_t from, int64_t to, bool anim, Action callBack) {
    auto a = std::make_shared<AnimFloatText>();
    a->text = text;
    a->from = from;
    a->to = to;
    a->anim = anim;
    a->DoAnim(std::move(callBack), kDoDuration, false);
    return a;
}

std::optional<engine::Tween> AnimFloatText::DoAnim(Action done, float, bool) {
    if (!anim) {
        // Do gets here before it returns, so a prefix set on its result is too late for this text;
        // an animated count picks it up at its next step.
        if (TextExt* t = text.get()) t->text(prefix + std::to_string(to));
        return std::nullopt;
    }
    // A progress from 0 to 1 carries the count, so large 64-bit counts keep their precision. The
    // effect is held weakly (it holds the tween); its prefix and sound switch are read while it lives.
    std::weak_ptr<AnimBase> weak = weak_from_this();
    engine::Ref<TextExt> label = text;
    int64_t a = from, b = to;
    tweener = engine::Tweens::Value(0, 1, Duration(from, to), [weak, label, a, b](float p) {
        auto self = std::static_pointer_cast<AnimFloatText>(weak.lock());
        double value = static_cast<double>(a) + static_cast<double>(b - a) * p;
        std::string shown = (self ? self->prefix : std::string()) + std::to_string(static_cast<int64_t>(std::nearbyint(value)));
        if (TextExt* t = label.get()) t->text(shown);
        if (!self || self->playSound) Click();
    });
    if (TextExt* t = text.get()) tweener.SetLink(t->gameObject());
    tweener.OnComplete([done] {
        if (done) done();
    });
    return tweener;
}

// ---- typed words ----

std::shared_ptr<AnimTypeWords> AnimTypeWords::Do(TextExt* text, const std::string& content, bool anim,
                                                 Action callBack) {
    auto a = std::make_shared<AnimTypeWords>();
    a->text = text;
    a->content = content;
    a->anim = anim;
    if (text) text->text(std::string());
    a->_RichTextSet = RichTextGrammar::Parser(content);
    a->DoAnim(std::move(callBack), kDoDuration, false);
    return a;
}

std::optional<engine::Tween> AnimTypeWords::DoAnim(Action done, float, bool) {
    CoroutineMgr* host = CoroutineMgr::Instance();
    // A run still typing is stopped first, or two coroutines would write to one label and share
    // builder_.
    if (typing_) host->DoStopCoroutine(typing_);
    typing_ = host->DoCoroutine(Type(std::static_pointer_cast<AnimTypeWords>(shared_from_this()), std::move(done)));
    return std::nullopt;
}

// The coroutine holds self by value, so the effect lives to its last character even when the
// caller drops it.
engine::Routine AnimTypeWords::Type(std::shared_ptr<AnimTypeWords> self, Action done) {
    int total = self->_RichTextSet ? self->_RichTextSet->textLength : 0;
    for (int k = 1;; ++k) {
        // Tested after the wait, so 3 characters take 3 waits, about 0.21 seconds, before the
        // completion.
        if (k > total) {
            if (done) done();
            co_return;
        }
        if (TextExt* t = self->text.get()) {
            self->_RichTextSet->GetRichText(k, self->builder_);
            t->text(self->builder_);
            Click();
        }
        // The flag is read for each character, so SpeedUp counts from the next wait, about 0.023
        // seconds.
        engine::WaitForSeconds wait(self->speedUp ? kCharDelay / 3 : kCharDelay);
        co_await wait;
    }
}

}  // namespace Tolmek_HotFix
