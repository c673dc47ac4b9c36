/*
 * Answers the game's form-encoded requests with JSON replies, backed by a Store and a clock.
 * Handle reads the kind, applies the size limits and passes the parsed form to the method that
 * serves that kind under the given Function. Each such method checks its required fields first and
 * reports failures through ErrorReply, as status 200 with an error object. Saves travel as raw
 * JSON text: UploadData checks them with SaveMembers before storing, and Login and FindUser paste
 * them into replies unparsed. The cloud configuration overrides are shared state guarded by
 * configMutex_.
 */
#include "server/function_service.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace kitchen_server {

namespace {

using json = nlohmann::ordered_json;

// Messages the game shows to the player as they stand.
constexpr const char* kMsgUnknownKind = "未知的请求类型";
// A prefix: the name of the absent field is appended. It is a plain char pointer, so it has to
// become a std::string before a literal can be added.
constexpr const char* kMsgMissingField = "缺少参数：";
constexpr const char* kMsgFieldTooLong = "参数过长：";
constexpr const char* kMsgTooLarge = "请求内容过大";
constexpr const char* kMsgBadSave = "存档数据格式错误";
constexpr const char* kMsgSaveMismatch = "存档与用户不符";
constexpr const char* kMsgNoPlayer = "用户不存在";
constexpr const char* kMsgBadPlayerId = "用户编号无效";
constexpr const char* kMsgBadName = "无效姓名";
constexpr const char* kMsgBadIdNumber = "身份证号码无效";
constexpr const char* kMsgNoCode = "请输入兑换码";
constexpr const char* kMsgCodeUnknown = "兑换码不存在";
constexpr const char* kMsgCodeNotYet = "兑换码尚未生效";
constexpr const char* kMsgCodeExpired = "兑换码已过期";
constexpr const char* kMsgCodeUsed = "兑换码已使用";
constexpr const char* kMsgCodeExhausted = "兑换码已被领完";
constexpr const char* kMsgStoreFailed = "服务器繁忙，请稍后再试";

// These must be present but may be empty: MissingField tests presence alone, and Login relies on
// an empty "_id" to mean a device without an id.
const char* const kCommonFields[] = {"_id", "openId", "release", "platform", "version"};
// No "openId" here, because FindUser takes the open id from "_id".
const char* const kLookupFields[] = {"_id", "release", "platform", "version"};

// The save document's members, in the order the game writes them.
const char* const kDocumentRecords[] = {"PB_GameItems",
                                        "PB_MergeData",
                                        "PB_Employees",
                                        "PB_RecipeData",
                                        "PB_DecorationItems",
                                        "PB_DecorationAreaData",
                                        "PB_EvaluateData",
                                        "PB_ShopData",
                                        "PB_TaskData",
                                        "PB_RandomEventData",
                                        "PB_ScratchData",
                                        "PB_MergeActivityData",
                                        "PB_MergeOrderActivityData",
                                        "PB_GamePassContainers",
                                        "PB_BlessData",
                                        "PB_Floor2Data",
                                        "PB_SimulateDecorationData",
                                        "PB_GardenData",
                                        "PB_DailyBlessData"};

json ErrorObject(int code, std::string_view message) {
    json e = json::object();
    e["mErrorCode"] = code;
    e["mErrorMsg"] = std::string(message);
    return e;
}

Reply JsonReply(const std::string& body) {
    return Reply{200, body, "application/json; charset=utf-8"};
}

// {"error":null,"data":<raw JSON>} without re-encoding the stored document.
Reply DataReply(const std::string& rawJsonData) {
    // The text goes in unchecked, so it must be one well-formed JSON value, such as a save
    // document or the literal "null".
    return JsonReply(std::string("{\"error\":null,\"data\":") + rawJsonData + "}");
}

// Days from 1970-01-01 to a valid date, negative before it. Years are counted from March, so that
// a leap day falls at the end, and whole 400-year blocks of 146097 days are split off first. For
// 1970-01-01 the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 +
// 135080 - 719468 = 0.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Rounds toward minus infinity so that yoe stays within 0 to 399 for negative years too.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * n + 2) / 5 is the number of days before month n, with March as 0: April gives 155 / 5
    // = 31, May 308 / 5 = 61. Adding -3 to the unsigned m wraps around and still gives the right
    // n.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool IsValidDate(int y, int m, int d) {
    // The month range has to be settled here, as the month indexes days below.
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

bool IsIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Login applies this only to an id it is about to create; ids already in the store are not
// rechecked.
bool IsValidPlayerId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!IsIdChar(c)) return false;
    return true;
}

