/*
 * Turns the player's record into a JSON document and back, and saves it on the device. One member
 * table drives ToJson, FromJson and the fast FlatReader, so a row added there reaches all three.
 * Parse tries FlatReader first and falls back to the general parser, so both must give the same
 * record for any document the fast one accepts. Save stores the whole document, while the Update
 * methods each change one sensitive value, save that part and may dispatch events.
 */
#include "game/data/cloud_player_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/preferences.h"
#include "game/data/json_text.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"

namespace Tolmek_HotFix {

namespace {

// The JSON members in their order: the one list the writer and the reader share.
struct Member {
    const char* name;
    // A row sets exactly one of these three pointers. The code tests nullable, then text, and
    // takes what is left as the flag, so a row with none set would dereference a null member
    // pointer.
    std::optional<std::string> CloudPlayerData::*nullable = nullptr;
    std::string CloudPlayerData::*text = nullptr;
    bool CloudPlayerData::*flag = nullptr;
};
using C = CloudPlayerData;
// Row order is the order ToJson writes; reading goes by name and does not depend on it.
const Member kMembers[] = {
    {"_id", &C::_id},
    {"openId", &C::openId},
    {"fakeId", &C::fakeId},
    {"regTime", &C::regTime},
    {"userName", &C::userName},
    {"sensitiveDataStr", &C::sensitiveDataStr},
    {"newArchive", nullptr, nullptr, &C::newArchive},
    {"PB_GameItems", nullptr, &C::PB_GameItems},
    {"PB_MergeData", nullptr, &C::PB_MergeData},
    {"PB_Employees", nullptr, &C::PB_Employees},
    {"PB_RecipeData", nullptr, &C::PB_RecipeData},
    {"PB_DecorationItems", nullptr, &C::PB_DecorationItems},
    {"PB_DecorationAreaData", nullptr, &C::PB_DecorationAreaData},
    {"PB_EvaluateData", nullptr, &C::PB_EvaluateData},
    {"PB_ShopData", nullptr, &C::PB_ShopData},
    {"PB_TaskData", nullptr, &C::PB_TaskData},
    {"PB_RandomEventData", nullptr, &C::PB_RandomEventData},
    {"PB_ScratchData", nullptr, &C::PB_ScratchData},
    {"PB_MergeActivityData", nullptr, &C::PB_MergeActivityData},
    {"PB_MergeOrderActivityData", nullptr, &C::PB_MergeOrderActivityData},
    {"PB_GamePassContainers", nullptr, &C::PB_GamePassContainers},
    {"PB_BlessData", nullptr, &C::PB_BlessData},
    {"PB_Floor2Data", nullptr, &C::PB_Floor2Data},
    {"PB_SimulateDecorationData", nullptr, &C::PB_SimulateDecorationData},
    {"PB_GardenData", nullptr, &C::PB_GardenData},
    {"PB_DailyBlessData", nullptr, &C::PB_DailyBlessData},
};
// 6 nullable texts, 1 flag and 19 plain texts. A row added or dropped stops the build until this
// count is changed too.
static_assert(std::size(kMembers) == 26);

// A string member as the server may send it: text, null, or a plain number or flag in its text form.
std::optional<std::string> ReadString(const nlohmann::json& v, const char* name) {
    if (v.is_null()) return std::nullopt;
    if (v.is_string()) return v.get<std::string>();
    // The number 12 becomes the text "12" and true becomes "true"; an object or array goes on to
    // the throw.
    if (v.is_number() || v.is_boolean()) return v.dump();
    throw std::invalid_argument(std::string("document member ") + name + " is not a string");
}

}  // namespace

// Made up front because the Update methods dereference sensitiveData without a test.
CloudPlayerData::CloudPlayerData() : sensitiveData(std::make_unique<SensitiveData>()) {}
CloudPlayerData::~CloudPlayerData() = default;

constinit engine::Hook<void()> CloudPlayerData::updateEnvScoreTask{"TaskManager.UpdateEnvScoreTask"};
constinit engine::Hook<int64_t(const std::string&, bool)> CloudPlayerData::itemCount{"ItemManager.GetItemData"};

// Gives 0, 1, 2 and so on, one sequence shared by all callers for the life of the process.
size_t CloudPlayerData::NextShelfIndex() {
    static size_t next = 0;
    return next++;
}

std::string CloudPlayerData::ToJson() const {
    // An estimate: 512 for names and short members, the sensitive text twice as room for escapes,
    // the plain texts once. With 1000 bytes of sensitive text and 3000 of plain texts it is 512 +
    // 2000 + 3000 = 5512.
    size_t size = 512 + (sensitiveDataStr ? sensitiveDataStr->size() * 2 : 0);
    for (const Member& m : kMembers)
        if (m.text) size += (this->*m.text).size();
    JsonText w(size);
    w.BeginObject();
    for (const Member& m : kMembers) {
        w.Key(m.name);
        if (m.nullable) w.NullableString(this->*m.nullable);
        else if (m.text) w.String(this->*m.text);
        else w.Bool(this->*m.flag);
    }
    w.EndObject();
    return w.Take();
}

std::unique_ptr<CloudPlayerData> CloudPlayerData::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("the document is not a JSON object");
    auto d = std::make_unique<CloudPlayerData>();
    for (const Member& m : kMembers) {
        auto it = j.find(m.name);
        // An absent member keeps its value from construction, so a document with fewer members
        // still loads.
        if (it == j.end()) continue;
        if (m.nullable) {
            // A nullable member keeps the difference between null and text; even the text "null"
            // is stored as it stands.
            d.get()->*m.nullable = ReadString(*it, m.name);
        } else if (m.text) {
            auto s = ReadString(*it, m.name);
            // A plain text has no null state, so both JSON null and the text "null" become an
            // empty string.
            d.get()->*m.text = s && *s != "null" ? std::move(*s) : std::string();
        } else if (it->is_boolean()) {
            d.get()->*m.flag = it->get<bool>();
        } else if (!it->is_null()) {
            // Reached for a number, text or nested value; null was let through above and keeps the
            // default. The message can name newArchive because it is the table's only flag.
            throw std::invalid_argument("document member newArchive is not a flag");
        }
    }
    return d;
}

