/*
 * Fits a label, and optionally its background, to a message by measuring the text under the size
 * limits and then shrinking the label to the result.
 */
#include "game/extensions/text_extension.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Tolmek_HotFix {

using Axis = engine::RectTransform::Axis;

float TextExtension::mDialogText(engine::Text* label, const std::string& message, engine::RectTransform* background,
                                 float maxWidth, float maxHeight) {
    if (!label) return 0;
    engine::RectTransform* rt = label->rectTransform();
    if (!rt) return 0;
    // The limits and the message go in before measuring, so that the preferred sizes are read for
    // this text in this box.
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, maxWidth);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, maxHeight);
    label->SetText(message);
    float pw = label->preferredWidth();
    float ph = label->preferredHeight();
    float fs = static_cast<float>(label->fontSize);
    // With the default limits, a preferred size of 260 by 50 gives w = 200 and h = 50, so the
    // label becomes 200 by 70.
    float h = std::min(maxHeight, ph);
    float w = std::min(maxWidth, pw);
    bool fullLine = h >= fs;
    label->alignment = fullLine ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, h + 20);
    if (background) {
        // Read after the label's final sizing, because the background margins add to the label's
        // height, which already includes its own 20.
        engine::Vector2 size = rt->size();
        background->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x + 40);
        background->SetSizeWithCurrentAnchors(Axis::Vertical, size.y + 20);
    }
    return fullLine ? w : label->preferredWidth();
}

}  // namespace Tolmek_HotFix