// The first listed field that is absent, if any.
template <size_t N>
std::optional<std::string> MissingField(const FormBody& form, const char* const (&fields)[N]) {
    for (const char* f : fields)
        if (!form.Has(f)) return std::string(f);
    return std::nullopt;
}

// The members an upload needs from its save document, read while the document is checked to be
// one well-formed JSON object, without building it: a save runs to hundreds of KB and nothing
// else in it is looked at. A member given twice counts as its last one, as when the document is
// built.
class SaveMembers : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string id;      // the top-level "_id" when it is a string, else empty
    std::string openId;  // the top-level "openId" when it is a string, else empty

    // False when `data` is not a JSON object.
    bool Read(const std::string& data) {
        // sax_parse also rejects text after the value, and object_, read once the parse is done,
        // turns down a top-level array or plain value. The counters are not reset, so use a new
        // SaveMembers for each document.
        return nlohmann::json::sax_parse(data, this) && object_;
    }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& val) override {
        // The copy has to come before Value, which drops target_.
        if (depth_ == 1 && target_) *target_ = val;
        return Value(true);
    }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        if (depth_ == 0) object_ = true;
        // The object counts as a value of the enclosing level, so this runs before depth_ goes up:
        // an "_id" holding an object is cleared, and the keys inside it are seen at depth 2 and
        // ignored.
        Value();
        ++depth_;
        return true;
    }
    bool key(string_t& val) override {
        // A repeated key points at the same string again, so the later value replaces or clears
        // the earlier one.
        if (depth_ == 1) target_ = val == "_id" ? &id : val == "openId" ? &openId : nullptr;
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        Value();
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    // Returning false makes sax_parse report failure instead of throwing.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // A value at the top level of the document ends what its member's key named; anything but a
    // string leaves that member empty.
    bool Value(bool isString = false) {
        if (depth_ == 1 && target_) {
            if (!isString) target_->clear();
            target_ = nullptr;
        }
        return true;
    }

    // Number of objects and arrays now open; the document's own members are read at 1.
    int depth_ = 0;
    bool object_ = false;
    // Where the next value at depth 1 belongs, or nullptr when that member is not wanted.
    std::string* target_ = nullptr;
};

}  // namespace

