/*
 * Converts the shop's save record to protobuf text and back, and answers the time questions of
 * gift packs and subscriptions. DeSerialize is the way in: it replaces the live record held by
 * PlayerData, has ShopManager fill a new one when the text is empty or unreadable, and then lets
 * CheckNewGift bring the record into line with the tables. Serialize is the way out, through
 * ToText. ToText and FromText mirror each other field by field, so a field added to one needs its
 * line in the other or its value is lost on reload.
 */
#include "game/shop/shop_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/shop_data.pb.h"
#include "game/shop/shop_manager.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace {
// A double, so that day counts are multiplied in floating point; one day is 86,400,000 ms.
constexpr double kMsPerDay = 24.0 * 3600 * 1000;
// Goes through the same converter as the stored stamps, so the two can be compared directly.
double NowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }
}  // namespace

// The finish stamp itself is already outside the window. A pack whose two limits are still 0 is
// not valid, because now < 0 fails.
bool ShopGiftPackData::isValid() const {
    double now = NowStamp();
    return limitStartTime.Get() <= now && now < limitFinishTime.Get();
}

// ---- subscriptions ----

SubscriptionData& SubscriptionManager::Get(const std::string& key) {
    // The reference returned points into the vector, so use it before another Get adds a key or
    // Remove erases one; either can move the entries.
    for (auto& s : subscriptions)
        if (s.key == key) return s;
    subscriptions.push_back({key, 0});
    return subscriptions.back();
}

// Time is added to what is left: with 2 days remaining, 30 more end 32 days from now, while an
// entry that ended long ago counts from now. A permanent entry (-1) fails the > -1 test, so buying
// days never shortens it.
void SubscriptionManager::AddDayTime(const std::string& key, int day) {
    SubscriptionData& s = Get(key);
    if (day == -1) {
        s.time = -1;
    } else if (s.time.Get() > -1) {
        s.time = std::max(NowStamp(), s.time.Get()) + day * kMsPerDay;
    }
    PlayerData::data().Save();
}

bool SubscriptionManager::IsValid(const std::string& key) {
    double t = Get(key).time;
    // Tested first, because -1 read as a stamp would lie far in the past and count as ended.
    if (t <= -1) return true;
    return t > static_cast<double>(SimulationTimer::RealTimeStamp());
}

// Permanent and ended entries both give 0 here, so a caller that must tell them apart has to ask
// IsValid.
int64_t SubscriptionManager::GetRemainingTime(const std::string& key) {
    double t = Get(key).time;
    if (t <= -1) return 0;
    double left = t - NowStamp();
    return left > 0 ? static_cast<int64_t>(left) : 0;
}

// Rounds down to whole days: 36 hours left gives 1, and anything under 24 hours gives 0 although
// the subscription still runs.
int SubscriptionManager::GetRemainingDay(const std::string& key) {
    return static_cast<int>(std::floor(static_cast<double>(GetRemainingTime(key)) / kMsPerDay));
}

// Changes the list in memory only; unlike AddDayTime it does not save.
void SubscriptionManager::Remove(const std::string& key) {
    std::erase_if(subscriptions, [&key](const SubscriptionData& s) { return s.key == key; });
}

// ---- the record ----