void CloudPlayerData::Save() {
    Serialize();
    // Set before ToJson below, so the stored document already carries the flag as true.
    newArchive = true;
    // The last-seen time goes with the document in one commit: a device copy that is newer than the
    // server's must carry the newer time, or the next start would adopt the older server copy.
    engine::PreferenceStore::Batch batch(engine::PlayerPrefs::Store());
    PlayerData::FlushOfflineTime();
    PlayerData::SetString("_data", ToJson());
    ++PlayerData::wholeSaveCount;
}

void CloudPlayerData::UpdateEnvScore(int32_t value, bool notify) {
    int32_t old = sensitiveData->envScore;
    sensitiveData->envScore = value;
    updateEnvScoreTask();
    sensitiveData->Save();
    // Only a fall is announced, as a positive amount: 80 to 75 dispatches 5, while 75 to 80 is
    // saved without an event.
    if (notify && old - value >= 1) {
        EventManager::Dispatch(EventRefreshStoreLight{});
        EventManager::Dispatch(EventEnvScoreChanged(old - value));
    }
}

void CloudPlayerData::UpdateMaxOfflineTime(float value, bool notify) {
    float old = sensitiveData->maxOfflineTime;
    sensitiveData->maxOfflineTime = value;
    sensitiveData->Save();
    // Being a float, a fall smaller than one counts too: 2.5 to 2 dispatches 0.5.
    if (notify && old - value > 0) EventManager::Dispatch(EventMaxOfflineTimeChanged(old - value));
}

void CloudPlayerData::UpdateQueueTime(int32_t value, bool notify) {
    int32_t old = sensitiveData->queueTime;
    sensitiveData->queueTime = value;
    sensitiveData->Save();
    // Same rule in whole numbers: 30 to 20 dispatches 10, and an equal or higher value is only
    // saved.
    if (notify && old - value > 0) EventManager::Dispatch(EventQueueTimeChanged(old - value));
}

namespace {

// The device's own documents are one flat object of texts, nulls and flags, mostly long Base64
// texts. This reader takes exactly that shape in one pass without building a JSON tree; anything
// else (a number, a nested value, a malformed text) gives none, and the general parser decides.
class FlatReader {
public:
    // Keeps pointers into the caller's text and no copy, so that text must outlive the reader.
    explicit FlatReader(std::string_view t) : p_(t.data()), end_(t.data() + t.size()) {}

