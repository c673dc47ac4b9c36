/*
 * Starting the module builds the helper, whose constructor passes the store credentials to the
 * update service, and then registers the native bridge that sends app updates to that helper.
 */
#include "adapters/taptap/taptap_helper.h"

#include <memory>

#include "adapters/adapter_settings.h"
#include "engine/core/load_methods.h"
#include "engine/platform/privacy.h"

namespace NorraModules {

TapTapHelper::TapTapHelper() {
    const AdapterSettings& s = AdapterSettings::Current();
    engine::platform::StoreUpdate::Init(s.tapTapClientId, s.tapTapClientToken);
}

void TapTapHelper::UpdateGame() {
    engine::platform::StoreUpdate::UpdateFlow([] {});
}

void StartTapTapModule() {
    // Called for its side effect, so that Init precedes any update requested through the bridge.
    TapTapHelper::Inst();
    INativeAPI::Register(std::make_unique<TapTapNativeAPI>());
}

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::LoadMethods::Register(engine::LoadMethods::When::AfterSceneLoad, "TapTap", &StartTapTapModule);
}  // namespace

}  // namespace NorraModules
