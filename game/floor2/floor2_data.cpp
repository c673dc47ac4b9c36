/*
 * Keeps the second floor's saved record in memory and converts it to and from the text in the
 * save. DeSerialize parses the text, makes the result the live record and runs Init, which looks
 * up config rows for the stored ids and fills in what the record lacks. Elves, tree, codex and
 * orders then share that record through Current(), and several of their methods save after a
 * change; Serialize writes it out through ToProto. The record must be live before Init, since
 * nested Init calls reach it through Current(). Hooks and events tell code outside the record
 * about changes.
 */
#include "game/floor2/floor2_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/events/event_manager.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/extensions/game_random.h"
#include "game/managers/simulation_timer.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void()> Floor2Data::showBasketButton{"ButtonBasketAdapter.ShowButton", [] {}};
constinit engine::Hook<void()> Floor2Data::refreshBasketButton{"ButtonBasketAdapter.Refresh", [] {}};
constinit engine::Hook<void(int32_t)> Floor2Data::unlockOrderSlot{"ElfOrderManager.UnlockOrderSlot"};
constinit engine::Hook<void()> Floor2Data::refreshShopGoods{"ElfOrderManager.RefreshShopGoods"};
constinit engine::Hook<void(int32_t)> Floor2Data::refreshElfOrder{"ElfOrderManager.RefreshElfOrder"};
constinit engine::Hook<void(ElfFruitSlotData*)> Floor2Data::showHarvest{"ElfFriutHarvestUI.SetData"};
constinit engine::Hook<void()> Floor2Data::refreshElfHouseRed{"MainUI.RefreshElfHouseRed", [] {}};
constinit engine::Hook<void()> Floor2Data::growTree{"ElfTree.GrowUp", [] {}};
constinit engine::Hook<void()> Floor2Data::refreshTreeRed{"ElfTreeBrand.RefreshRedPoint", [] {}};
constinit engine::Hook<bool()> Floor2Data::guideAvailable{"Floor2GuideManager", [] { return false; }};
constinit engine::Hook<void()> Floor2Data::tryGuide{"Floor2GuideManager.TryGuide", [] {}};
constinit engine::Hook<bool()> Floor2Data::guideStarted{"Floor2GuideManager.isStart", [] { return false; }};

