#pragma once
// The game store's module: starts the store's update service with the product's credentials and
// installs a native bridge whose app update is the store's own update flow (cancelling it does
// nothing), in place of opening an app store.
#include <string>

#include "framework/core/single.h"
#include "framework/native/native_api.h"

namespace NorraModules {

class TapTapHelper : public Single<TapTapHelper> {
public:
    // The store's update flow; its cancel does nothing.
    void UpdateGame();

private:
    friend class Single<TapTapHelper>;
    TapTapHelper();
};

class TapTapNativeAPI : public BaseNativeAPI {
public:
    std::string Name() override { return "TapTap"; }
    void UpdateApp() override { TapTapHelper::Inst()->UpdateGame(); }
};

// What the module does once the first scene has loaded.
void StartTapTapModule();

}  // namespace NorraModules
