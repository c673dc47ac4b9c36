#pragma once
// Self-registration of the adapter modules: what each module installs into the framework's
// services, at the moment the start-up calls it.
namespace NorraModules {

// Before the first scene loads: the sign-in and payment app's helper, its sign-in and verify
// services, its store as the purchasing module and the store's purchasing helper.
void RegisterWeChatAppModule();
// After the first scene has loaded: the TopOn ad helper.
void RegisterTopOnModule();

}  // namespace NorraModules
