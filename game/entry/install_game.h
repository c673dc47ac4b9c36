#pragma once
// What the executable (and the tests) call once, before the shell starts: registers the game root
// "Items/GameRoot", the main scene "MainScene", the game's screen templates and the links of the
// features the loading sequence starts.
//
//   Tolmek_Main::InstallShellScreens();
//   Tolmek_HotFix::InstallGame();
//   Tolmek_Main::ShellBootstrap::Start({.serverUrl = url});
namespace Tolmek_HotFix {

void InstallGame();

// The objects the main scene holds, for tests that check the map and the decorations.
namespace MainSceneLayout {
inline constexpr const char* kMapRoot = "mapRoot";
inline constexpr const char* kFloor2Root = "Floor2Root";
inline constexpr const char* kMainCamera = "Main Camera";
}  // namespace MainSceneLayout

}  // namespace Tolmek_HotFix
