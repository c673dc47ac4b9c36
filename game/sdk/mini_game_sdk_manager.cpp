/*
 * Implements a static facade over one handler object, which keeps pending requests in a map from
 * callback id to a success and fail pair. Requests such as GetWXUserInfo pack their callbacks with
 * Option and end in Register, which stores the pair under an unused id. CallbackDispose later
 * finds the pair by that id, removes it and runs one side. Subscribe requests add a step: the
 * stored success callback passes the reply to OnSubscribeReply, which chooses between the caller's
 * success and fail. The DotEvent overloads for maps and JSON both narrow to the one that takes
 * optional text.
 */
#include "game/sdk/mini_game_sdk_manager.h"

#include <charconv>

#include "engine/core/log.h"

namespace Tolmek_HotFix {

using M = MiniGameSDKManager;

namespace {

// The handler, made on first use.
MiniGameSDKManagerHandler* Handler() { return MiniGameSDKManagerHandler::Instance(); }

// The order follows the fields of OptionBase. Both parameters have the same type, so swapped
// arguments would still compile. Either may be null, since CallbackDispose tests before it calls.
OptionBase Option(M::StringCallback success, M::StringCallback fail) { return {std::move(success), std::move(fail)}; }

}  // namespace

// ---- handler ----

std::string MiniGameSDKManagerHandler::FloatText(float value) {
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // and it ignores the locale: 3.5f gives "3.5" on every machine.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the length comes from the end pointer.
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

// The id is drawn before the insertion because GetCallbackId starts from the present number of
// entries: with 2 requests parked and a random 0.25, the first candidate is "2.25".
// lastCallbackId_ holds the newest id alone, so read it before the next request is made.
void MiniGameSDKManagerHandler::Register(OptionBase option) {
    lastCallbackId_ = GetCallbackId(optionList);
    optionList.insert_or_assign(lastCallbackId_, std::move(option));
}

// The unnamed first parameter has no part in the result. The option is parked as well and waits
// for an answer under lastCallbackId(); the returned text does not contain that id.
std::string MiniGameSDKManagerHandler::PayForCustomerServiceConversation(const std::string&, int32_t amount,
                                                                         const std::string& sku,
                                                                         const std::string& sku_name,
                                                                         const std::string& extension,
                                                                         OptionBase option) {
    std::string payParam =
        "sku=" + sku + "&amount=" + std::to_string(amount) + "&sku_name=" + sku_name + "&extension=" + extension;
    Register(std::move(option));
    return payParam;
}

// The template list is not used here. The typed overload of the facade keeps the template it wants
// inside its callback and compares it when the reply comes.
void MiniGameSDKManagerHandler::RequestSubscribeMessage(OptionBase option, const std::vector<std::string>&) {
    Log("SDK_RequestSubscribeMessage");
    Register(std::move(option));
}

// An empty message, or one that is not a JSON object, is logged and leaves the parked requests
// untouched. An answer is good for one use: a second one with the same id finds no entry and ends
// silently.
void MiniGameSDKManagerHandler::CallbackDispose(const std::string& msg) {
    if (msg.empty()) {
        engine::Debug::LogError("JS回调消息为空");
        return;
    }
    // The last argument turns exceptions off. Broken text gives a discarded value, which is not an
    // object, so it takes the same error branch as valid JSON such as 5 or [].
    nlohmann::json j = nlohmann::json::parse(msg, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogError("JS回调消息无法读取: " + msg);
        return;
    }
    // A field that is missing or not a string reads as empty text, so a numeric callbackId is not
    // converted and finds no request made by Register.
    auto text = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    WXJSCallback answer{text("callbackId"), text("type"), text("res")};
    auto it = optionList.find(answer.callbackId);
    if (it == optionList.end()) return;
    // Taken out first: a callback may park a new request.
    OptionBase option = std::move(it->second);
    optionList.erase(it);
    // Any other type runs neither callback, though the request has already left the map.
    if (answer.type == "success") {
        if (option.success) option.success(answer.res);
    } else if (answer.type == "fail") {
        if (option.fail) option.fail(answer.res);
    }
}

// ---- facade ----

std::string M::Name(SubscribeMesType type) {
    switch (type) {
        case SubscribeMesType::SignIn: return "SignIn";
        case SubscribeMesType::OffLine: return "OffLine";
        case SubscribeMesType::Power: return "Power";
        case SubscribeMesType::PassCard: return "PassCard";
    }
    // A number that matches no enumerator comes out as its digits, for example "9".
    return std::to_string(static_cast<int32_t>(type));
}

// OnSubscribeReply compares these strings, not the enumerators, with the tpl_id of a reply; the
// two spellings are kept equal by hand.
std::string M::Name(SubscribeMes mes) {
    switch (mes) {
        case SubscribeMes::tmplSignIn_00000000000000000000000000000000: return "tmplSignIn_00000000000000000000000000000000";
        case SubscribeMes::tmplOffLine_0000000000000000000000000000000: return "tmplOffLine_0000000000000000000000000000000";
        case SubscribeMes::tmplPower_000000000000000000000000000000000: return "tmplPower_000000000000000000000000000000000";
        case SubscribeMes::tmplPassCard_000000000000000000000000000000: return "tmplPassCard_000000000000000000000000000000";
    }
    return std::to_string(static_cast<int32_t>(mes));
}

void M::GetWXUserInfo(StringCallback success, StringCallback fail) {
    Handler()->GetWXUserInfo(Option(std::move(success), std::move(fail)));
}

void M::ConfigRangers(const std::string& uid) { Handler()->ConfigRangers(uid); }

void M::DotEvent(const std::string& eventName, const std::map<std::string, nlohmann::json>* param) {
    Handler();
    // A null map means an event without properties and travels on as an empty optional, whereas an
    // empty map becomes the text "{}".
    if (!param) {
        // The typed optional selects the text overload. A bare nullptr would match the map pointer
        // again and recurse without end.
        DotEvent(eventName, std::optional<std::string>());
        return;
    }
    // A default json value is null, so without this an empty map would be dumped as "null".
    nlohmann::json js = nlohmann::json::object();
    for (const auto& [key, value] : *param) js[key] = value;
    DotEvent(eventName, js);
}

void M::DotEvent(const std::string& eventName, const nlohmann::json& js) {
    Handler();
    DotEvent(eventName, std::optional<std::string>(js.dump()));
}

void M::DotEvent(const std::string& eventName, const std::optional<std::string>& msg) {
    Handler()->DotEvent(eventName, msg);
}

void M::OreyunPayment(const std::string& transactionid, float currencyamount, const std::string& roleid) {
    Handler()->OreyunPayment(transactionid, currencyamount, roleid);
}
void M::OreyunRegister(const std::string& uid) { Handler()->OreyunRegister(uid); }
void M::OreyunLoggedin(const std::string& uid) { Handler()->OreyunLoggedin(uid); }
void M::OpenCustomerServiceConversation() { Handler()->OpenCustomerServiceConversation(); }

void M::CheckWxSession(StringCallback success, StringCallback fail) {
    Handler()->CheckWxSession(Option(std::move(success), std::move(fail)));
}

// With no fail callback, an answer of type "fail" runs nothing but still clears the parked
// request.
void M::LoginToServer(StringCallback success) { Handler()->LoginToServer(Option(std::move(success), nullptr)); }

void M::Pay(double, const std::string&, StringCallback, StringCallback) {}

void M::RequestMidasPayment(double, const std::string&, StringCallback, StringCallback fail) {
    // Runs before this call returns, unlike the callbacks of parked requests, which run from
    // CallbackDispose.
    if (fail) fail("平台不支持");
}

void M::RequestSubscribeMessage(SubscribeMesType type, std::function<void(SubscribeMes)> success,
                                StringCallback fail) {
    Handler()->Log("订阅" + Name(type) + "模板消息通知");
    // Types and templates share their numbers, so the cast finds the template: Power is 2 and
    // gives the template with value 2.
    std::string templateId = Name(static_cast<SubscribeMes>(static_cast<int32_t>(type)));
    StringCallback answer = [type, success, fail](const std::string& reply) {
        OnSubscribeReply(type, reply, success, fail);
    };
    // The lambda above holds its own copy of fail, so moving it here leaves that copy usable. fail
    // is needed in both places: for a failed request and for a reply without the wanted template.
    RequestSubscribeMessage(std::move(answer), std::move(fail), {templateId});
}

// Expects an array of objects with is_subscribe and tpl_id. For Power, an element with true and
// Power's template name leads to success with that template; the same element with false, or an
// empty array, leads to fail("Power").
void M::OnSubscribeReply(SubscribeMesType type, const std::string& reply, const std::function<void(SubscribeMes)>& success,
                         const StringCallback& fail) {
    if (reply.empty()) {
        if (fail) fail(std::string());
        return;
    }
    std::string templateId = Name(static_cast<SubscribeMes>(static_cast<int32_t>(type)));
    nlohmann::json list = nlohmann::json::parse(reply, nullptr, false);
    bool matched = false;
    if (list.is_array()) {
        for (const auto& element : list) {
            if (!element.is_object()) continue;
            auto sub = element.find("is_subscribe");
            // A flag that is missing, false or not a boolean counts as not subscribed.
            if (sub == element.end() || !sub->is_boolean() || !sub->get<bool>()) continue;
            auto tpl = element.find("tpl_id");
            std::string id = tpl != element.end() && tpl->is_string() ? tpl->get<std::string>() : std::string();
            engine::Debug::Log(list.dump());
            if (id == templateId) matched = true;
        }
    } else {
        engine::Debug::LogError("订阅消息回复无法读取: " + reply);
    }
    if (matched) {
        if (success) success(static_cast<SubscribeMes>(static_cast<int32_t>(type)));
    } else if (fail) {
        // An unreadable reply ends here too. The text is the type's name, while an empty reply
        // passes empty text.
        fail(Name(type));
    }
}

void M::RequestSubscribeMessage(StringCallback success, StringCallback fail, const std::vector<std::string>& tmpllds) {
    Handler()->RequestSubscribeMessage(Option(std::move(success), std::move(fail)), tmpllds);
}

void M::RequestMsgSecCheck(SceneType sceneType, const std::string& content, StringCallback success,
                           StringCallback fail) {
    Handler()->RequestMsgSecCheck(static_cast<int32_t>(sceneType), content, Option(std::move(success), std::move(fail)));
}

void M::ReportAdImpEvent(ADType, const std::string&) {}

}  // namespace Tolmek_HotFix