namespace {

int64_t Now() { return SimulationTimer::RealTimeStamp(); }

// A key counts only when the number fills it to the end: "12" gives 12, while "12a" stops after
// two characters and gives 0. stoi throws on text without a number or too large for int, which
// also gives 0.
int32_t KeyNumber(const std::string& key) {
    try {
        size_t used = 0;
        int v = std::stoi(key, &used);
        return used == key.size() ? v : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Every row of a weighted table except two keys, in table order.
template <typename Rows>
std::string DrawExcept(const Rows& rows, const std::string& current, const std::string& pending) {
    NorraModules::OrderedMap<std::string, int32_t> weights;
    int64_t total = 0;
    for (const auto& [key, row] : rows) {
        if (key == current || key == pending) continue;
        weights[key] = row.weight;
        total += std::max(0, row.weight);
    }
    // With no other row left, or no positive weight among them, the current key comes back and the
    // draw changes nothing. With rows A, B and C, current A and pending B, only C is in the draw.
    if (weights.size() == 0 || total <= 0) return current;
    return IEnumerableExtensions::mWeightRandom(weights, current);
}

}  // namespace

// ---- skill ----

int32_t ElfSkillData::CookSpeed(int32_t menuType) const {
    int32_t t = Type();
    // Menu types 0 to 5 pair with skill types 1 to 6, so menu type 2 matches skill type 3. The
    // range test matters at the edge: menu type 6 would otherwise match skill type 7, which is a
    // price skill.
    return t >= 1 && t <= 6 && t == menuType + 1 ? Num() : 0;
}
int32_t ElfSkillData::GetPrice(int32_t menuType) const {
    int32_t t = Type();
    return t >= 7 && t <= 12 && t == menuType + 7 ? Num() : 0;
}
int32_t ElfSkillData::EmployeeSpeedUp() const { return Type() == 13 ? Num() : 0; }
int32_t ElfSkillData::ConstomerSpeedUp() const { return Type() == 14 ? Num() : 0; }
int32_t ElfSkillData::ConstomerEatSpeedUp() const { return Type() == 15 ? Num() : 0; }

// Types other than 13 and 14 send nothing. The events are built without a value, so listeners have
// to fetch the speed themselves and a changed skill must be in place before this runs.
void ElfSkillData::Refresh() const {
    if (Type() == 14) EventManager::Dispatch(EventRefreshCustomerMoveSpeed());
    if (Type() == 13) EventManager::Dispatch(EventRefreshEmployeeMoveSpeed());
}

// ---- tree ----

void ElfTreeData::Init() {
    const auto& rows = Configs::instance().ElfTree();
    MaxLevel = kDefaultMaxLevel;
    // The last row wins, so the table must end with its highest level: keys 1 to 12 leave 12. An
    // empty table keeps kDefaultMaxLevel.
    for (const auto& [key, row] : rows) MaxLevel = KeyNumber(key);
    RefreshConfig();
}

void ElfTreeData::RefreshConfig() { cfg = Configs::Get_ElfTree(std::to_string(level.Get())); }

void ElfTreeData::LevelUp() {
    // At 10 of 10 the level stays 10, though the hooks and the save still run. The row is looked
    // up after the level changes, and the order slot hook receives the new level.
    level = std::min(level.Get() + 1, MaxLevel);
    RefreshConfig();
    Floor2Data::showBasketButton();
    Floor2Data::unlockOrderSlot(level.Get());
    Floor2Data::Current().Save();
}

// ---- elf ----

namespace {
// One step of the SplitMix64 generator. It advances x in place, so repeated calls on the same
// state give successive words of one sequence.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t& GuidCount() {
    static uint64_t n = 0;
    return n;
}
[[maybe_unused]] const bool kGuidCountReset = engine::Resets::Join(engine::Resets::Floor::Game, [] { GuidCount() = 0; });
}  // namespace

std::string Elf::NewGuid() {
    // From the run's seed, the real clock and a count of this run's ids, never from the shared source
    // the rolls use: a seeded run repeats its ids, and two starts of one player draw apart. An id
    // that an elf already has is drawn again.
    static const char* hex = "0123456789abcdef";
    for (;;) {
        // The count goes up on each attempt, so a retry after a clash mixes a different state even
        // if the clock has not moved.
        uint64_t state = uint64_t{engine::Random::Seed()} * 0xD1B54A32D192ED03ull ^ static_cast<uint64_t>(Now()) ^
                         (++GuidCount() << 40);
        const uint64_t bits[2] = {SplitMix(state), SplitMix(state)};
        std::string s;
        // Each digit takes four bits, lowest first: digit 18 reads bits[1] shifted right by 8. The
        // hyphens group the digits 8-4-4-4-12. Digit 16 keeps its low two bits under a fixed 8, so
        // 13 becomes 9 and the result is 8, 9, a or b.
        for (int i = 0; i < 32; ++i) {
            if (i == 8 || i == 12 || i == 16 || i == 20) s += '-';
            int v = static_cast<int>((bits[i / 16] >> ((i % 16) * 4)) & 15);
            if (i == 12) v = 4;            // version 4
            if (i == 16) v = 8 | (v & 3);  // the variant bits
            s += hex[v];
        }
        const auto& elves = Floor2Data::Current().elves;
        if (std::none_of(elves.begin(), elves.end(), [&s](const auto& e) { return e && e->elfGuid == s; })) return s;
    }
}

std::unique_ptr<Elf> Elf::Create(const std::string& rowKey) {
    Floor2Data& data = Floor2Data::Current();
    auto e = std::make_unique<Elf>();
    e->id = rowKey;
    e->elfGuid = NewGuid();
    e->birthTime = Now();
    const Configs::ElfItem* row = Configs::Get_Elf(rowKey);
    e->IsColorful = row && row->color;
    // An empty list means a first elf, which gets a fixed stone and skill and no strong or shiny
    // roll. The test reads the record's own list, so the new elf must not be added before this
    // point.
    if (data.elves.empty()) {
        e->StoneId = kFirstStone;
        e->SkillId = kFirstSkill;
    } else {
        int strong = row ? row->strong : 0, shiny = row ? row->shiny : 0;
        e->IsStrong = GameRandom::Range(0, 100) < strong;
        e->IsShiny = GameRandom::Range(0, 100) < shiny;
        e->StoneId = e->RandomStoneId();
        e->SkillId = e->RandomSkillId();
    }
    e->Init();
    data.AddUnlocked(rowKey);
    PlayerData::Save();
    return e;
}

// Links the config rows and draws a stone or skill for an elf that has none. Create runs it on new
// elves and Floor2Data::Init on loaded ones; FromProto alone leaves the row pointers null.
void Elf::Init() {
    cfg = Configs::Get_Elf(id);
    if (StoneId.empty()) StoneId = RandomStoneId();
    elfStoneCfg = Configs::Get_ElfStone(StoneId);
    if (SkillId.empty()) SkillId = RandomSkillId();
    elfSkillCfg = Configs::Get_ElfSkill(SkillId);
    elfSkillData.SetData(elfSkillCfg);
}

std::string Elf::RandomStoneId() const { return DrawExcept(Configs::instance().ElfStone(), StoneId, RebuildStoneId); }
std::string Elf::RandomSkillId() const { return DrawExcept(Configs::instance().ElfSkill(), SkillId, RebuildSkillId); }

// Only makes an offer: the elf keeps its present stone until ApplyRebuildStone. The draw leaves
// out both that stone and the previous offer, so rolling again does not simply repeat them while
// other weighted rows exist.
void Elf::RandomStone() {
    RebuildStoneId = RandomStoneId();
    Floor2Data::Current().Save();
}
void Elf::ApplyRebuildStone() {
    StoneId = RebuildStoneId;
    RebuildStoneId.clear();
    elfStoneCfg = Configs::Get_ElfStone(StoneId);
}
void Elf::ClearRebuildStone() {
    RebuildStoneId.clear();
    Floor2Data::Current().Save();
}
void Elf::RandomSkill() {
    RebuildSkillId = RandomSkillId();
    Floor2Data::Current().Save();
}
void Elf::ApplyRebuildSkill() {
    // Copied before SetData replaces the row, since walkers under the old skill need telling too.
    // From type 13 to 14, the copy sends the employee event and the new skill the customer event;
    // from 13 to 2, only the copy sends one. Both run after the swap, so listeners read the new
    // values.
    ElfSkillData before = elfSkillData;
    SkillId = RebuildSkillId;
    RebuildSkillId.clear();
    elfSkillCfg = Configs::Get_ElfSkill(SkillId);
    elfSkillData.SetData(elfSkillCfg);
    // A house elf's walking bonus that went or came changes the walkers now, not at the next notice.
    if (isKanJia) {
        before.Refresh();
        elfSkillData.Refresh();
    }
    Floor2Data::Current().Save();
}
void Elf::ClearRebuildSkill() {
    RebuildSkillId.clear();
    Floor2Data::Current().Save();
}

bool Elf::HasUnread() {
    for (const auto& e : Floor2Data::Current().elves)
        if (e && !e->HasRead) return true;
    return false;
}

void Elf::Read() {
    if (HasRead) return;
    HasRead = true;
    Floor2Data::refreshElfHouseRed();
}

// Stores ids, flags and the birth time. Config pointers, the house slot link, isKanJia and the
// controller are left out and have to be set again after loading.
pb::Elf Elf::ToProto() const {
    pb::Elf m;
    m.set_id(id);
    m.set_elfguid(elfGuid);
    m.set_iscolorful(IsColorful);
    m.set_isstrong(IsStrong);
    m.set_isshiny(IsShiny);
    m.set_stoneid(StoneId);
    m.set_skillid(SkillId);
    m.set_birthtime(birthTime);
    m.set_rebuildstoneid(RebuildStoneId);
    m.set_rebuildskillid(RebuildSkillId);
    m.set_hasread(HasRead);
    return m;
}

std::unique_ptr<Elf> Elf::FromProto(const pb::Elf& m) {
    auto e = std::make_unique<Elf>();
    e->id = m.id();
    e->elfGuid = m.elfguid();
    e->IsColorful = m.iscolorful();
    e->IsStrong = m.isstrong();
    e->IsShiny = m.isshiny();
    e->StoneId = m.stoneid();
    e->SkillId = m.skillid();
    e->birthTime = m.birthtime();
    e->RebuildStoneId = m.rebuildstoneid();
    e->RebuildSkillId = m.rebuildskillid();
    e->HasRead = m.hasread();
    return e;
}

// ---- codex ----

void ElfTuJianData::Init() { cfg = Configs::Get_ElfCodex(speciesId); }

// Counts the elf rows that share this entry's type and how many of their keys are in
// unlockedElves: three rows with two unlocked is not enough. Parting with an elf does not undo
// progress, as GoodBye leaves that list alone.
bool ElfTuJianData::Fullfilled() const {
    if (!cfg) return false;
    const auto& unlocked = Floor2Data::Current().unlockedElves;
    size_t rows = 0, owned = 0;
    for (const auto& [key, row] : Configs::instance().Elf()) {
        if (row.type != cfg->type) continue;
        ++rows;
        owned += std::find(unlocked.begin(), unlocked.end(), key) != unlocked.end();
    }
    return owned >= rows;
}

// ---- orders ----

const Configs::ElfOrderItem* ElfOrderItemData::cfg() const { return Configs::Get_ElfOrder(orderID); }

void ElfOrderData::Init() {
    auto global = [](const char* key) {
        const Configs::GlobalItem* g = Configs::Get_Global(key);
        return g ? g->const1 : 0;
    };
    adTime = global("G036");
    refreshTime = global("G039");
    engine::DateTime now = SimulationTimer::RealNow();
    // The next midnight: at 15:30 today this gives 00:00 tomorrow. The goods time instead runs a
    // configured number of seconds from now, so 3600 would end it an hour later.
    ganLuFinishTime = Utils::ConverDateTimeToTimeStamp(now.Date().AddDays(1));
    goodsFinishTime = Utils::ConverDateTimeToTimeStamp(now.AddSeconds(global("G038")));
    elfOrderItemDatas.clear();
    for (const auto& [key, row] : Configs::instance().ElfOrder()) {
        ElfOrderItemData d;
        d.orderID = row.id;
        d.time = row.times;
        elfOrderItemDatas.push_back(std::move(d));
    }
    elfOrderSlot.clear();
    for (int32_t i = 0; i < 3; ++i) {
        ElfOrderSlotData s;
        s.index = i;
        s.isUnlock = i == 0;
        elfOrderSlot.push_back(std::move(s));
    }
    ganLuDatas.clear();
    for (const auto& [key, row] : Configs::instance().ElfShopManna()) ganLuDatas.push_back({row.id, row.times});
    // The hooks run once the lists above are filled, and the save comes last so that it includes
    // whatever they change in the record.
    Floor2Data::refreshShopGoods();
    Floor2Data::refreshElfOrder(0);
    Floor2Data::Current().Save();
}

// ---- the record ----

Floor2Data& Floor2Data::Current() { return *PlayerData::data().Live<Floor2Data>(); }

void Floor2Data::DeSerialize(const std::string& text) {
    auto& live = PlayerData::data().Live<Floor2Data>();
    // Parsing happens aside, so a failure part way leaves no half-read record in place. Empty text
    // and the word null skip it and start a new record without an error.
    std::unique_ptr<Floor2Data> adopted;
    if (!text.empty() && text != "null") {
        try {
            adopted = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(text));
        } catch (const std::exception& e) {
            // The text is kept aside, so the elves of an unreadable save can still be recovered.
            PlayerData::KeepUnreadable("PB_Floor2Data", text, e.what());
            engine::Debug::LogError("SetFloor2Data 反序列化错误");
        }
    }
    live = adopted ? std::move(adopted) : std::make_unique<Floor2Data>();
    // The record is already live here, which Init depends on: ElfOrderData::Init, for one, saves
    // through Current(). If Init throws, the error is logged and the record stays in place.
    try {
        live->Init();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("SetFloor2Data=222Error=") + e.what());
    }
}

