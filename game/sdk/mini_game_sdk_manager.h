#pragma once
// The facade of the WeChat mini-game platform: user info, session check, server login, payments,
// subscribe messages, content checks, customer service and event reports. A request parks its
// callbacks in the handler under a fresh callback id; the platform's answer comes back through
// CallbackDispose with that id. This build runs on no mini-game platform, so no answer arrives and
// the reports go nowhere; payments refuse at once.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/singleton.h"
#include "game/extensions/game_random.h"

namespace Tolmek_HotFix {

struct OptionBase {
    std::function<void(const std::string&)> success;
    std::function<void(const std::string&)> fail;
};

// The platform's answer: {"callbackId": ..., "type": "success" | "fail", "res": ...}.
struct WXJSCallback {
    std::string callbackId;
    std::string type;
    std::string res;
};

class MiniGameSDKManagerHandler : public MonoSingleton<MiniGameSDKManagerHandler> {
public:
    std::map<std::string, OptionBase>& OptionList() { return optionList; }

    void GetWXUserInfo(OptionBase option) { Register(std::move(option)); }
    void CheckWxSession(OptionBase option) { Register(std::move(option)); }
    void LoginToServer(OptionBase option) { Register(std::move(option)); }
    void ConfigRangers(const std::string& /*uid*/) {}
    void OreyunRegister(const std::string& /*uid*/) {}
    void OreyunLoggedin(const std::string& /*uid*/) {}
    void DotEvent(const std::string& /*eventName*/, const std::optional<std::string>& /*msg*/) {}
    void OpenCustomerServiceConversation() {}
    void OreyunPayment(const std::string& /*transactionid*/, float /*currencyamount*/, const std::string& /*roleid*/) {}
    // Returns the payment text "sku=...&amount=...&sku_name=...&extension=..." it would send.
    std::string PayForCustomerServiceConversation(const std::string& title, int32_t amount, const std::string& sku,
                                                  const std::string& sku_name, const std::string& extension,
                                                  OptionBase option);
    void RequestMidasPayment(int32_t /*buyQuantity*/, const std::string& /*sku*/, const std::string& /*extension*/,
                             OptionBase option) {
        Register(std::move(option));
    }
    void RequestSubscribeMessage(OptionBase option, const std::vector<std::string>& tmpllds);
    void RequestMsgSecCheck(int32_t /*scene*/, const std::string& /*content*/, OptionBase option) {
        Register(std::move(option));
    }
    void ReportAdImpEvent(const std::string& /*ad_unit_id*/, const std::string& /*ad_type*/,
                          const std::string& /*roleid*/) {}

    // The answer entry point: runs the parked callback named by the answer and forgets the request.
    void CallbackDispose(const std::string& msg);

    // A key the map does not have: the decimal text of a random number in [0, 1] plus the entry count,
    // counted up until free.
    template <typename T>
    static std::string GetCallbackId(const std::map<std::string, T>& map) {
        size_t n = map.size();
        while (true) {
            std::string key = FloatText(GameRandom::Range(0.0f, 1.0f) + static_cast<float>(n));
            if (!map.count(key)) return key;
            ++n;
        }
    }
    // The callback id the request was parked under.
    const std::string& lastCallbackId() const { return lastCallbackId_; }

private:
    static std::string FloatText(float value);
    // Parks a request; an option under an id already there replaces it.
    void Register(OptionBase option);

    std::map<std::string, OptionBase> optionList;
    std::string lastCallbackId_;
};

struct MiniGameSDKManager {
    enum class SubscribeMesType : int32_t { SignIn = 0, OffLine = 1, Power = 2, PassCard = 3 };
    // The platform's message-template identifiers, one per SubscribeMesType in the same order. No
    // platform template is configured in this build; these stand in for them.
    enum class SubscribeMes : int32_t {
        tmplSignIn_00000000000000000000000000000000 = 0,
        tmplOffLine_0000000000000000000000000000000 = 1,
        tmplPower_000000000000000000000000000000000 = 2,
        tmplPassCard_000000000000000000000000000000 = 3,
    };
    enum class SceneType : int32_t { Datum = 1, Comment = 2, Forum = 3, Social = 4 };
    enum class ADType : int32_t {
        banner = 0,
        interstial = 1,
        rewarded = 2,
        native = 3,
        unknown = 4,
        splash = 5,
        newsFeed = 6,
        interaction = 7,
    };
    using StringCallback = std::function<void(const std::string&)>;

    static std::string Name(SubscribeMesType type);
    static std::string Name(SubscribeMes mes);

    static void GetWXUserInfo(StringCallback success, StringCallback fail = nullptr);
    static void ConfigRangers(const std::string& uid);
    static void DotEvent(const std::string& eventName, const std::map<std::string, nlohmann::json>* param);
    static void DotEvent(const std::string& eventName, const nlohmann::json& js);
    static void DotEvent(const std::string& eventName, const std::optional<std::string>& msg = std::nullopt);
    static void OreyunPayment(const std::string& transactionid, float currencyamount, const std::string& roleid);
    static void OreyunRegister(const std::string& uid);
    static void OreyunLoggedin(const std::string& uid);
    static void OpenCustomerServiceConversation();
    static void CheckWxSession(StringCallback success, StringCallback fail);
    static void LoginToServer(StringCallback success);
    // No payment exists here: neither callback runs.
    static void Pay(double buyQuantity, const std::string& outTradeNo, StringCallback success, StringCallback fail);
    // Refuses at once through `fail`: a payment that was never made must never report success.
    static void RequestMidasPayment(double buyQuantity, const std::string& outTradeNo, StringCallback success,
                                    StringCallback fail);
    static void RequestSubscribeMessage(SubscribeMesType type, std::function<void(SubscribeMes)> success = nullptr,
                                        StringCallback fail = nullptr);
    static void RequestSubscribeMessage(StringCallback success, StringCallback fail,
                                        const std::vector<std::string>& tmpllds);
    static void RequestMsgSecCheck(SceneType sceneType, const std::string& content, StringCallback success,
                                   StringCallback fail);
    static void ReportAdImpEvent(ADType ad_type, const std::string& roleid);

    // The reply of a subscribe request: success when an element subscribed to `type`'s template.
    static void OnSubscribeReply(SubscribeMesType type, const std::string& reply,
                                 const std::function<void(SubscribeMes)>& success, const StringCallback& fail);
};

// Placeholders of the mini-game platform's input, game club and preferences; no behaviour.
class WXInputs : public engine::Cloneable<WXInputs> {};
class WechatGameClubAdapter : public MainMonoBase {};
class WeChatPrefs {};

}  // namespace Tolmek_HotFix
