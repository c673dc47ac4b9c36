/*
 * Builds a new garden board, tests whether a task's goal is met, and turns the whole garden state
 * into a protobuf message and back. GenerateMap does most of the work: it picks an open layout,
 * deals and shuffles the cell colours, rolls the next dice, and scatters events by weight. Events
 * are stored as "id:argument" text, the colon form that SplitGardenText takes apart. HasSticker
 * links the saved sticker list to generation, so sticker events offer only ids not yet owned.
 * ToProto and FromProto mirror each other field by field and must be changed together.
 */
#include "game/garden/garden_data.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "game/configs/config_rows.h"
#include "game/extensions/game_random.h"

namespace Tolmek_HotFix {

namespace {

// std::stol stops at the first non-digit, so "5:2" gives 5; text with no leading number throws and
// gives the fallback.
int32_t ToInt(const std::string& s, int32_t fallback = 0) {
    try {
        return static_cast<int32_t>(std::stol(s));
    } catch (...) {
        return fallback;
    }
}

}  // namespace

// Empty parts are kept: "7:" gives {"7", ""} and "" gives {""}. The result therefore has at least
// one element, which isMeets relies on when it calls front().
std::vector<std::string> SplitGardenText(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(':', start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

const Configs::CLTaskItem* GardenData::Task::cfg() const { return Configs::Get_CLTask(taskID); }

// Types 1 and 2 are met by any progress above zero, whatever the row's num says. The other types
// compare with num, and a num that can't be parsed counts as 1, since a target of 0 would be met
// before any progress.
bool GardenData::Task::isMeets() const {
    const Configs::CLTaskItem* row = cfg();
    if (!row) return false;  // a task whose row is gone cannot be completed
    if (type == 1 || type == 2) return progress > 0;
    if (type == 27) return progress >= ToInt(SplitGardenText(row->num).front(), 1);
    return progress >= ToInt(row->num, 1);
}

const Configs::CLShopItem* GardenData::ShopItem::gardenCfg() const { return Configs::Get_CLShop(id); }

bool GardenData::HasSticker(const std::string& id) const {
    return std::find(stickers.begin(), stickers.end(), id) != stickers.end();
}

// Range leaves out its upper bound, so the roll is 1 to 6, then capped at the distance to
// Length(). With Length() 35 and index 33, a roll of 5 becomes 2. It reads map.index, so set that
// first.
void GardenData::RefreshNextDice() {
    map.next = std::min(GameRandom::Range(1, 7), Length() - map.index);
}

// Breaks up runs that reach kMaxRun by swapping cells, so the number of cells of each colour stays
// the same. A swap can create a run elsewhere, hence the repeated passes. The limit of five is
// needed because a board of a single colour would never settle; a run may therefore survive.
void GardenData::AvoidFourConsecutive(std::vector<int32_t>& colors) {
    const int32_t n = static_cast<int32_t>(colors.size());
    if (n <= 1) return;
    for (int pass = 0; pass < 5; ++pass) {
        bool changed = false;
        int32_t c = colors[0], run = 1;
        for (int32_t p = 1; p < n; ++p) {
            if (colors[p] != c) {
                c = colors[p];
                run = 1;
                continue;
            }
            if (++run < kMaxRun) continue;
            changed = true;
            int32_t q = -1;
            for (int32_t k = p + 1; k < n && q < 0; ++k)
                if (colors[k] != c) q = k;
            for (int32_t k = n - p; k < n && q < 0; ++k)
                if ((k < p - 3 || k > p) && k >= 0 && colors[k] != c) q = k;
            // The swap puts another colour just before p, while p keeps colour c, so counting
            // restarts with p as a run of one.
            if (q >= 0) std::swap(colors[p - 1], colors[q]);
            run = 1;
        }
        if (!changed) break;
    }
}

void GardenData::GenerateMap() {
    map.index = 0;
    // The layout: one of the open ones.
    std::vector<std::pair<std::string, const std::vector<Configs::CLMapItem>*>> open;
    for (const auto& [key, rows] : Configs::instance().CLMap())
        if (!rows.empty() && rows.front().isOpen) open.push_back({key, &rows});
    // Only map.index has been reset at this point; the previous type, colours and events stay in
    // place.
    if (open.empty()) {
        engine::Debug::LogError("走格子||没有开放的地图");
        return;
    }
    const auto& [layoutKey, layout] = open[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(open.size())))];
    map.type = layoutKey;
    // Colours: evenly dealt, then shuffled by a random key per cell (stable).
    const int32_t n = static_cast<int32_t>(layout->size());
    // Dealing i % kColors before the shuffle keeps the colour counts within one of each other,
    // which independent random colours would not.
    std::vector<std::pair<float, int32_t>> keyed;
    for (int32_t i = 0; i < n; ++i) keyed.push_back({GameRandom::Range(0.0f, 1.0f), i % kColors});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    map.colors.clear();
    for (const auto& k : keyed) map.colors.push_back(k.second);
    map.events.clear();
    map.effect = {};
    RefreshNextDice();
    AvoidFourConsecutive(map.colors);

    // The candidates, in table order, with the placements each may still have.
    struct Candidate {
        const Configs::CLEventsItem* row;
        int32_t count;
    };
    std::vector<Candidate> candidates;
    std::vector<std::string> stickerPool;
    for (const auto& [key, row] : Configs::instance().CLEvents()) {
        if (row.type != static_cast<int32_t>(eGardenEvent::Sticker)) {
            candidates.push_back({&row, row.maxEventNum});
            continue;
        }
        std::vector<std::string> notOwned;
        for (const auto& [id, sticker] : Configs::instance().CLStickers())
            if (!HasSticker(id)) notOwned.push_back(id);
        // A sticker row can't be placed more often than there are unowned stickers, and with none
        // left it drops out. Picks are erased from notOwned as they are drawn, so one row never
        // offers the same sticker twice.
        int32_t count = std::min(row.maxEventNum, static_cast<int32_t>(notOwned.size()));
        if (count <= 0) continue;
        stickerPool.clear();
        for (int32_t k = 0; k < count; ++k) {
            size_t pick = static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(notOwned.size())));
            stickerPool.push_back(notOwned[pick]);
            notOwned.erase(notOwned.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        candidates.push_back({&row, count});
    }
    const Configs::GlobalItem* g060 = Configs::Get_Global("G060");
    // Without a G060 row nothing is wanted, and the board is left with colours but no events.
    int32_t wanted = g060 ? g060->const1 : 0;
    // Every placement needs a free cell among 1 to 34; more would never find one.
    const int32_t cells = std::max(0, std::min(kLastEventCell, n - 2) - kFirstEventCell + 1);
    if (wanted > cells) {
        engine::Debug::LogError("走格子||G060超过可放事件的格子数: " + std::to_string(wanted));
        wanted = cells;
    }
    int32_t sum = 0;
    for (const auto& c : candidates) sum += c.count;
    const int32_t placements = std::min(wanted, sum);
    if (placements < 1) return;
    // The sum starts at 1 because Range leaves out its upper bound, so h can reach the full weight
    // sum. With weights 3 and 2 the total is 6: h of 0 to 3 picks the first row, 4 or 5 the
    // second. Recompute it after each removal, or h could exceed the remaining weights and pick
    // nothing.
    auto totalOf = [&] {
        int32_t t = 1;
        for (const auto& c : candidates) t += c.row->weight;
        return t;
    };
    int32_t total = totalOf();
    const int32_t lastCell = std::min(kLastEventCell, n - 2);
    for (int32_t placed = 0; placed < placements && !candidates.empty(); ++placed) {
        int32_t cell = 0;
        // The value candidates.size() means nothing chosen yet; the loop then draws again, with a
        // new cell.
        size_t chosen = candidates.size();
        while (chosen == candidates.size()) {
            // Redraws until the cell is free. This ends because placements is capped at the number
            // of event cells and each placement fills one.
            do cell = GameRandom::Range(kFirstEventCell, lastCell + 1);
            while (map.events.count(cell));
            int32_t h = GameRandom::Range(0, total);
            for (size_t i = 0; i < candidates.size(); ++i) {
                h -= candidates[i].row->weight;
                if (h <= 0) {
                    chosen = i;
                    break;
                }
            }
        }
        Candidate& c = candidates[chosen];
        std::string argument;
        if (c.row->type == static_cast<int32_t>(eGardenEvent::Sticker)) {
            if (stickerPool.empty()) {  // several sticker rows drew from one pool: nothing left to give
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
                total = totalOf();
                // Offsets the loop's increment, so dropping an exhausted row doesn't use up a
                // placement. The loop still ends, since candidates shrinks each time.
                --placed;
                continue;
            }
            argument = stickerPool.front();
            stickerPool.erase(stickerPool.begin());
        } else if (!c.row->num.empty()) {
            argument = c.row->num[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(c.row->num.size())))];
        }
        // Written before the erase below, because c refers into candidates. An event without an
        // argument is stored as "id:", which still splits into two parts.
        map.events[cell] = c.row->id + ":" + argument;
        // The row's last allowed placement removes it, so its weight no longer takes part in later
        // draws.
        if (c.count > 1) {
            --c.count;
        } else {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
            total = totalOf();
        }
    }
}