std::string Floor2Data::Serialize() { return ProtoBufExtension::PB_SerializeToString(Current().ToProto()); }

void Floor2Data::Init() {
    ProtoDataBase::Init();
    elfTree.Init();
    // Elves come before the house, whose slots link to them. Residents are marked further down,
    // after the house is done, because a freshly loaded slot holds a guid and a null elf pointer.
    for (auto& e : elves) e->Init();
    elfHouse.Init();
    if (elfFruitSlotDatas.empty()) {
        for (int32_t i = 1; i <= kFruitSlots; ++i) {
            auto s = std::make_unique<ElfFruitSlotData>();
            s->index = i;
            elfFruitSlotDatas.push_back(std::move(s));
        }
        Save();
    }
    for (auto& s : elfFruitSlotDatas) s->Init();
    // An empty order list is the sign of a record not yet filled. Once it has entries, later loads
    // keep the saved orders and times.
    if (elfOrderData.elfOrderItemDatas.empty()) elfOrderData.Init();
    // Adds an entry for each codex row the record lacks and leaves the others alone, so rows new
    // to the table reach older saves without resetting hasFetched.
    for (const auto& [key, row] : Configs::instance().ElfCodex()) {
        bool has = std::any_of(elvesTuJian.begin(), elvesTuJian.end(), [&key = key](const ElfTuJianData& t) { return t.speciesId == key; });
        if (!has) elvesTuJian.push_back({key, false, nullptr});
    }
    for (auto& t : elvesTuJian) t.Init();
    for (auto& slot : elfHouse.elfHouseSlots)
        if (slot->elf) slot->elf->isKanJia = true;
    inited_ = true;
}