int64_t SystemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string FormatChinaTime(int64_t ms) {
    // Shifting by eight hours lets gmtime_r, which applies no time zone, give UTC+8 whatever zone
    // the host uses: 0 becomes "1970-01-01 08:00:00".
    std::time_t t = static_cast<std::time_t>(ms / 1000 + 8 * 3600);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<int64_t> ParseChinaTime(std::string_view text) {
    int y, mo, d, h, mi, s;
    char tail;
    std::string copy(text);
    // Day and hour are joined by '-', unlike the space FormatChinaTime writes:
    // "1970-01-01-08:00:00" parses to 0. The closing %c matches only if something follows the
    // seconds, so 7 means trailing text and fewer than 6 a missing part.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d-%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    // %2d accepts a sign, hence the tests for negative values.
    if (!IsValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    int64_t secs = days * 86400 + h * 3600 + mi * 60 + s - 8 * 3600;
    return secs * 1000;
}

// Checks length, digits, prefix, embedded date and check character in turn. The digit test must
// come before num and the sum, which subtract '0' without looking.
bool IsValidIdNumber(std::string_view id) {
    if (id.size() != 18) return false;
    if (id[0] < '1' || id[0] > '9') return false;
    for (size_t i = 0; i < 17; ++i)
        if (id[i] < '0' || id[i] > '9') return false;
    char last = id[17];
    if (!((last >= '0' && last <= '9') || last == 'x' || last == 'X')) return false;
    // The 'x' keeps a search from matching across two codes: "45" and "54" joined as "4554" would
    // let "55" through.
    static const std::string_view provinces =
        "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x8"
        "2x91";
    if (provinces.find(id.substr(0, 2)) == std::string_view::npos) return false;
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (id[i] - '0');
        return v;
    };
    if (!IsValidDate(num(6, 4), num(10, 2), num(12, 2))) return false;
    static const int weights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char checks[] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    for (size_t i = 0; i < 17; ++i) sum += (id[i] - '0') * weights[i];
    // A sum of 167 leaves 2 when divided by 11, so 'x' is expected; a remainder of 0 expects '1'.
    char expected = checks[sum % 11];
    char got = last == 'X' ? 'x' : last;
    return got == expected;
}

// An empty clock is replaced by SystemMillis, so the other methods call clock_ without testing it.
FunctionService::FunctionService(Store& store, Clock clock, FunctionLimits limits)
    : store_(store), clock_(clock ? std::move(clock) : Clock(SystemMillis)), limits_(limits) {}

// Treats "data" as a raw-JSON tail just as Handle does, so that "&type=" inside a save is not read
// as a field. Without a type the result is empty.
std::string FunctionService::KindOf(std::string_view body) {
    return FormBody::Parse(body, {"data"}).First("type").value_or("");
}

void FunctionService::SetCloudConfig(const nlohmann::ordered_json& overrides) {
    std::lock_guard lock(configMutex_);
    // Replaces the earlier overrides as a whole; anything but an object clears them.
    cloudOverrides_ = overrides.is_object() ? overrides : json::object();
}

nlohmann::ordered_json FunctionService::CloudConfig() const {
    // The remote configuration's members in the order the game declares them, with a fresh record's
    // defaults.
    json c = json::object();
    c["bulletinSwitch"] = false;
    c["openPrivatePolicy"] = false;
    c["bulletinContent"] = nullptr;
    c["serverTime"] = clock_();
    c["QQKey"] = nullptr;
    c["QQCode"] = nullptr;
    c["TCPAddress"] = nullptr;
    c["resVersion"] = "1.0.0";
    c["CDNRoot"] = nullptr;
    c["updateType"] = 0;
    c["updateURL"] = "";
    c["updateContent"] = "";
    c["md5"] = nullptr;
    c["url"] = nullptr;
    std::lock_guard lock(configMutex_);
    // An override keeps the position of a default member and replaces its whole value, without
    // merging nested objects. A name not listed above is appended at the end.
    for (auto it = cloudOverrides_.begin(); it != cloudOverrides_.end(); ++it)
        if (it.key() != "serverTime") c[it.key()] = it.value();
    return c;
}

// Login has a reply shape of its own, with "_data" and the cloud configuration, so kind must be
// right even for requests refused early. CloudConfig takes configMutex_, so do not call this with
// that lock held.
Reply FunctionService::ErrorReply(std::string_view kind, int code, std::string_view message) const {
    json r = json::object();
    if (kind == "Login") {
        r["cloudConfig"] = CloudConfig();
        r["_data"] = nullptr;
        r["error"] = ErrorObject(code, message);
    } else {
        r["error"] = ErrorObject(code, message);
        r["data"] = nullptr;
    }
    return JsonReply(r.dump());
}

Reply FunctionService::Handle(Function function, std::string_view body) {
    // Read before the size test because ErrorReply picks the shape by it: an oversized Login still
    // gets a Login reply.
    std::string kind = KindOf(body);
    if (body.size() > limits_.maxBodyBytes) return ErrorReply(kind, ServerCode::Error, kMsgTooLarge);
    FormBody form = FormBody::Parse(body, {"data"});
    if (!form.Has("type")) return ErrorReply(kind, ServerCode::Error, std::string(kMsgMissingField) + "type");
    for (const auto& [name, value] : form.Pairs()) {
        // "data" carries the whole save and is bounded by maxBodyBytes alone.
        if (name != "data" && (value.size() > limits_.maxFieldBytes || name.size() > limits_.maxFieldBytes))
            return ErrorReply(kind, ServerCode::Error, std::string(kMsgFieldTooLong) + name.substr(0, 32));
    }
    // A kind is known only under its own function: GetTime sent to Function::Game ends in the
    // unknown-kind error.
    switch (function) {
        case Function::Game:
            if (kind == "Login") return Login(form);
            if (kind == "UploadData") return UploadData(form);
            if (kind == "FindUser") return FindUser(form);
            if (kind == "Certificate") return Certificate(form);
            break;
        case Function::GiftCode:
            if (kind == "ExchangeGiftCode") return ExchangeGiftCode(form);
            break;
        case Function::Tools:
            if (kind == "GetTime") return GetTime(form);
            break;
    }
    return ErrorReply(kind, ServerCode::Error, std::string(kMsgUnknownKind) + " " + kind.substr(0, 32));
}

std::string FunctionService::NewPlayerId() {
    std::array<unsigned char, 12> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // Fall back on time and a counter; ids only need to be unique, not secret.
        static std::atomic<uint64_t> counter{0};
        // The counter goes into the bits from 40 up, so two calls within one millisecond get
        // different values.
        uint64_t v = static_cast<uint64_t>(clock_()) ^ (++counter << 40);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(v >> ((i % 8) * 8));
    }
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id.push_back(hex[b >> 4]);
        id.push_back(hex[b & 15]);
    }
    return id;
}

