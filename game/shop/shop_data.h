#pragma once
// The shop's save record (PB_ShopData) with its member records and the ad-free subscriptions. Times
// are millisecond stamps of China wall-clock time (Utils::ConverDateTimeToTimeStamp).
#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/proto_data_base.h"
#include "game/data/protected.h"

namespace Tolmek_HotFix {

struct ShopPropData {
    std::string id;  // a ShopProp row
    bool isSellOut = false;
};

struct ShopDiamondData {
    std::string id;  // a ShopDimond row
    bool isDouble = true;
};

struct GrowFundItemData {
    std::string id;  // a GrowFund row, also the store level that unlocks it
    bool normalReceive = false;
    bool highReceive = false;
};

struct ShopSpecialGiftPackData {
    std::string id;    // a ShopGiftSp or ShopGiftClothes row
    std::string type;  // "ShopGiftSp" or "ShopGiftClothes"
    ProtectedInt buyCount = 0;
    double endTime = 0;
};

struct ShopGiftPackData {
    std::string id;  // a ShopGift row
    ProtectedInt buyCount = 0;
    ProtectedDouble limitFinishTime = 0;
    ProtectedDouble limitStartTime = 0;
    bool isShow = false;
    ProtectedDouble dailyFinshTime = 0;
    ProtectedDouble weekFinishTime = 0;
    ProtectedBool isPopUp = false;
    ProtectedInt signDay = 1;
    ProtectedInt signReceive = 0;
    bool isAllReceive = false;

    const Configs::ShopGiftItem* cfg() const { return Configs::Get_ShopGift(id); }
    // limitStartTime <= server now < limitFinishTime.
    bool isValid() const;
};

struct SubscriptionData {
    std::string key;
    ProtectedDouble time = 0;  // end stamp; -1 permanent; 0 never bought
};

class SubscriptionManager {
public:
    std::vector<SubscriptionData> subscriptions;

    // The entry of `key`; a missing key gets a new entry (time 0), even for a read.
    SubscriptionData& Get(const std::string& key);
    // -1: permanent; else (the later of now and the current end) + `day` days. Then a whole save.
    void AddDayTime(const std::string& key, int day);
    bool IsValid(const std::string& key);
    // Milliseconds left; 0 for permanent or ended entries.
    int64_t GetRemainingTime(const std::string& key);
    int GetRemainingDay(const std::string& key);
    void Remove(const std::string& key);
};

class ShopData : public ProtoDataBase, public iSerializedData {
public:
    ProtectedDouble stampRefreshTime = 0;
    ProtectedDouble propRefreshTime = 0;
    ProtectedInt propRefreshCount = 0;
    ProtectedInt stampCount = 0;
    bool isReceive = false;
    std::vector<ShopPropData> shopPropDatas;
    std::vector<ShopDiamondData> shopDiamondDatas;
    ProtectedDouble monthlyCardTime = 0;
    ProtectedDouble freeDiamondCount = 0;
    ProtectedDouble freeMoneyCount = 0;
    std::vector<ShopGiftPackData> shopGiftPackDatas;
    double lastGetMonthlyRewardDate = 0;
    std::vector<GrowFundItemData> growFundItemDatas;
    ProtectedBool growFundUnlock = false;
    ProtectedBool growFundFinished = false;
    ProtectedDouble basketfulTime = 0;
    bool isHighBasketfulUnlock = false;
    SubscriptionManager subscription;
    int32_t lastGetAdRewardDate = -1;
    std::vector<ShopSpecialGiftPackData> shopSpecialGiftPackDatas;

    // Loads the stored text into the live record: empty or unreadable -> a new record filled by
    // ShopManager::Init ("shopData 反序列化错误" for an unreadable one); a cloud copy re-saves.
    static void DeSerialize(const std::string& content, bool isCloudData = false);
    void Serialize() override;
    void SaveNextFrame() override;

    std::string ToText() const;
    // Throws on a text that is not a record.
    static std::unique_ptr<ShopData> FromText(const std::string& text);
};

}  // namespace Tolmek_HotFix