// A kind already listed is ignored, so Create and TryDispatchDefault can both report the first elf
// and leave one entry.
void Floor2Data::AddUnlocked(const std::string& rowKey) {
    if (std::find(unlockedElves.begin(), unlockedElves.end(), rowKey) == unlockedElves.end()) unlockedElves.push_back(rowKey);
}

Elf* Floor2Data::FindElf(const std::string& guid) const {
    for (const auto& e : elves)
        if (e && e->elfGuid == guid) return e.get();
    return nullptr;
}

void Floor2Data::TryDispatchDefault() {
    if (!elves.empty()) return;
    // Create runs while the list is still empty, which is what gives this elf the first stone and
    // skill. The list must own the elf before LiveIn, which is handed a raw pointer to it.
    elves.push_back(Elf::Create(Elf::kFirstElf));
    AddUnlocked(Elf::kFirstElf);
    if (!elfHouse.elfHouseSlots.empty()) elfHouse.elfHouseSlots.front()->LiveIn(elves.back().get());
}

bool Floor2Data::HasCanFetchTuJian() const {
    return std::any_of(elvesTuJian.begin(), elvesTuJian.end(), [](const ElfTuJianData& t) { return !t.hasFetched && t.Fullfilled(); });
}

void Floor2Data::LevelUp() {
    // This hook runs while the old level still stands; the event goes out after the level, its row
    // and the save are done.
    growTree();
    elfTree.LevelUp();
    EventManager::Dispatch(EventElfTreeLevelUp());
}