// Stands in for the save of a player who has not uploaded one. Login builds it for the reply and
// does not store it, so the record's save stays unset until UploadData.
std::string FunctionService::FreshDocument(const PlayerRecord& player) const {
    json d = json::object();
    d["_id"] = player.id;
    d["openId"] = player.openId.empty() ? json(nullptr) : json(player.openId);
    d["fakeId"] = nullptr;
    d["regTime"] = player.regTime;
    d["userName"] = nullptr;
    d["sensitiveDataStr"] = nullptr;
    d["newArchive"] = false;
    for (const char* member : kDocumentRecords) d[member] = "";
    return d.dump();
}

// Looks the player up by "_id" if one is given, otherwise by open id, and creates a record when
// that finds nothing. With both empty there is nothing to look up, so each call makes a new
// player.
Reply FunctionService::Login(const FormBody& form) {
    if (auto missing = MissingField(form, kCommonFields))
        return ErrorReply("Login", ServerCode::Error, kMsgMissingField + *missing);
    std::string id = *form.First("_id");
    std::string openId = *form.First("openId");
    int64_t now = clock_();

    std::optional<PlayerRecord> player;
    if (!id.empty()) {
        player = store_.FindPlayer(id);
        // Attaches the open id to a record that has none; one already set is not replaced. The
        // local copy is updated too, because FreshDocument reads it.
        if (player && !openId.empty() && player->openId.empty()) {
            store_.SetOpenIdIfEmpty(id, openId, now);
            player->openId = openId;
        }
    } else if (!openId.empty()) {
        player = store_.FindPlayerByOpenId(openId);
    }
    if (!player) {
        // A device that knows its id but the store does not (a fresh store) keeps that id: a new id
        // would make the game take the empty server copy over the device's progress.
        if (!id.empty() && !IsValidPlayerId(id))
            return ErrorReply("Login", ServerCode::Error, kMsgBadPlayerId);
        PlayerRecord fresh;
        fresh.id = id.empty() ? NewPlayerId() : id;
        fresh.openId = openId;
        fresh.regTime = FormatChinaTime(now);
        if (store_.CreatePlayer(fresh, now)) {
            player = fresh;
        } else {
            // Two first logins of one device at once: the other one made the record.
            player = store_.FindPlayer(fresh.id);
            if (!player) return ErrorReply("Login", ServerCode::Error, kMsgStoreFailed);
        }
    }
    std::string document = player->save ? *player->save : FreshDocument(*player);
    // Joined as text so that a large save is not parsed and dumped again.
    std::string reply = std::string("{\"cloudConfig\":") + CloudConfig().dump() + ",\"_data\":" + document +
                        ",\"error\":null}";
    return JsonReply(reply);
}

