#pragma once
// A screen with one of every widget kind, to check the widget set at a glance (and in a screenshot).
#include <string>

#include "engine/core/object.h"

namespace engine {

// Builds the gallery canvas "WidgetGallery" (and a camera with two scene sprites under it) under
// `parent`. `artFolder` holds its sample images; missing ones show as named placeholders.
GameObject* BuildWidgetGallery(const std::string& artFolder, Transform* parent = nullptr);
// Registers the gallery as the template "UI/WidgetGallery".
void RegisterWidgetGallery(const std::string& artFolder);

}  // namespace engine