std::string ShopData::ToText() const {
    pb::ShopData m;
    WriteProtected(stampRefreshTime, m.mutable_stamprefreshtime());
    WriteProtected(propRefreshTime, m.mutable_proprefreshtime());
    WriteProtected(propRefreshCount, m.mutable_proprefreshcount());
    WriteProtected(stampCount, m.mutable_stampcount());
    m.set_isreceive(isReceive);
    for (const auto& p : shopPropDatas) {
        auto* e = m.add_shoppropdatas();
        e->set_id(p.id);
        e->set_issellout(p.isSellOut);
    }
    for (const auto& d : shopDiamondDatas) {
        auto* e = m.add_shopdiamonddatas();
        e->set_id(d.id);
        e->set_isdouble(d.isDouble);
    }
    WriteProtected(monthlyCardTime, m.mutable_monthlycardtime());
    WriteProtected(freeDiamondCount, m.mutable_freediamondcount());
    WriteProtected(freeMoneyCount, m.mutable_freemoneycount());
    for (const auto& g : shopGiftPackDatas) {
        auto* e = m.add_shopgiftpackdatas();
        e->set_id(g.id);
        WriteProtected(g.buyCount, e->mutable_buycount());
        WriteProtected(g.limitFinishTime, e->mutable_limitfinishtime());
        WriteProtected(g.limitStartTime, e->mutable_limitstarttime());
        e->set_isshow(g.isShow);
        WriteProtected(g.dailyFinshTime, e->mutable_dailyfinshtime());
        WriteProtected(g.weekFinishTime, e->mutable_weekfinishtime());
        WriteProtected(g.isPopUp, e->mutable_ispopup());
        WriteProtected(g.signDay, e->mutable_signday());
        WriteProtected(g.signReceive, e->mutable_signreceive());
        e->set_isallreceive(g.isAllReceive);
    }
    m.set_lastgetmonthlyrewarddate(lastGetMonthlyRewardDate);
    for (const auto& f : growFundItemDatas) {
        auto* e = m.add_growfunditemdatas();
        e->set_id(f.id);
        e->set_normalreceive(f.normalReceive);
        e->set_highreceive(f.highReceive);
    }
    WriteProtected(growFundUnlock, m.mutable_growfundunlock());
    WriteProtected(growFundFinished, m.mutable_growfundfinished());
    WriteProtected(basketfulTime, m.mutable_basketfultime());
    m.set_ishighbasketfulunlock(isHighBasketfulUnlock);
    // The subscription message is created inside the loop, so an empty list leaves it out of the
    // text; FromText then reads protobuf's default message, which has no entries.
    for (const auto& s : subscription.subscriptions) {
        auto* e = m.mutable_subscription()->add_subscriptions();
        e->set_key(s.key);
        WriteProtected(s.time, e->mutable_time());
    }
    m.set_lastgetadrewarddate(lastGetAdRewardDate);
    for (const auto& s : shopSpecialGiftPackDatas) {
        auto* e = m.add_shopspecialgiftpackdatas();
        e->set_id(s.id);
        e->set_type(s.type);
        WriteProtected(s.buyCount, e->mutable_buycount());
        e->set_endtime(s.endTime);
    }
    return ProtoBufExtension::PB_SerializeToString(m);
}