Reply FunctionService::UploadData(const FormBody& form) {
    if (auto missing = MissingField(form, kCommonFields))
        return ErrorReply("UploadData", ServerCode::Error, kMsgMissingField + *missing);
    if (!form.Has("data"))
        return ErrorReply("UploadData", ServerCode::Error, std::string(kMsgMissingField) + "data");
    std::string data = *form.First("data");
    SaveMembers doc;
    // Has to pass before anything is stored, since Login and FindUser later paste this text into
    // their replies.
    if (!doc.Read(data)) return ErrorReply("UploadData", ServerCode::Error, kMsgBadSave);

    std::string id = *form.First("_id");
    const std::string& docId = doc.id;
    // Either the form or the document may lack the id, but not both, and when both have one they
    // must agree.
    if (id.empty()) id = docId;
    if (id.empty()) return ErrorReply("UploadData", ServerCode::Error, std::string(kMsgMissingField) + "_id");
    if (!docId.empty() && docId != id) return ErrorReply("UploadData", ServerCode::Error, kMsgSaveMismatch);

    // The open id that stands last is the save document's own; the first is the current sign-in.
    std::string openId = form.Last("openId").value_or("");
    if (openId.empty()) openId = doc.openId;
    if (openId.empty()) openId = form.First("openId").value_or("");
    switch (store_.StoreSave(id, openId, data, clock_())) {
        case SaveResult::Saved:
            return DataReply(data);
        case SaveResult::NoPlayer:
            return ErrorReply("UploadData", ServerCode::Error, kMsgNoPlayer);
        case SaveResult::Failed:
            break;
    }
    return ErrorReply("UploadData", ServerCode::Error, kMsgStoreFailed);
}

Reply FunctionService::FindUser(const FormBody& form) {
    if (auto missing = MissingField(form, kLookupFields))
        return ErrorReply("FindUser", ServerCode::Error, kMsgMissingField + *missing);
    // This request carries the open id in "_id"; no player id is looked up here.
    std::string openId = *form.First("_id");
    if (openId.empty())
        return ErrorReply("FindUser", ServerCode::Error, std::string(kMsgMissingField) + "_id");
    auto player = store_.FindPlayerByOpenId(openId);
    // No save on the server is an answer, not an error: the game then keeps its own.
    if (!player || !player->save) return DataReply("null");
    return DataReply(*player->save);
}

Reply FunctionService::GetTime(const FormBody& form) {
    if (auto missing = MissingField(form, kCommonFields))
        return ErrorReply("GetTime", ServerCode::Error, kMsgMissingField + *missing);
    json r = json::object();
    r["error"] = nullptr;
    // The milliseconds go out as a JSON string, not a number.
    r["data"] = std::to_string(clock_());
    return JsonReply(r.dump());
}

