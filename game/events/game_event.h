#pragma once
// Base of every event class of the event bus.
namespace Tolmek_HotFix {

class GameEvent {
public:
    virtual ~GameEvent() = default;
};

}  // namespace Tolmek_HotFix
