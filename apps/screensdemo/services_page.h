#pragma once
// A page of the shared rows and services on the sample tables: reward rows that open the item popup,
// a star badge that pops, the calendar badge, buttons gated by feature unlocks and a red-dot badge.
namespace screensdemo {

// Loads the sample tables from `contentDir/Configs`; false when they did not load.
bool LoadSampleTables(const char* contentDir);
// Loads the sample tables from `contentDir` and registers the page's template "ServicesDemoUI".
bool PrepareServicesPage(const char* contentDir);
void ShowServicesPage();
// The item popup of gold straight away (for screenshots).
void ShowGoldPopup();

}  // namespace screensdemo
