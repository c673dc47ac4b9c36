/*
 * Fits an image's width to its sprite's proportions at the current height, and changes nothing
 * once that height reaches the native one.
 */
#include "game/extensions/image_extension.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Tolmek_HotFix {

using Axis = engine::RectTransform::Axis;

void ImageExtension::mSetNativeSizeByHeight(engine::Image* image) {
    if (!image || !image->activeSprite()) return;
    engine::RectTransform* rt = image->rectTransform();
    if (!rt) return;
    float ppu = image->pixelsPerUnit();
    if (ppu <= 0) return;
    engine::Vector2 pixels = image->activeSprite()->size();
    float nativeW = pixels.x / ppu, nativeH = pixels.y / ppu;
    float h = rt->size().y;
    if (nativeH <= 0 || h >= nativeH) return;
    // A native size of 200 by 100 at height 50 gives a width of 200 * 50 / 100 = 100.
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, nativeW * h / nativeH);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, h);
}

}  // namespace Tolmek_HotFix
