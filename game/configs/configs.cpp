/*
 * Keeps the raw table texts, builds a view of a table when it is first asked for, and serves row
 * lookups and text translation from those views. The texts live in one static cache shared by all
 * registries, so a new registry can build its views again from them. A built view does not pick up
 * text injected later; it is built anew only through Init or in a registry put in place by Set.
 * Replaced views and registries are kept, which keeps row pointers handed out earlier valid until
 * ResetForTests.
 */
#include "game/configs/configs.h"

#include "engine/core/resets.h"
#include "game/configs/config_build.h"
#include "game/configs/config_log.h"

namespace Tolmek_HotFix {

namespace {

// A static inside a function is constructed on the first call, so it is ready even when called
// during the start-up of another source file.
std::unique_ptr<Configs>& Holder() {
    static std::unique_ptr<Configs> current;
    return current;
}

// Registries replaced through Set stay alive: rows handed out from them must not dangle.
std::vector<std::unique_ptr<Configs>>& Retired() {
    static std::vector<std::unique_ptr<Configs>> retired;
    return retired;
}

// A miss is logged as the table name, "_不存在_" and the key, and gives null, so callers must test
// the result.
template <typename V>
const V* FindOrLog(const ConfigMap<V>& view, std::string_view table, std::string_view key) {
    if (const V* found = view.Find(key)) return found;
    std::string msg(table);
    msg += "_不存在_";
    msg += key;
    ConfigLog::Error(msg);
    return nullptr;
}

// `what` must not be empty, since an empty match would never move start forward. Inserted text is
// not searched again.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, start)) {
        out.append(text.substr(start, at - start));
        out.append(with);
        start = at + what.size();
    }
    out.append(text.substr(start));
    return out;
}

// "{0}", "{1}" ... by argument; "{{" and "}}" stand for single braces. A placeholder whose index
// has no argument, or that is not an index at all, is left as written.
std::string FormatArgs(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as the literal "{0}"
        // and takes no argument.
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            // Reads at most six digits, which keeps index small. With a seventh, the character at
            // j is not "}", and the placeholder is copied as text.
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i <= 6) {
                index = index * 10 + static_cast<size_t>(text[j] - '0');
                ++j;
            }
            // For "{1}" with arguments "a" and "b", j stops on "}" with index 1 and "b" is
            // appended; i = j lets the loop step past the brace. Braces inside an argument are not
            // expanded.
            if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
                out += args[index];
                i = j;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

Configs::Configs() = default;
Configs::~Configs() = default;

const std::vector<std::string>& Configs::ConfigFiles() {
#define KITCHEN_CONFIG_NAME(N, F, B) #N,
    // The names come from the same macro list that declares the views and rows, so a table added
    // there appears here too.
    static const std::vector<std::string> files{KITCHEN_CONFIG_TABLES(KITCHEN_CONFIG_NAME)};
#undef KITCHEN_CONFIG_NAME
    return files;
}

std::unordered_map<std::string, ConfigStruct>& Configs::ConfigCache() {
    static std::unordered_map<std::string, ConfigStruct> cache;
    return cache;
}

Configs& Configs::instance() {
    auto& current = Holder();
    if (!current) {
        ConfigFiles();
        current = std::make_unique<Configs>();
        ConfigCache();
    }
    return *current;
}

// Passing null installs an empty registry, so there is always one to use. The old one is moved to
// Retired first, because the assignment below would otherwise destroy it together with its rows.
void Configs::Set(std::unique_ptr<Configs> data) {
    auto& current = Holder();
    if (current) Retired().push_back(std::move(current));
    current = data ? std::move(data) : std::make_unique<Configs>();
}

void Configs::Init() {
    Configs& c = instance();
// The old view must be saved before Init_ overwrites its pointer, or the rows already handed out
// would be freed.
#define KITCHEN_CONFIG_REBUILD(N, F, B)        \
    if (c.N##_) c.retired_.push_back(c.N##_); \
    c.Init_##N();
    KITCHEN_CONFIG_TABLES(KITCHEN_CONFIG_REBUILD)
#undef KITCHEN_CONFIG_REBUILD
}

namespace {
// References into an unordered_map survive the insertion of other tables, so the returned entry
// stays valid until the cache is cleared.
ConfigStruct& CacheEntry(const std::string& key) {
    auto& cache = Configs::ConfigCache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, ConfigStruct{}).first;
        it->second.tableName = key;
    }
    return it->second;
}
}  // namespace

void Configs::InjectCacheData(const std::string& key, std::string_view data) {
    CacheEntry(key).Inject(data);
}

void Configs::InjectOwnedCacheData(const std::string& key, std::string data) {
    CacheEntry(key).InjectOwned(std::move(data));
}

