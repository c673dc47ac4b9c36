#pragma once
// The sample content's scene pieces for decorations (see decoration_templates.cpp).

namespace Tolmek_HotFix {

// Registers a placeholder for every decoration and lock sign the tables name that has no template
// yet, and the group-locator tree "DecorationLocators".
void RegisterDecorationSceneTemplates();
// The templates of the store and suit screens.
void RegisterDecorationScreens();

}  // namespace Tolmek_HotFix
