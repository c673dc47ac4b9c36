/*
 * Keeps the garden's live record in step with the save document and answers the questions other
 * systems ask about it. Loading replaces and completes the record, the daily step renews its
 * tasks, progress reports and new stickers change it, and the serialize step turns it back into
 * text. These paths share the one record behind gardenData() and the sticker lists, which
 * DeSerialize rebuilds. The initialiser at the end connects the functions to the loader, the day
 * change, the task hub and the main screen.
 */
#include "game/garden/garden_manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/configs/config_rows.h"
#include "game/core/loader_base.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/decoration/decoration_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/extensions/game_random.h"
#include "game/liveops/task_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/tools/utils.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/message/message_ui.h"
#include "game/ui/ui_assets.h"

namespace Tolmek_HotFix {

std::vector<std::pair<int32_t, std::vector<const Configs::CLStickersItem*>>> GardenManager::stickerCfgs;

constinit engine::Hook<std::optional<std::string>()> GardenManager::curActivity{"ActivityManager.GetCurActivity(TypeC)",
                                                                                 &GardenManager::ActivityByDate};
// Until a tutorial is installed, the call does nothing and the callback it is given is dropped
// without being run.
constinit engine::Hook<void(std::function<void()>)> GardenManager::tryGuide{"GardenGuideManager.TryGuide",
                                                                             [](std::function<void()>) {}};

// Loading can put a new object behind this pointer, so a reference kept from before a DeSerialize
// must not be used after it.
GardenData& GardenManager::gardenData() { return *PlayerData::data().Live<GardenData>(); }

const std::vector<const Configs::CLStickersItem*>* GardenManager::StickersOf(int32_t type) {
    for (const auto& [t, rows] : stickerCfgs)
        if (t == type) return &rows;
    return nullptr;
}

void GardenManager::DeSerialize(const std::string& content) {
    auto& live = PlayerData::data().Live<GardenData>();
    // An empty text skips the parsing and leaves the live record as it is; the completing steps
    // below still run on it.
    if (!content.empty()) {
        try {
            live = GardenData::FromProto(ProtoBufExtension::PB_DeserializeFromString<GardenData::Message>(content));
        } catch (const std::exception& e) {
            engine::Debug::LogError("走格子||序列化报错啦||" + content);
            engine::Debug::LogException(e.what());
            // The text is handed over before a new record takes its place, because the next
            // Serialize overwrites PB_GardenData.
            PlayerData::KeepUnreadable("PB_GardenData", content, e.what());
            live = std::make_unique<GardenData>();
        }
    }
    GardenData& d = *live;
    // The nodes are registered first because RefreshData below already asks for an update of the
    // Garden key.
    InitRedDot();
    // Without the clear, a second load would list each sticker twice.
    stickerCfgs.clear();
    for (const auto& [id, row] : Configs::instance().CLStickers()) {
        // A linear search keeps the types in order of first appearance: rows of types 2, 1, 2 give
        // a list for 2 with two rows, then one for 1.
        auto at = std::find_if(stickerCfgs.begin(), stickerCfgs.end(), [&row = row](const auto& p) { return p.first == row.type; });
        if (at == stickerCfgs.end()) at = stickerCfgs.insert(stickerCfgs.end(), {row.type, {}});
        at->second.push_back(&row);
    }
    for (const auto& [type, rows] : stickerCfgs) {
        // Creates the page if the save has none for this type; a loaded page keeps its count and
        // its received flag.
        GardenData::StickerPage& page = d.stickerPages[type];
        page.type = type;
        page.maxCount = static_cast<int32_t>(rows.size());
    }
    for (const auto& [id, row] : Configs::instance().CLShop()) {
        auto at = std::find_if(d.shopData.begin(), d.shopData.end(), [&id = id](const auto& s) { return s.id == id; });
        if (at == d.shopData.end()) at = d.shopData.insert(d.shopData.end(), {id, 0});
        // Only a count of 0 is raised, so owning the decoration uses up one purchase and larger
        // counts stay as saved.
        if (at->buyCount == 0)
            if (DecorationItemData* dec = DecorationManager::GetDecorationItemData(row.itemID); dec && dec->isUnlock)
                at->buyCount = 1;
    }
    // Ids compare as text, so "10" comes before "2". Inserting and sorting move the entries, so
    // pointers to them, such as the shop screen's, don't outlive a load.
    std::sort(d.shopData.begin(), d.shopData.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    if (d.tasks.empty()) RefreshData();
    if (d.map.type.empty()) {
        d.GenerateMap();
    } else if (d.AtEnd()) {
        // Saved in the second between a round's end and its new map: the round is over.
        d.map.role = GardenData::kNoRole;
        d.track = {};
        d.GenerateMap();
    }
    // A roll is 1 to 6, so 0 means that none has been drawn yet.
    if (d.map.next == 0) d.RefreshNextDice();
}

void GardenManager::Serialize() {
    PlayerData::data().PB_GardenData = ProtoBufExtension::PB_SerializeToString(gardenData().ToProto());
}

void GardenManager::RefreshData() {
    GardenData& d = gardenData();
    d.freeRandomDice = d.dailyAdDice = d.dailyDiamondDice = 0;
    // A finished task whose reward was not received is dropped here with the others.
    d.tasks.clear();
    std::vector<const Configs::CLTaskItem*> rows;
    for (const auto& [id, row] : Configs::instance().CLTask()) rows.push_back(&row);
    if (rows.size() < GardenData::kTaskCount)
        engine::Debug::LogError("走格子||任务不足" + std::to_string(GardenData::kTaskCount) + "个");
    // Draws without repeats. With fewer rows than kTaskCount the loop ends when they run out and
    // the day has fewer tasks.
    for (int32_t i = 0; i < GardenData::kTaskCount && !rows.empty(); ++i) {
        // The result is used as an index, so the upper bound of Range has to be exclusive: five
        // rows need 0 to 4.
        size_t pick = static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(rows.size())));
        d.tasks.push_back({rows[pick]->missionID, rows[pick]->type, 0, false});
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Garden);
}

