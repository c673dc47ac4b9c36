/*
 * Turns a widget pointer into a getter and setter pair and hands both to the matching Tweens
 * function, which builds and registers the tween. The getter runs when the tween starts, so the
 * start value is the widget's value at that moment, and the setter runs on later updates. Nothing
 * is stored here: the widget pointer goes along as owner, which serves both as kill key and as
 * lifetime link.
 */
#pragma once
// Tween shortcuts for UI widgets. They are templates over the widget's own members, so this
// header needs no UI header: a graphic has a public `color`, a canvas group a public `alpha`, an
// image `fillAmount` and SetFillAmount, a slider value()/SetValue, a scroll view
// normalizedPosition()/SetNormalizedPosition (and the per-axis pair), a rect transform
// anchoredPosition()/SetAnchoredPosition and pivot()/SetPivot. Every tween targets the widget
// (kill by it) and dies with it.
#include "engine/tween/tweens.h"

namespace engine {

// The lambdas hold the raw pointer and dereference it without a check, so pass a non-null widget
// whose type converts to const Object*.
struct UITweens {
    // Image, text or any graphic: its colour's alpha.
    template <typename G>
    static Tween Fade(G* graphic, float alpha, float duration) {
        // Only alpha is tweened: Tweens::Fade re-reads the colour on each write and replaces its
        // a, so changes made elsewhere to r, g and b survive.
        return Tweens::Fade(graphic, [graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; },
                            alpha, duration);
    }
    template <typename G>
    static Tween ColorTo(G* graphic, Color to, float duration) {
        // Writes all four channels, alpha included, so a Fade running on the same graphic competes
        // with it and the later write in a frame wins.
        return Tweens::ColorTo(graphic, [graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; },
                               to, duration);
    }
    template <typename CG>
    static Tween FadeGroup(CG* group, float alpha, float duration) {
        return Tweens::FadeAlpha(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
                                 duration);
    }
    template <typename I>
    static Tween FillAmount(I* image, float to, float duration) {
        // The goal is clamped to 0..1 by Tweens::FillAmount, so asking for 1.5 tweens to 1.
        return Tweens::FillAmount(image, [image] { return image->fillAmount; },
                                  [image](float v) { image->SetFillAmount(v); }, to, duration);
    }
    template <typename S>
    static Tween SliderValue(S* slider, float to, float duration) {
        return Tweens::SliderValue(slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
                                   to, duration);
    }
    template <typename SR>
    static Tween ScrollNormalizedPos(SR* scroll, Vector2 to, float duration) {
        // Both axes are written on each step, so running a per-axis scroll tween at the same time
        // would have its axis overwritten or overwrite this one.
        return Tweens::ScrollNormalizedPos(scroll, [scroll] { return scroll->normalizedPosition(); },
                                           [scroll](Vector2 v) { scroll->SetNormalizedPosition(v); }, to, duration);
    }
    template <typename SR>
    static Tween ScrollHorizontalPos(SR* scroll, float to, float duration) {
        return Tweens::ScrollPos(scroll, [scroll] { return scroll->horizontalNormalizedPosition(); },
                                 [scroll](float v) { scroll->SetHorizontalNormalizedPosition(v); }, to, duration);
    }
    template <typename SR>
    static Tween ScrollVerticalPos(SR* scroll, float to, float duration) {
        return Tweens::ScrollPos(scroll, [scroll] { return scroll->verticalNormalizedPosition(); },
                                 [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, to, duration);
    }
    template <typename RT>
    static Tween AnchorPos(RT* rect, Vector2 to, float duration) {
        return Tweens::AnchorPos(rect, [rect] { return rect->anchoredPosition(); },
                                 [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, to, duration);
    }
    template <typename RT>
    static Tween AnchorPosX(RT* rect, float to, float duration) {
        // The setter reads y afresh and puts it back beside the new x. An AnchorPosX and an
        // AnchorPosY can therefore run together, each leaving the other's axis alone; capturing y
        // once would undo the other tween's progress.
        return Tweens::Property(rect, [rect] { return rect->anchoredPosition().x; },
                                [rect](float v) { rect->SetAnchoredPosition({v, rect->anchoredPosition().y}); }, to,
                                duration);
    }
    template <typename RT>
    static Tween AnchorPosY(RT* rect, float to, float duration) {
        return Tweens::Property(rect, [rect] { return rect->anchoredPosition().y; },
                                [rect](float v) { rect->SetAnchoredPosition({rect->anchoredPosition().x, v}); }, to,
                                duration);
    }
    template <typename RT>
    static Tween Pivot(RT* rect, Vector2 to, float duration) {
        return Tweens::Pivot(rect, [rect] { return rect->pivot(); }, [rect](Vector2 v) { rect->SetPivot(v); }, to,
                             duration);
    }
    template <typename RT>
    static Tween PivotY(RT* rect, float to, float duration) {
        // Works like the anchor axes: the other pivot component is re-read at each write, so
        // PivotX and PivotY combine.
        return Tweens::Property(rect, [rect] { return rect->pivot().y; },
                                [rect](float v) { rect->SetPivot({rect->pivot().x, v}); }, to, duration);
    }
    template <typename RT>
    static Tween PivotX(RT* rect, float to, float duration) {
        return Tweens::Property(rect, [rect] { return rect->pivot().x; },
                                [rect](float v) { rect->SetPivot({v, rect->pivot().y}); }, to, duration);
    }
};

}  // namespace engine
