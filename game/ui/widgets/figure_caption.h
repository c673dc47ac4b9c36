#pragma once
// A caption under a figure that has no art yet: it tells the player what the figure is doing, for the
// clips that mean something to one (tired, thinking...). Clip names themselves are never shown.
#include <map>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

class FigureCaption : public engine::Cloneable<FigureCaption> {
public:
    engine::Ref<engine::SkeletonGraphic> figure;
    engine::Ref<TextExt> label;
    std::map<std::string, std::string> words;  // clip -> caption; a clip not listed shows nothing

    void Update() override {
        if (!figure || !label) return;
        auto it = words.find(figure->CurrentAnimationName());
        const std::string& shown = it == words.end() ? kNone : it->second;
        if (shown != label->text()) label->text(shown);
    }

private:
    static inline const std::string kNone;
};

}  // namespace Tolmek_HotFix