// Fills three parallel lists in the plan, where position i in fields, kinds and types describes
// column i of the table. Views are still created when this returns false; the failure shows only
// in the log.
bool Configs::PrepareBuild(const std::string& tableName, const ConfigFieldTable& fields, ConfigBuildPlan& plan) {
    auto& cache = ConfigCache();
    auto it = cache.find(tableName);
    if (it == cache.end()) {
        ConfigLog::Error(tableName + "数据丢失");
        return false;
    }
    const ConfigStruct& data = it->second;
    // Without columns the cells cannot be matched to fields. This is the state when no text so far
    // carried both marker lines with equal counts.
    if (data.CacheHeaders.empty()) {
        ConfigLog::Error(tableName + "键值丢失");
        return false;
    }
    // Points into the cache and copies nothing, so the plan must not be used after the cache is
    // cleared.
    plan.data = &data;
    plan.fields.reserve(data.CacheHeaders.size());
    plan.kinds.reserve(data.CacheHeaders.size());
    plan.types.reserve(data.CacheHeaders.size());
    for (const ConfigHeader& h : data.CacheHeaders) {
        std::string type = h.CorrectType();
        plan.fields.push_back(fields.Find(h.Property));
        // Must run before the move below, which empties `type`.
        plan.kinds.push_back(ColumnKindOf(type));
        plan.types.push_back(std::move(type));
    }
    return true;
}

// Compares the name with each table in turn and only looks at the pointer, so asking never
// triggers a build.
bool Configs::IsBuilt(std::string_view table) const {
#define KITCHEN_CONFIG_IS_BUILT(N, F, B) \
    if (table == #N) return N##_ != nullptr;
    KITCHEN_CONFIG_TABLES(KITCHEN_CONFIG_IS_BUILT)
#undef KITCHEN_CONFIG_IS_BUILT
    return false;
}

const ConfigFieldTable* Configs::FieldsOf(std::string_view table) {
#define KITCHEN_CONFIG_FIELDS_OF(N, F, B) \
    if (table == #N) return &N##Item::Fields();
    KITCHEN_CONFIG_TABLES(KITCHEN_CONFIG_FIELDS_OF)
#undef KITCHEN_CONFIG_FIELDS_OF
    return nullptr;
}

bool Configs::IsListTable(std::string_view table) {
// The form in the macro list, One or List, is pasted onto this prefix and picks the answer at
// compile time; a new form needs its own definition here.
#define KITCHEN_CONFIG_IS_LIST_One false
#define KITCHEN_CONFIG_IS_LIST_List true
#define KITCHEN_CONFIG_IS_LIST(N, F, B) \
    if (table == #N) return KITCHEN_CONFIG_IS_LIST_##F;
    KITCHEN_CONFIG_TABLES(KITCHEN_CONFIG_IS_LIST)
#undef KITCHEN_CONFIG_IS_LIST
    return false;
}

// Destroys the current and the retired registries, so registry references and row pointers
// obtained earlier must not be used afterwards.
void Configs::ResetForTests() {
    ConfigCache().clear();
    Retired().clear();
    Holder() = std::make_unique<Configs>();
}

std::string Configs::TranslateLanguage(std::string_view key) {
    Configs& c = instance();
    std::string_view text;
    // Uses Find instead of Get_Language, so a key found only in the second table logs no error.
    // Language wins when both have the key.
    if (const LanguageItem* row = c.Language().Find(key)) {
        text = row->Chinese;
    } else if (const TechLanguageItem* tech = c.TechLanguage().Find(key)) {
        text = tech->Chinese;
    } else {
        std::string msg = "Language_不存在_";
        msg += key;
        ConfigLog::Error(msg);
        return "MS" + std::string(key);
    }
    // Stored texts mark a line break as "<br>": "a<br>b" is returned as "a", CR LF, "b".
    return ReplaceAll(text, "<br>", "\r\n");
}

std::string Configs::TranslateLanguage(std::string_view key, const std::vector<std::string>& args) {
    // The arguments go in after "<br>" has been replaced, so a "<br>" inside an argument stays as
    // written.
    return FormatArgs(TranslateLanguage(key), args);
}

// Builds the row name for the empty-key message; the adjacent literals join at compile time into
// "List<", the table name and "Item>" for list tables.
#define KITCHEN_CONFIG_ROWNAME_One(N) #N "Item"
#define KITCHEN_CONFIG_ROWNAME_List(N) "List<" #N "Item>"

// Generates the accessor, the builder and the lookup of one table. Init_ stores the new view
// before filling it, so a table without text still ends up with a view and is not tried again on
// the next use. Get_ checks for an empty key before touching the registry, so such a call reports
// the caller's position and builds nothing.
#define KITCHEN_CONFIG_DEFINE_VIEW(N, F, B)                                                          \
    const KITCHEN_CONFIG_VIEW_##F(Configs::N##Item) & Configs::N() {                                 \
        if (!N##_) Init_##N();                                                                       \
        return *N##_;                                                                                \
    }                                                                                                \
    void Configs::Init_##N() {                                                                       \
        N##_ = std::make_shared<KITCHEN_CONFIG_VIEW_##F(N##Item)>();                                 \
        Init<N##Item>(*N##_, #N);                                                                    \
    }                                                                                                \
    KITCHEN_CONFIG_ROWREF_##F(Configs::N##Item) Configs::Get_##N(std::string_view key,               \
                                                                 const SourceSite& where) { \
        if (key.empty()) {                                                                           \
            ConfigLog::FrameworkError(KITCHEN_CONFIG_ROWNAME_##F(N) "  key Error == null", where);    \
            return nullptr;                                                                          \
        }                                                                                            \
        return FindOrLog(instance().N(), #N, key);                                                   \
    }
KITCHEN_CONFIG_TABLES(KITCHEN_CONFIG_DEFINE_VIEW)
#undef KITCHEN_CONFIG_DEFINE_VIEW

namespace {
// The initialiser runs during static initialisation and hands over ResetForTests; the variable
// exists only to make that call happen.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &Configs::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