    // Takes key, colon and value, then a comma or the closing brace. Any mismatch returns null and
    // drops the half-filled record, so the caller never sees a partial one. An empty object gives
    // a record with its defaults.
    std::unique_ptr<CloudPlayerData> Read() {
        auto d = std::make_unique<CloudPlayerData>();
        Skip();
        if (!Eat('{')) return nullptr;
        Skip();
        if (Eat('}')) return Finish(std::move(d));
        std::string key, value;
        for (;;) {
            Skip();
            if (!String(key)) return nullptr;
            Skip();
            if (!Eat(':')) return nullptr;
            Skip();
            // Null for an unknown key. Its value is still read below, so its syntax is checked
            // before it is ignored.
            const Member* m = Find(key);
            if (p_ < end_ && *p_ == '"') {
                if (!String(value)) return nullptr;
                if (m && !Text(*d, *m, std::move(value))) return nullptr;
                value.clear();
            } else if (Word("null")) {
                // Null overwrites instead of being skipped, because a key may come twice and the
                // last one must win: openId "a" and then openId null ends as null.
                if (m && m->nullable) d.get()->*m->nullable = std::nullopt;
                else if (m && m->text) (d.get()->*m->text).clear();
                else if (m) d.get()->*m->flag = false;  // null keeps the default (a later one wins)
            } else if (p_ < end_ && (*p_ == 't' || *p_ == 'f')) {
                bool b = *p_ == 't';
                if (!Word(b ? "true" : "false")) return nullptr;
                // A true or false in a text member is stored as that word, matching what
                // ReadString makes of it.
                if (m && m->flag) d.get()->*m->flag = b;
                else if (m && !Text(*d, *m, b ? "true" : "false")) return nullptr;
            } else {
                return nullptr;
            }
            Skip();
            // After a comma the loop demands another key, so a trailing comma before the brace is
            // refused here and then by the general parser.
            if (Eat(',')) continue;
            if (Eat('}')) return Finish(std::move(d));
            return nullptr;
        }
    }

private:
    static const Member* Find(std::string_view key) {
        for (const Member& m : kMembers)
            if (key == m.name) return &m;
        return nullptr;
    }
    // The same rules as FromJson for a text value.
    static bool Text(CloudPlayerData& d, const Member& m, std::string v) {
        if (m.nullable) d.*m.nullable = std::move(v);
        else if (m.text) d.*m.text = v != "null" ? std::move(v) : std::string();
        else return false;  // a text where a flag belongs: the general parser reports it
        return true;
    }
    std::unique_ptr<CloudPlayerData> Finish(std::unique_ptr<CloudPlayerData> d) {
        Skip();
        // Anything but whitespace after the closing brace makes the whole text malformed.
        return p_ == end_ ? std::move(d) : nullptr;
    }
    void Skip() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Eat(char c) {
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    // Moves on only after a full match, so a caller can try something else at the same place. The
    // next character is not looked at: in nullx the x fails the comma or brace test in Read.
    bool Word(std::string_view w) {
        if (static_cast<size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }
    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // Reads four hex digits, high one first: 00e9 builds 0, 0, 14, then 14 * 16 + 9 = 233. On
    // failure the position stays, but v may hold a partial value.
    bool Hex4(uint32_t& v) {
        if (end_ - p_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            int h = Hex(p_[i]);
            if (h < 0) return false;
            v = v << 4 | static_cast<uint32_t>(h);
        }
        p_ += 4;
        return true;
    }
    // Picks the shortest form by range, with six bits in each trailing byte. U+00E9 gives C3 A9:
    // 0xE9 >> 6 is 3, and its low six bits are 0x29.
    static void PutUtf8(std::string& out, uint32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    // One well-formed UTF-8 sequence (no overlong forms, no surrogates, at most U+10FFFF).
    bool Utf8() {
        auto u = [&](ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        // The bounds test comes first, so a sequence cut off by the end of the text is refused
        // without reading past it.
        auto cont = [&](ptrdiff_t i) { return i < end_ - p_ && (u(i) & 0xC0) == 0x80; };
        unsigned char c = u(0);
        int n;
        // C0 and C1 could only begin overlong forms, and F5 upward would pass U+10FFFF, so the
        // lead byte alone rules them out.
        if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c >= 0xE0 && c <= 0xEF) n = 2;
        else if (c >= 0xF0 && c <= 0xF4) n = 3;
        else return false;
        for (int i = 1; i <= n; ++i)
            if (!cont(i)) return false;
        // Four lead bytes narrow the second byte: less than A0 after E0 or 90 after F0 is
        // overlong, more than 9F after ED is a surrogate, and more than 8F after F4 starts at
        // U+110000.
        if (c == 0xE0 && u(1) < 0xA0) return false;
        if (c == 0xED && u(1) > 0x9F) return false;
        if (c == 0xF0 && u(1) < 0x90) return false;
        if (c == 0xF4 && u(1) > 0x8F) return false;
        p_ += n + 1;
        return true;
    }
    // A JSON string into `out`; runs of plain characters are copied at once.
    bool String(std::string& out) {
        // Callers reuse the same string, so text from the previous key or value must go first.
        out.clear();
        if (!Eat('"')) return false;
        for (;;) {
            const char* run = p_;
            while (p_ < end_) {
                auto c = static_cast<unsigned char>(*p_);
                if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
                ++p_;
            }
            out.append(run, static_cast<size_t>(p_ - run));
            // The text ended before the closing quote.
            if (p_ == end_) return false;
            auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON allows control characters in a string only as escapes, so a raw line break
            // fails here.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const char* start = p_;
                if (!Utf8()) return false;
                out.append(start, static_cast<size_t>(p_ - start));
                continue;
            }
            ++p_;  // the backslash
            if (p_ == end_) return false;
            char e = *p_++;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp;
                    if (!Hex4(cp)) return false;
                    // A low surrogate is valid only as the second half of a pair, which the next
                    // branch consumes.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t lo;
                        if (!Word("\\u") || !Hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) return false;
                        // Each half carries ten bits. For D83D DE00 that is 0x10000 + (0x3D << 10)
                        // + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    PutUtf8(out, cp);
                    break;
                }
                default: return false;
            }
        }
    }

    const char* p_;
    const char* end_;
};

}  // namespace

// A null from the fast reader is not yet an error: a regTime sent as a number fails there and
// loads through FromJson as text. Malformed JSON throws from the general parser, and a wrongly
// typed member throws from FromJson, so callers must expect exceptions.
std::unique_ptr<CloudPlayerData> CloudPlayerData::Parse(std::string_view text) {
    if (auto d = FlatReader(text).Read()) return d;
    return FromJson(nlohmann::json::parse(text));
}

}  // namespace Tolmek_HotFix
