#include "game/data/proto_data_base.h"

#include "engine/core/runtime.h"
#include "game/data/player_data.h"

namespace Tolmek_HotFix {

void ProtoDataBase::Save() {
    if (!engine::Runtime::TryCurrent()) {  // no frame loop (tools): nothing to defer to
        SaveNextFrame();
        return;
    }
    if (!_frameCallOnce) _frameCallOnce = std::make_unique<Tools::FrameCallOnce>();
    _frameCallOnce->DoDelayCall([this] { SaveNextFrame(); });
}

void ProtoDataBase::SaveNextFrame() { PlayerData::Save(); }

}  // namespace Tolmek_HotFix