Reply FunctionService::Certificate(const FormBody& form) {
    if (auto missing = MissingField(form, kCommonFields))
        return ErrorReply("Certificate", ServerCode::Error, kMsgMissingField + *missing);
    if (!form.Has("name"))
        return ErrorReply("Certificate", ServerCode::Error, std::string(kMsgMissingField) + "name");
    if (!form.Has("id"))
        return ErrorReply("Certificate", ServerCode::Error, std::string(kMsgMissingField) + "id");
    if (form.First("name")->empty()) return ErrorReply("Certificate", ServerCode::Error, kMsgBadName);
    if (!IsValidIdNumber(*form.First("id")))
        return ErrorReply("Certificate", ServerCode::Error, kMsgBadIdNumber);
    // Only the outcome is kept: the name and the identity number are never stored or logged.
    // On a first start the game has no player id yet, so the check stands on its own.
    std::string playerId = *form.First("_id");
    // An unknown player id is no error: the reply is the same, but nothing is recorded.
    if (!playerId.empty() && store_.FindPlayer(playerId)) store_.SetCertified(playerId, clock_());
    json r = json::object();
    r["error"] = nullptr;
    r["data"] = "";
    return JsonReply(r.dump());
}

Reply FunctionService::ExchangeGiftCode(const FormBody& form) {
    const char* kind = "ExchangeGiftCode";
    if (auto missing = MissingField(form, kCommonFields))
        return ErrorReply(kind, ServerCode::Error, kMsgMissingField + *missing);
    if (!form.Has("code")) return ErrorReply(kind, ServerCode::Error, std::string(kMsgMissingField) + "code");
    // Of two "code" fields the later one counts, while "_id" is taken from the first.
    std::string code = *form.Last("code");
    if (code.empty()) return ErrorReply(kind, ServerCode::Error, kMsgNoCode);
    std::string playerId = *form.First("_id");
    if (playerId.empty() || !store_.FindPlayer(playerId))
        return ErrorReply(kind, ServerCode::Error, kMsgNoPlayer);

    auto gift = store_.FindGiftCode(code);
    if (!gift) return ErrorReply(kind, ServerCode::Error, kMsgCodeUnknown);
    int64_t now = clock_();
    // startTime[i] and endTime[i] form one window. The lists may differ in length, and a missing
    // side leaves that window open there. With no entries at all the code has no time limit.
    size_t windows = std::max(gift->startTime.size(), gift->endTime.size());
    if (windows > 0) {
        bool inside = false, notYet = true;
        for (size_t i = 0; i < windows; ++i) {
            std::optional<int64_t> start =
                i < gift->startTime.size() ? ParseChinaTime(gift->startTime[i]) : std::nullopt;
            std::optional<int64_t> end =
                i < gift->endTime.size() ? ParseChinaTime(gift->endTime[i]) : std::nullopt;
            // Both ends belong to the window: a code ending at 10:00:00 is valid at that instant
            // but not a millisecond later.
            bool afterStart = !start || now >= *start;
            bool beforeEnd = !end || now <= *end;
            if (afterStart && beforeEnd) inside = true;
            // notYet stays true only while every window lies ahead; once one has begun, a miss is
            // reported as expired.
            if (afterStart) notYet = false;
        }
        if (!inside) return ErrorReply(kind, ServerCode::Error, notYet ? kMsgCodeNotYet : kMsgCodeExpired);
    }
    // The time test has to come before this call, which does the redeeming; nothing below undoes
    // it.
    switch (store_.RedeemGiftCode(*gift, playerId, now)) {
        case RedeemResult::Redeemed:
            break;
        case RedeemResult::AlreadyUsedByPlayer:
            return ErrorReply(kind, ServerCode::Error, kMsgCodeUsed);
        case RedeemResult::Exhausted:
            return ErrorReply(kind, ServerCode::Error, kMsgCodeExhausted);
        case RedeemResult::Failed:
            return ErrorReply(kind, ServerCode::Error, kMsgStoreFailed);
    }
    json item = json::object();
    item["giftCode"] = gift->code;
    item["codeType"] = gift->codeType;
    item["codeDes"] = gift->codeDes;
    item["startTime"] = gift->startTime;
    item["endTime"] = gift->endTime;
    item["rewards"] = gift->rewards;
    json r = json::object();
    r["error"] = nullptr;
    r["data"] = item;
    return JsonReply(r.dump());
}

}  // namespace kitchen_server