void Floor2Data::GoodBye(Elf* e) {
    auto it = std::find_if(elves.begin(), elves.end(), [e](const std::unique_ptr<Elf>& p) { return p.get() == e; });
    if (it == elves.end()) return;
    // Moved out of the list so that the elf outlives the erase and the event, then dies when the
    // function returns; listeners must not keep the pointer. The save follows the erase, so the
    // elf is no longer in it.
    std::unique_ptr<Elf> leaving = std::move(*it);
    elves.erase(it);
    Save();
    EventManager::Dispatch(EventElfGoodBye(leaving.get()));
}

// A field written here needs its twin in FromProto, or it is lost on the next load. House slots
// store the resident's guid, since a pointer means nothing in another session.
Floor2Data::Message Floor2Data::ToProto() const {
    Message m;
    WriteProtected(elfTree.level, m.mutable_elftree()->mutable_level());
    for (const auto& e : elves) *m.add_elves() = e->ToProto();
    for (const auto& s : elfHouse.elfHouseSlots) {
        auto* p = m.mutable_elfhouse()->add_elfhouseslots();
        p->set_index(s->index);
        p->set_elfguid(s->elfGuid);
        p->set_startat(s->startAt);
        p->set_willfinishat(s->willFinishAt);
        p->set_adtime(s->adTime);
        p->set_speeduptime(s->speedUpTime);
    }
    for (const auto& t : elvesTuJian) {
        auto* p = m.add_elvestujian();
        p->set_speciesid(t.speciesId);
        p->set_hasfetched(t.hasFetched);
    }
    for (const auto& s : elfFruitSlotDatas) {
        auto* p = m.add_elffruitslotdatas();
        p->set_index(s->index);
        p->set_elfid(s->elfId);
        p->set_willripeat(s->willRipeAt);
        p->set_startat(s->startAt);
        p->set_adtime(s->adTime);
        p->set_speeduptime(s->speedUpTime);
    }
    const ElfOrderData& o = elfOrderData;
    auto* op = m.mutable_elforderdata();
    WriteProtected(o.adTime, op->mutable_adtime());
    for (const auto& i : o.elfOrderItemDatas) {
        auto* p = op->add_elforderitemdatas();
        p->set_orderid(i.orderID);
        WriteProtected(i.time, p->mutable_time());
    }
    for (const auto& s : o.elfOrderSlot) {
        auto* p = op->add_elforderslot();
        p->set_index(s.index);
        WriteProtected(s.finishTime, p->mutable_finishtime());
        p->set_isunlock(s.isUnlock);
        p->set_orderid(s.orderId);
    }
    WriteProtected(o.mainShopBuyTime, op->mutable_mainshopbuytime());
    for (const auto& g : o.ganLuDatas) {
        auto* p = op->add_ganludatas();
        p->set_id(g.id);
        p->set_buytime(g.buyTime);
    }
    for (const auto& g : o.goodsDatas) {
        auto* p = op->add_goodsdatas();
        p->set_id(g.id);
        p->set_buytime(g.buyTime);
    }
    WriteProtected(o.refreshTime, op->mutable_refreshtime());
    WriteProtected(o.ganLuFinishTime, op->mutable_ganlufinishtime());
    WriteProtected(o.goodsFinishTime, op->mutable_goodsfinishtime());
    for (const auto& u : unlockedElves) m.add_unlockedelves(u);
    m.set_guidestep(guideStep);
    for (const auto& s : stonesInBasket) m.add_stonesinbasket(s);
    return m;
}

