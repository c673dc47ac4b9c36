#pragma once
// Speech bubbles, toasts and corner tips fit their label and background to the text.
#include <string>

namespace engine {
class Text;
class RectTransform;
}  // namespace engine

namespace Tolmek_HotFix {

class TextExtension {
public:
    // Sets the message, sizes the label to the text within (maxWidth, maxHeight) plus 20 of height,
    // aligns it (left for a full line, centred for a short one) and sizes the background 40 wider and
    // 20 higher than the label. Returns the width the text takes.
    static float mDialogText(engine::Text* label, const std::string& message, engine::RectTransform* background = nullptr,
                             float maxWidth = 200, float maxHeight = 80);
};

}  // namespace Tolmek_HotFix
