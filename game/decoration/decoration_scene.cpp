#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/restaurant/map_manager.h"

namespace Tolmek_HotFix {

namespace {

bool IsUnlocked(const std::string& areaId) {
    const auto& regions = DecorationManager::areaData()->unlockedRegions;
    return std::find(regions.begin(), regions.end(), areaId) != regions.end();
}

// The area whose group types include the decoration's group.
const Configs::DecorationAreaItem* AreaOf(const std::string& groupType) {
    for (const auto& [key, area] : Configs::instance().DecorationArea())
        if (std::find(area.groupType.begin(), area.groupType.end(), groupType) != area.groupType.end()) return &area;
    return nullptr;
}

}  // namespace

void DecorationManager::LoadScene(std::function<void()> callback) {
    areaLocators.clear();
    if (engine::GameObject* root = engine::GameObject::Find(kDecorationRoot)) {
        for (const auto& child : root->transform()->Children())
            if (child->IsAlive()) areaLocators[child->name] = child.get();
    } else {
        LogError(std::string("场景里没有 ") + kDecorationRoot);
    }

    std::vector<std::pair<std::string, std::string>> locked;  // area id, lock template
    for (const auto& [key, area] : Configs::instance().DecorationArea())
        if (!IsUnlocked(key) && !area.template_.empty()) locked.emplace_back(key, area.template_);

    auto pending = std::make_shared<size_t>(locked.size());
    auto finish = [this, callback] {
        // The street outside comes and goes with the restaurant's decorations.
        if (LoadStreet::Instance) LoadStreet::Instance->Load();
        for (auto& [id, locator] : areaLocators)
            if (locator && IsUnlocked(id)) locator->SetActive(true);
        for (const auto& d : DecorationManager::decorationItems()) {
            if (!d || !d->isUsing || !d->cfg || d->cfg->template_.empty()) continue;
            const Configs::DecorationAreaItem* area = AreaOf(d->cfg->groupType);
            engine::GameObject* locator = nullptr;
            if (area)
                if (auto it = areaLocators.find(area->id); it != areaLocators.end()) locator = it->second.get();
            Loader().LoadSceneObject(d->cfg->template_, locator ? locator->transform() : nullptr);
        }
    };
    if (locked.empty()) {
        if (callback) callback();
        finish();
        return;
    }
    for (const auto& [id, tpl] : locked) {
        engine::GameObject* locator = nullptr;
        if (auto it = areaLocators.find(id); it != areaLocators.end()) locator = it->second.get();
        Loader().LoadSceneObject(tpl, locator ? locator->transform() : nullptr,
                                 [pending, callback, finish](engine::GameObject*) {
                                     // A lock object that failed to load is logged by the loader;
                                     // the scene goes on without it.
                                     if (--*pending > 0) return;
                                     if (callback) callback();
                                     finish();
                                 });
    }
}

}  // namespace Tolmek_HotFix
