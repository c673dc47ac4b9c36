#pragma once
// The main screen on the sample tables with a small panel that grants a reward: the reward screen
// shows it, and closing it flies the diamonds and hearts to their counters and the gold to its own.
namespace screensdemo {

// Loads the sample tables from `contentDir`, gives the player some holdings and registers the screens.
bool PrepareRewardsPage(const char* contentDir);
void ShowRewardsPage();

}  // namespace screensdemo
