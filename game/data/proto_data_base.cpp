#include "game/data/proto_data_base.h"

#include "engine/core/runtime.h"

namespace Tolmek_HotFix {

void ProtoDataBase::Save() {
    auto* rt = engine::Runtime::TryCurrent();
    if (!rt) {
        SaveNextFrame();
        return;
    }
    // Re-arming replaces the token, so the earlier posted call finds itself stale and does nothing.
    pending_ = std::make_shared<int>(0);
    std::weak_ptr<int> token = pending_;
    rt->Post([this, token] {
        auto t = token.lock();
        if (!t || t != pending_) return;
        pending_.reset();
        SaveNextFrame();
    });
}

void ProtoDataBase::SaveNextFrame() {}

}  // namespace Tolmek_HotFix
