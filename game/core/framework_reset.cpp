/*
 * Runs the resets in a fixed order, singletons first, so that whatever their teardown still writes
 * to the tick hub or the switches is wiped by the resets after them.
 */
#include "game/core/framework_reset.h"

#include "engine/core/log.h"
#include "framework/core/single.h"
#include "framework/tools/log.h"
#include "game/core/core.h"
#include "game/core/global.h"
#include "game/core/singleton.h"
#include "game/events/event_manager.h"
#include "game/extensions/game_random.h"

namespace Tolmek_HotFix {

void ResetFrameworkForTests() {
    SingletonResets::ResetAll();
    NorraModules::SingleResets::ResetAll();
    EventManager::ResetForTests();
    Core::ResetForTests();
    Global::ResetForTests();
    GameRandom::ResetForTests();
    NorraModules::Log::ResetForTests();
    engine::Debug::ResetForTests();
}

}  // namespace Tolmek_HotFix
