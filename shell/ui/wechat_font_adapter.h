#pragma once
// Kept on the templates that carry it; it only gathers the texts below it and changes nothing.
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Tolmek_Main {

class WechatFontAdapter : public engine::Cloneable<WechatFontAdapter> {
public:
    void Start() override { texts = gameObject()->GetComponentsInChildren<engine::Text>(true); }
    std::vector<engine::Text*> texts;
};

}  // namespace Tolmek_Main