void GardenManager::UpdateTaskProgress(int32_t taskType, int32_t amount) {
    for (GardenData::Task& t : gardenData().tasks) {
        // Tasks of the same type each get the full amount, while a received task keeps its last
        // progress.
        if (t.isReceive || t.type != taskType) continue;
        t.progress += amount;
        if (t.isMeets()) RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::GardenTask);
    }
    PlayerData::Save();
}

// Does not check ownership: adding an owned sticker again would raise the page count a second
// time, so the caller has to pick one not owned yet.
void GardenManager::AddSticker(const Configs::CLStickersItem* row) {
    if (!row) return;
    GardenData& d = gardenData();
    d.stickers.push_back(row->id);
    GardenData::StickerPage& page = d.stickerPages[row->type];
    page.type = row->type;
    // Equality asks for the update once, at the sticker that completes the page: with maxCount 9,
    // at the step from 8 to 9.
    if (++page.count == page.maxCount) RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::GardenSticker);
}

const Configs::CLStickersItem* GardenManager::AddSticker() {
    std::vector<const Configs::CLStickersItem*> notOwned;
    for (const auto& [id, row] : Configs::instance().CLStickers())
        if (!gardenData().HasSticker(id)) notOwned.push_back(&row);
    // Leaves before the draw, which would have no valid index in an empty list.
    if (notOwned.empty()) return nullptr;
    const auto* row = notOwned[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(notOwned.size())))];
    AddSticker(row);
    return row;
}

void GardenManager::SetEventImage(const std::vector<std::string>& eventSplit, const Configs::CLEventsItem* eventCfg,
                                  engine::Image* image, LoaderBase& loader) {
    if (!eventCfg || !image) return;
    // The second part of the event text is an item id for coin and item events and a sticker id
    // for sticker events. If no row has that id, the image stays unchanged.
    const std::string arg = eventSplit.size() > 1 ? eventSplit[1] : std::string();
    if (eventCfg->type == static_cast<int32_t>(eGardenEvent::Coin) || eventCfg->type == static_cast<int32_t>(eGardenEvent::Item)) {
        if (const Configs::GameItemItem* item = Configs::Get_GameItem(arg))
            UIAssets::SetAtlasSprite(loader, image, item->atlas, item->iconSmall);
    } else if (eventCfg->type == static_cast<int32_t>(eGardenEvent::Sticker)) {
        if (const Configs::CLStickersItem* s = Configs::Get_CLStickers(arg)) UIAssets::SetAtlasSprite(loader, image, s->atlas, s->icon);
    } else {
        UIAssets::SetAtlasSprite(loader, image, eventCfg->atlas, eventCfg->icon);
    }
}

GardenManager::StageReward GardenManager::GetStageReward() {
    const Configs::GlobalItem* stages = Configs::Get_Global("G067");
    const Configs::GlobalItem* rewards = Configs::Get_Global("G068");
    StageReward out;
    if (!stages || stages->param1.empty()) return out;
    const int32_t taken = gardenData().recordStickerReward;
    // The thresholds must ascend, as the first one above the taken value wins. With stages 5, 10,
    // 15 and 5 taken, the result is 10 and the second reward.
    for (size_t i = 0; i < stages->param1.size(); ++i)
        if (taken < stages->param1[i]) {
            out.threshold = stages->param1[i];
            // Rewards are matched to stages by position; a stage beyond the end of the reward list
            // gets none.
            if (rewards && i < rewards->param2.size()) out.reward = rewards->param2[i];
            return out;
        }
    out.threshold = stages->param1.back();
    return out;
}

