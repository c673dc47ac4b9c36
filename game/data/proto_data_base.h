#pragma once
// Base of every saved record: asks for a save of the whole document. `Save` defers to the next
// frame (re-arming cancels the pending run, so only the last request of a frame counts) and
// `SaveNextFrame` asks PlayerData for a whole save.
#include <memory>

namespace Tolmek_HotFix {

class ProtoDataBase {
public:
    ProtoDataBase() = default;
    ProtoDataBase(const ProtoDataBase&) = delete;
    ProtoDataBase& operator=(const ProtoDataBase&) = delete;
    virtual ~ProtoDataBase() = default;

    virtual void Save();
    virtual void SaveNextFrame();

private:
    std::shared_ptr<int> pending_;  // the armed next-frame call; dropping it cancels the call
};

// A record that writes its own Base64 text into its member of the live document.
class iSerializedData {
public:
    virtual ~iSerializedData() = default;
    virtual void Serialize() = 0;
};

}  // namespace Tolmek_HotFix
