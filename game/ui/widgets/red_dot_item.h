#pragma once
// A badge view of one red-dot key: its dot shows while the key's node is on; counting kinds also
// show the count.
#include "engine/core/object.h"
#include "game/core/main_mono_base.h"
#include "game/events/red_dot_manager.h"

namespace Tolmek_HotFix {

class TextExt;

class RedDotItem : public MainMonoBase {
public:
    eRedDotDefine redKey = eRedDotDefine::None;
    engine::Ref<engine::GameObject> redDotObj;
    engine::Ref<TextExt> Txt_Count;

    void Start() override;
    void OnEnable() override;
    void OnRedDotActiveChange(eRedDotType type, bool active, int count);

protected:
    void OnTeardown() override;

private:
    RedDotListener Listener() { return RedDotListener::Bind(this, &RedDotItem::OnRedDotActiveChange); }
};

}  // namespace Tolmek_HotFix