GardenData::Message GardenData::ToProto() const {
    Message m;
    auto* pm = m.mutable_map();
    pm->set_role(map.role);
    pm->set_index(map.index);
    pm->set_type(map.type);
    for (int32_t c : map.colors) pm->add_colors(c);
    for (const auto& [cell, text] : map.events) (*pm->mutable_events())[cell] = text;
    pm->mutable_effect()->set_type(map.effect.type);
    pm->mutable_effect()->set_num(map.effect.num);
    pm->mutable_effect()->set_times(map.effect.times);
    pm->set_next(map.next);
    for (const Task& t : tasks) {
        auto* e = m.add_tasks();
        e->set_taskid(t.taskID);
        e->set_type(t.type);
        e->set_progress(t.progress);
        e->set_isreceive(t.isReceive);
    }
    for (const auto& s : stickers) m.add_stickers(s);
    for (const auto& [type, page] : stickerPages) {
        auto& e = (*m.mutable_stickerpages())[type];
        e.set_type(page.type);
        e.set_isreceive(page.isReceive);
        e.set_count(page.count);
    }
    m.set_recordstickerreward(recordStickerReward);
    for (const ShopItem& s : shopData) {
        auto* e = m.add_shopdata();
        e->set_id(s.id);
        e->set_buycount(s.buyCount);
    }
    m.set_freerandomdice(freeRandomDice);
    m.set_dailyaddice(dailyAdDice);
    m.set_dailydiamonddice(dailyDiamondDice);
    m.set_guidestep(guideStep);
    m.set_hasguide(hasGuide);
    auto* t = m.mutable_track();
    t->set_roundevent(track.roundEvent);
    t->set_roundcoin(track.roundCoin);
    t->set_roundsticker(track.roundSticker);
    t->set_rounddice(track.roundDice);
    return m;
}

