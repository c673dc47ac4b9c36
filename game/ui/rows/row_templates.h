#pragma once
// The templates of the shared rows and badges ("RewardItem", "GainItem", "StarLevel", "StarLevel3",
// "CalendarItem", "RedDotItem") and of the item popup "PopUpUI".
namespace Tolmek_HotFix {

void RegisterItemRowTemplates();

}  // namespace Tolmek_HotFix