// Protected values are read with their presence flag and a fallback, so a record written before a
// field existed still loads.
std::unique_ptr<ShopData> ShopData::FromText(const std::string& text) {
    auto m = ProtoBufExtension::PB_DeserializeFromString<pb::ShopData>(text);
    auto d = std::make_unique<ShopData>();
    ReadProtected(d->stampRefreshTime, m.has_stamprefreshtime(), m.stamprefreshtime(), 0.0);
    ReadProtected(d->propRefreshTime, m.has_proprefreshtime(), m.proprefreshtime(), 0.0);
    ReadProtected(d->propRefreshCount, m.has_proprefreshcount(), m.proprefreshcount(), 0);
    ReadProtected(d->stampCount, m.has_stampcount(), m.stampcount(), 0);
    d->isReceive = m.isreceive();
    for (const auto& p : m.shoppropdatas()) d->shopPropDatas.push_back({p.id(), p.issellout()});
    for (const auto& p : m.shopdiamonddatas()) d->shopDiamondDatas.push_back({p.id(), p.isdouble()});
    ReadProtected(d->monthlyCardTime, m.has_monthlycardtime(), m.monthlycardtime(), 0.0);
    ReadProtected(d->freeDiamondCount, m.has_freediamondcount(), m.freediamondcount(), 0.0);
    ReadProtected(d->freeMoneyCount, m.has_freemoneycount(), m.freemoneycount(), 0.0);
    for (const auto& e : m.shopgiftpackdatas()) {
        ShopGiftPackData g;
        g.id = e.id();
        ReadProtected(g.buyCount, e.has_buycount(), e.buycount(), 0);
        ReadProtected(g.limitFinishTime, e.has_limitfinishtime(), e.limitfinishtime(), 0.0);
        ReadProtected(g.limitStartTime, e.has_limitstarttime(), e.limitstarttime(), 0.0);
        g.isShow = e.isshow();
        ReadProtected(g.dailyFinshTime, e.has_dailyfinshtime(), e.dailyfinshtime(), 0.0);
        ReadProtected(g.weekFinishTime, e.has_weekfinishtime(), e.weekfinishtime(), 0.0);
        ReadProtected(g.isPopUp, e.has_ispopup(), e.ispopup(), false);
        // Falls back to 1, the day NewPack starts on, and not to 0: with signReceive at 0 the two
        // would be equal, and RefreshSignGift would take the day as received.
        ReadProtected(g.signDay, e.has_signday(), e.signday(), 1);
        ReadProtected(g.signReceive, e.has_signreceive(), e.signreceive(), 0);
        g.isAllReceive = e.isallreceive();
        d->shopGiftPackDatas.push_back(std::move(g));
    }
    d->lastGetMonthlyRewardDate = m.lastgetmonthlyrewarddate();
    for (const auto& e : m.growfunditemdatas())
        d->growFundItemDatas.push_back({e.id(), e.normalreceive(), e.highreceive()});
    ReadProtected(d->growFundUnlock, m.has_growfundunlock(), m.growfundunlock(), false);
    ReadProtected(d->growFundFinished, m.has_growfundfinished(), m.growfundfinished(), false);
    ReadProtected(d->basketfulTime, m.has_basketfultime(), m.basketfultime(), 0.0);
    d->isHighBasketfulUnlock = m.ishighbasketfulunlock();
    for (const auto& e : m.subscription().subscriptions()) {
        SubscriptionData s;
        s.key = e.key();
        // A missing time becomes 0, never bought, and so cannot be mistaken for the permanent -1.
        ReadProtected(s.time, e.has_time(), e.time(), 0.0);
        d->subscription.subscriptions.push_back(std::move(s));
    }
    d->lastGetAdRewardDate = m.lastgetadrewarddate();
    for (const auto& e : m.shopspecialgiftpackdatas()) {
        ShopSpecialGiftPackData s;
        s.id = e.id();
        s.type = e.type();
        ReadProtected(s.buyCount, e.has_buycount(), e.buycount(), 0);
        s.endTime = e.endtime();
        d->shopSpecialGiftPackDatas.push_back(std::move(s));
    }
    return d;
}

void ShopData::DeSerialize(const std::string& content, bool isCloudData) {
    auto& live = PlayerData::data().Live<ShopData>();
    // The new record is put in place before InitData runs, since InitData fills the live record,
    // and it is saved only once filled.
    auto fresh = [&live] {
        live = std::make_unique<ShopData>();
        ShopManager::instance()->InitData();
        live->Save();
    };
    if (content.empty()) {
        fresh();
    } else {
        try {
            // FromText throws before the assignment takes place, so a bad text leaves the previous
            // live record untouched until fresh() replaces it.
            live = FromText(content);
            if (isCloudData) live->Save();
        } catch (const std::exception& e) {
            engine::Debug::LogError("shopData 反序列化错误");
            // Hands over the unreadable text before fresh() saves a new record in its place.
            PlayerData::KeepUnreadable("PB_ShopData", content, e.what());
            fresh();
        }
    }
    // The tables may have changed since the record was written.
    ShopManager::instance()->CheckNewGift();
}

void ShopData::Serialize() { PlayerData::data().PB_ShopData = ToText(); }

void ShopData::SaveNextFrame() { PlayerData::Save(); }

}  // namespace Tolmek_HotFix