// Fields absent from the message read as protobuf defaults, so an empty message still yields an
// object.
std::unique_ptr<GardenData> GardenData::FromProto(const Message& m) {
    auto d = std::make_unique<GardenData>();
    const auto& pm = m.map();
    // Role is tested for presence because an unset one would read as its default instead of
    // kNoRole.
    d->map.role = pm.has_role() ? pm.role() : kNoRole;
    d->map.index = pm.index();
    d->map.type = pm.type();
    d->map.colors.assign(pm.colors().begin(), pm.colors().end());
    for (const auto& [cell, text] : pm.events()) d->map.events[cell] = text;
    d->map.effect = {pm.effect().type(), pm.effect().num(), pm.effect().times()};
    d->map.next = pm.next();
    // The braces fill fields by position, so this order must follow the struct's declaration; the
    // same holds for the effect, pages, shop and track.
    for (const auto& e : m.tasks()) d->tasks.push_back({e.taskid(), e.type(), e.progress(), e.isreceive()});
    d->stickers.assign(m.stickers().begin(), m.stickers().end());
    // ToProto doesn't write the page's fourth value, so it starts at 0 after each load.
    for (const auto& [type, e] : m.stickerpages()) d->stickerPages[type] = {e.type(), e.isreceive(), e.count(), 0};
    d->recordStickerReward = m.recordstickerreward();
    for (const auto& e : m.shopdata()) d->shopData.push_back({e.id(), e.buycount()});
    d->freeRandomDice = m.freerandomdice();
    d->dailyAdDice = m.dailyaddice();
    d->dailyDiamondDice = m.dailydiamonddice();
    // An empty step leaves the value a new GardenData starts with.
    if (!m.guidestep().empty()) d->guideStep = m.guidestep();
    d->hasGuide = m.hasguide();
    d->track = {m.track().roundevent(), m.track().roundcoin(), m.track().roundsticker(), m.track().rounddice()};
    return d;
}

}  // namespace Tolmek_HotFix
