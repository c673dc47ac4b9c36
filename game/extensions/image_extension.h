#pragma once
// Icons narrow to their sprite's proportion.
namespace engine {
class Image;
}

namespace Tolmek_HotFix {

class ImageExtension {
public:
    // An image lower than its sprite keeps its height and takes the sprite's proportion.
    static void mSetNativeSizeByHeight(engine::Image* image);
};

}  // namespace Tolmek_HotFix
