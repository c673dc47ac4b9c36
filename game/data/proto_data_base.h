#pragma once
// Base of every saved record: asks for a save of the whole document. `Save` defers to the next
// frame (re-arming cancels the pending run, so only the last request of a frame counts) and
// `SaveNextFrame` asks PlayerData for a whole save.
#include <memory>

#include "game/core/delay_calls.h"
#include "game/core/main_logic_base.h"

namespace Tolmek_HotFix {

class ProtoDataBase : public MainLogicBase {
public:
    virtual void Save();
    virtual void SaveNextFrame();

protected:
    std::unique_ptr<Tools::FrameCallOnce> _frameCallOnce;  // made on first use
};

// A record that writes its own Base64 text into its member of the live document.
class iSerializedData {
public:
    virtual ~iSerializedData() = default;
    virtual void Serialize() = 0;
};

}  // namespace Tolmek_HotFix