bool GardenManager::HasTaskToReceive() {
    for (const auto& t : gardenData().tasks)
        if (!t.isReceive && t.isMeets()) return true;
    return false;
}

bool GardenManager::HasStickerReward() {
    const GardenData& d = gardenData();
    // A stage counts when it lies above the last one taken and within the stickers owned: with 5
    // taken and 12 owned, stage 10 qualifies and 15 does not.
    if (const Configs::GlobalItem* stages = Configs::Get_Global("G067"))
        for (int32_t x : stages->param1)
            if (d.recordStickerReward < x && x <= static_cast<int32_t>(d.stickers.size())) return true;
    // A saved page whose type has left the table keeps maxCount 0; the first test stops it from
    // passing as complete.
    for (const auto& [type, page] : d.stickerPages)
        if (page.maxCount > 0 && page.count >= page.maxCount && !page.isReceive) return true;
    return false;
}

bool GardenManager::HasDice() {
    GameItemBase* dice = ItemManager::instance()->GetItemData("8001", false);
    // A missing dice item counts as 0, so the free dice alone can light the dot.
    return (dice ? dice->count.Get() : 0) + gardenData().FreeCount() > 0;
}

void GardenManager::InitRedDot() {
    auto node = [](eRedDotDefine key, eRedDotDefine parent, bool (*active)()) {
        return std::make_shared<RedDotTreeNode>(key, parent, [active](RedDotTreeNode& n) { n.redDotActive = active(); });
    };
    // Dice have no node of their own, so their condition sits in the Garden node, next to those of
    // its two children.
    RedDotManager::instance()->InitRedDotTree(
        {node(eRedDotDefine::Garden, eRedDotDefine::None, [] { return HasTaskToReceive() || HasStickerReward() || HasDice(); }),
         node(eRedDotDefine::GardenTask, eRedDotDefine::Garden, &HasTaskToReceive),
         node(eRedDotDefine::GardenSticker, eRedDotDefine::Garden, &HasStickerReward)});
}

std::optional<std::string> GardenManager::ActivityByDate() {
    const engine::DateTime now = SimulationTimer::RealNow();
    const int32_t level = PlayerData::data().sceneLevel();
    for (const auto& [id, row] : Configs::instance().Activity()) {
        if (row.type != 3 || row.level > level) continue;
        // Both ends of the window are included, and where windows overlap the first matching row
        // in table order wins.
        if (Utils::ConvertExcelTime(row.startTime) <= now && now <= Utils::ConvertExcelTime(row.endTime)) return id;
    }
    return std::nullopt;
}

const Configs::ActivityItem* GardenManager::CurrentActivity() {
    std::optional<std::string> id = curActivity();
    return id ? Configs::Get_Activity(*id) : nullptr;
}

// Steps compare as text. "0" and "1103" come before "1107" as intended, but "999" would come after
// it, so step numbers need four digits.
bool GardenManager::GuideFinished() { return gardenData().guideStep >= kGuideFinishedStep; }

void GardenManager::RecordGuide(const std::string& step) {
    gardenData().guideStep = step;
    PlayerData::Save();
}

std::string GardenManager::CoinItemId() {
    if (const Configs::GlobalItem* g = Configs::Get_Global("G061")) {
        std::vector<std::string> parts = SplitGardenText(g->const2);
        // The id is taken only from a text with at least two parts: "1009:5" gives "1009", while
        // "1009" alone falls through to the default.
        if (parts.size() > 1 && !parts.front().empty()) return parts.front();
    }
    return "1006";
}

void GardenManager::ResetForTests() { stickerCfgs.clear(); }

namespace {

// The chain stops at the first binding that returns false and leaves the later ones unbound.
// Install is followed by a comma and true, so its own result doesn't matter.
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("GardenManager.DeSerialize",
                  [](PlayerData&, const CloudPlayerData& doc, bool) { GardenManager::DeSerialize(doc.PB_GardenData); }) &&
    BindSerializeStep("PB_GardenData", [](CloudPlayerData&) { GardenManager::Serialize(); }) &&
    DaySpanManager::BindStep("RefreshGarden", [] { GardenManager::RefreshData(); }) &&
    (MessageUI::setEventImage.Install(&GardenManager::SetEventImage), true) &&
    // The main screen's garden entry follows the current garden activity.
    (MainUIHooks::gardenActivity.Install([] { return GardenManager::curActivity(); }), true) &&
    // Every progress report of the task hub reaches the garden's tasks too.
    (TaskHooks::gardenProgress.Install(&GardenManager::UpdateTaskProgress), true) &&
    engine::Resets::Join(engine::Resets::Floor::Game, &GardenManager::ResetForTests);

}  // namespace

}  // namespace Tolmek_HotFix