std::unique_ptr<Floor2Data> Floor2Data::FromProto(const Message& m) {
    auto d = std::make_unique<Floor2Data>();
    // Protobuf returns a default instance for an absent submessage, so m.elftree() can be read
    // even when missing. The presence test then selects level 1 instead of protobuf's 0.
    ReadProtected(d->elfTree.level, m.has_elftree() && m.elftree().has_level(), m.elftree().level(), 1);
    for (const auto& e : m.elves()) d->elves.push_back(Elf::FromProto(e));
    for (const auto& p : m.elfhouse().elfhouseslots()) {
        auto s = std::make_unique<ElfHouseSlotData>();
        // Protobuf reads an unset integer as 0, while these slots count from 1, so 0 becomes 1
        // here and for the fruit slots below.
        s->index = p.index() == 0 ? 1 : p.index();
        s->elfGuid = p.elfguid();
        s->startAt = p.startat();
        s->willFinishAt = p.willfinishat();
        s->adTime = p.adtime();
        s->speedUpTime = p.speeduptime();
        d->elfHouse.elfHouseSlots.push_back(std::move(s));
    }
    for (const auto& p : m.elvestujian()) d->elvesTuJian.push_back({p.speciesid(), p.hasfetched(), nullptr});
    for (const auto& p : m.elffruitslotdatas()) {
        auto s = std::make_unique<ElfFruitSlotData>();
        s->index = p.index() == 0 ? 1 : p.index();
        s->elfId = p.elfid();
        s->willRipeAt = p.willripeat();
        s->startAt = p.startat();
        s->adTime = p.adtime();
        s->speedUpTime = p.speeduptime();
        d->elfFruitSlotDatas.push_back(std::move(s));
    }
    const auto& op = m.elforderdata();
    ElfOrderData& o = d->elfOrderData;
    ReadProtected(o.adTime, op.has_adtime(), op.adtime(), 0);
    for (const auto& p : op.elforderitemdatas()) {
        ElfOrderItemData i;
        i.orderID = p.orderid();
        ReadProtected(i.time, p.has_time(), p.time(), 0);
        o.elfOrderItemDatas.push_back(std::move(i));
    }
    for (const auto& p : op.elforderslot()) {
        ElfOrderSlotData s;
        s.index = p.index();
        ReadProtected(s.finishTime, p.has_finishtime(), p.finishtime(), 0.0);
        s.isUnlock = p.isunlock();
        s.orderId = p.orderid();
        o.elfOrderSlot.push_back(std::move(s));
    }
    ReadProtected(o.mainShopBuyTime, op.has_mainshopbuytime(), op.mainshopbuytime(), 0);
    for (const auto& p : op.ganludatas()) o.ganLuDatas.push_back({p.id(), p.buytime()});
    for (const auto& p : op.goodsdatas()) o.goodsDatas.push_back({p.id(), p.buytime()});
    ReadProtected(o.refreshTime, op.has_refreshtime(), op.refreshtime(), 0);
    ReadProtected(o.ganLuFinishTime, op.has_ganlufinishtime(), op.ganlufinishtime(), 0.0);
    ReadProtected(o.goodsFinishTime, op.has_goodsfinishtime(), op.goodsfinishtime(), 0.0);
    for (const auto& u : m.unlockedelves()) d->unlockedElves.push_back(u);
    // An empty step becomes "0", the value a new record starts with, which sorts before the
    // tutorial step that the trip upstairs compares it with.
    d->guideStep = m.guidestep().empty() ? "0" : m.guidestep();
    for (const auto& s : m.stonesinbasket()) d->stonesInBasket.push_back(s);
    return d;
}

}  // namespace Tolmek_HotFix
