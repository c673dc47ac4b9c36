#pragma once
// Self-registration of the adapter modules: what each module installs into the framework's
// services. Each registers itself with engine::LoadMethods: the sign-in and payment app before the
// first scene loads; the ads, the consent dialog (adapters/privacy) and the game store's update
// module (adapters/taptap) once it has loaded, in no order relied on.
namespace NorraModules {

// Before the first scene loads: the sign-in and payment app's helper, its sign-in and verify
// services, its store as the purchasing module and the store's purchasing helper.
void RegisterWeChatAppModule();
// After the first scene has loaded: the TopOn ad helper.
void RegisterTopOnModule();
// The store the sign-in and payment app's module registered, or null before it ran.
class WeChatAppStore;
WeChatAppStore* RegisteredWeChatAppStore();

}  // namespace NorraModules
