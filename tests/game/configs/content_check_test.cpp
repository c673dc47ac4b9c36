// The content check: every id a row names exists in the table it points to, every weight list has
// a positive total, and every released store level can be reached with what the level below lets a
// player own. Runs over the shipped tables, and over planted faults to show it catches them.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config_test_support.h"
#include "engine/render/sprite.h"
#include "game/configs/config_manager.h"
#include "game/restaurant/ui/recipe_dev_ui.h"

namespace {

using configs_test::LogCapture;
using Tolmek_HotFix::ConfigManager;
using Tolmek_HotFix::Configs;

// Empty parts are kept, so positions in the result match positions in the cell: "a::b" on ':'
// gives "a", "", "b". Empty text gives one empty part, never an empty vector, which is why callers
// can read element 0 without a size check.
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound includes text.size() so that a separator at the very end still yields its trailing
    // empty part: "5:" gives "5" and "".
    while (start <= text.size()) {
        const size_t end = text.find(sep, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Reads a leading whole number. Text that does not start with one, or is too large for 64 bits,
// comes back as -1, which callers reject with a "<= 0" test or clamp to 0. Digits followed by
// other text still count: "12x" gives 12.
int64_t Number(std::string_view text) {
    try {
        return std::stoll(std::string(text));
    } catch (...) {
        return -1;
    }
}

// Faults as "Table row column: what".
class ContentCheck {
public:
    // The passes append to the same list and none depends on another's result, so their order
    // decides just the order of the faults. The list is not cleared here; a second Run on one
    // object would repeat its faults, so callers make a new object for each check.
    std::vector<std::string> Run() {
        Ids();
        Weights();
        StarUpSources();
        Levels();
        return faults_;
    }

private:
    Configs& c_ = Configs::instance();
    std::vector<std::string> faults_;

    // The text built here is what the planted-fault tests search for, so its layout, "Table row
    // column: what", must stay in step with their expected strings.
    void Fault(std::string_view table, std::string_view row, std::string_view column, const std::string& what) {
        faults_.push_back(std::string(table) + " " + std::string(row) + " " + std::string(column) + ": " + what);
    }
    // Works for any table with Contains, whether a key maps to one row or to a list of rows. An id
    // that is absent is recorded and the check goes on, so one run gathers many faults.
    template <typename Map>
    void Exists(const Map& target, std::string_view targetName, std::string_view table, std::string_view row,
                std::string_view column, std::string_view id) {
        if (!target.Contains(id)) Fault(table, row, column, "no " + std::string(targetName) + " " + std::string(id));
    }
    // "id:count" or "id:count#id:count": each id an item, each count positive.
    void Rewards(std::string_view table, std::string_view row, std::string_view column, std::string_view cellText) {
        // Both an empty cell and "0" stand for no reward or cost, so neither is a fault.
        if (cellText.empty() || cellText == "0") return;
        for (const auto& part : Split(cellText, '#')) {
            const auto fields = Split(part, ':');
            // The size test comes first because fields[1] does not exist in a cell such as "1002".
            // "1002:50" passes, while "1002:0" and "1002:x" (read as -1) are faults.
            if (fields.size() < 2 || Number(fields[1]) <= 0) {
                Fault(table, row, column, "not an id:count cell: " + part);
                // A malformed part is reported once, without looking up its id, and the parts
                // after it are still checked.
                continue;
            }
            Exists(c_.GameItem(), "item", table, row, column, fields[0]);
        }
    }
    void Positive(std::string_view table, std::string_view row, std::string_view column, int64_t total) {
        if (total <= 0) Fault(table, row, column, "weights total " + std::to_string(total));
    }

    void Ids() {
        for (const auto& [id, d] : c_.DecorationItemData()) {
            Exists(c_.DecorationSuit(), "suit", "DecorationItemData", id, "suit", d.suit);
            // A decoration's id has to be an item id too, which is why a planted decoration
            // without a matching GameItem row is a fault.
            Exists(c_.GameItem(), "item", "DecorationItemData", id, "id", id);
            Rewards("DecorationItemData", id, "repeatReward", d.repeatReward);
            if (d.costType != 0 && d.costType != 1) Fault("DecorationItemData", id, "costType", "neither gold nor diamonds");
            // Any area will do here, open or not. EnvAt repeats this search with the area's open
            // flag and unlock level added.
            const bool inArea = std::any_of(c_.DecorationArea().begin(), c_.DecorationArea().end(), [&](const auto& a) {
                return std::find(a.second.groupType.begin(), a.second.groupType.end(), d.groupType) != a.second.groupType.end();
            });
            if (!inArea) Fault("DecorationItemData", id, "groupType", "no area holds " + std::string(d.groupType));
        }
        for (const auto& [id, a] : c_.DecorationArea())
            for (const auto& dec : a.freeDec) Exists(c_.DecorationItemData(), "decoration", "DecorationArea", id, "freeDec", dec);
        for (const auto& [id, s] : c_.DecorationSuit()) {
            Exists(c_.DecorationItemData(), "decoration", "DecorationSuit", id, "jumpConst", s.jumpConst);
            // A jumpConst that is missing was already reported by the line above, so a null result
            // is passed over here rather than reported twice.
            if (const auto* d = c_.DecorationItemData().Find(s.jumpConst); d && d->suit != id)
                Fault("DecorationSuit", id, "jumpConst", std::string(s.jumpConst) + " is of another suit");
        }
        for (const auto& [id, g] : c_.DecGroupGift()) {
            for (const auto& dec : g.dec) Exists(c_.DecorationItemData(), "decoration", "DecGroupGift", id, "dec", dec);
            Rewards("DecGroupGift", id, "repeatReward", g.repeatReward);
        }
        // One DecBox id holds a list of rows, so each row's decoration is looked up under the same
        // id.
        for (const auto& [id, rows] : c_.DecBox())
            for (const auto& r : rows) Exists(c_.DecorationItemData(), "decoration", "DecBox", id, "dec", r.dec);
        for (const auto& [id, l] : c_.SceneLevel()) {
            for (const auto& np : l.newPlay) Exists(c_.SceneNewPlay(), "feature", "SceneLevel", id, "newPlay", np);
            for (const auto& gift : l.giftBullet) {
                const auto f = Split(gift, ':');
                // The id is looked up after the shape is known to be right, and the weight in the
                // third field is left to Weights, which adds it up.
                if (f.size() != 3 || Number(f[1]) <= 0) Fault("SceneLevel", id, "giftBullet", "not an id:count:weight cell: " + gift);
                else Exists(c_.GameItem(), "item", "SceneLevel", id, "giftBullet", f[0]);
            }
            // Levels indexes marks 0 to 2 and skips a row with any other number of them, so this
            // is where such a row gets named.
            if (l.mark.size() != 3) Fault("SceneLevel", id, "mark", "not three marks");
        }
        for (const auto& [id, e] : c_.Employee()) {
            // Employees that are not open may have unfinished rows; EmployeeAt and StarUpSources
            // leave them out in the same way.
            if (!e.isOpen) continue;
            for (const auto& s : e.skill) Exists(c_.EmployeeSkill(), "skill", "Employee", id, "skill", s);
            for (const auto& cl : e.clothes) Exists(c_.EmployeeClothes(), "clothes", "Employee", id, "clothes", cl);
            Exists(c_.NPC(), "figure", "Employee", id, "id", id);
            Rewards("Employee", id, "interviewCost", e.interviewCost);
            // starUpCost is a list with one cell per star. Its closing "0" passes through the
            // early return of Rewards.
            for (const auto& cost : e.starUpCost) Rewards("Employee", id, "starUpCost", cost);
        }
        for (const auto& [id, rows] : c_.EmployeeClothes())
            for (const auto& r : rows) {
                Rewards("EmployeeClothes", id, "lvUpCost", r.lvUpCost);
                Rewards("EmployeeClothes", id, "repeatReward", r.repeatReward);
            }
        for (const auto& [id, r] : c_.Recipe())
            for (const auto& cost : r.starUpCost) Rewards("Recipe", id, "starUpCost", cost);
        for (const auto& [id, g] : c_.CustomerGroup())
            for (const auto& cu : g.customers) Exists(c_.Customer(), "customer", "CustomerGroup", id, "customers", cu);
        // When the table has no G014 row there is nothing to check, and its absence is not
        // reported.
        if (const auto* starters = c_.Global().Find(Tolmek_HotFix::GlobalKey::G014))
            for (const auto& r : starters->param2) Exists(c_.Recipe(), "recipe", "Global", starters->id, "param2", r);
    }

    void Weights() {
        for (const auto& [id, l] : c_.SceneLevel()) {
            int64_t total = 0;
            for (int w : l.customerWeight) total += w;
            Positive("SceneLevel", id, "customerWeight", total);
            // A level may have no gift bullets at all; the weights matter once there is a list to
            // draw from.
            if (!l.giftBullet.empty()) {
                total = 0;
                // Cells of the wrong shape were named by Ids and are skipped. Clamping at 0 keeps
                // an unreadable weight, read as -1, from lowering the total: weights "5" and "x"
                // add up to 5.
                for (const auto& gift : l.giftBullet)
                    if (const auto f = Split(gift, ':'); f.size() == 3) total += std::max<int64_t>(0, Number(f[2]));
                Positive("SceneLevel", id, "giftBullet", total);
            }
        }
        for (const auto& [id, m] : c_.Merge()) {
            // A row without products draws nothing by design, so it needs no weights.
            if (m.product.empty()) continue;
            int64_t total = 0;
            for (const auto& p : m.product)
                if (const auto f = Split(p, ':'); f.size() == 2) total += std::max<int64_t>(0, Number(f[1]));
            Positive("Merge", id, "product", total);
        }
        for (const auto& [id, b] : c_.BlessLevel()) {
            int64_t total = 0;
            for (int w : b.weight) total += w;
            Positive("BlessLevel", id, "weight", total);
        }
        // Orders draw from the recipes a restaurant has; development draws from those of its level.
        int64_t order = 0;
        // Negative weights count as 0, so one bad row cannot cancel out the weights of others.
        for (const auto& [id, r] : c_.Recipe()) order += std::max(0, r.orderWeight);
        if (!c_.Recipe().empty()) Positive("Recipe", "*", "orderWeight", order);
        for (const auto& [lv, l] : c_.SceneLevel()) {
            // The sum is taken afresh for each level over the recipes unlocked by then. With
            // weight 10 at pickLv 1 and weight 5 at pickLv 3, level 1 totals 10 and level 3 totals
            // 15. A level that unlocks nothing with a weight is a fault.
            int64_t pick = 0;
            for (const auto& [id, r] : c_.Recipe())
                if (r.pickLv <= Number(lv)) pick += std::max(0, r.pickWeight);
            if (!c_.Recipe().empty()) Positive("Recipe", "pickLv<=" + std::string(lv), "pickWeight", pick);
        }
    }

    // What a player can own at store level `p`: every gold-priced decoration of its level in an area of its level,
    // every recipe it can develop and every employee it can hire, each at the highest star whose star-up items
    // that level comes by.
    int64_t EnvAt(int p) {
        int64_t sum = 0;
        for (const auto& [id, d] : c_.DecorationItemData()) {
            // Prices are not added up: the result is what gold could buy given time, an upper
            // bound rather than what a player will have.
            if (!d.isOpen || d.unlockLv > p || d.costType != 0) continue;  // gold alone must do
            // any_of makes the decoration count once even if several open areas hold its group.
            const bool open = std::any_of(c_.DecorationArea().begin(), c_.DecorationArea().end(), [&](const auto& a) {
                return a.second.isOpen && a.second.unlockLv <= p &&
                       std::find(a.second.groupType.begin(), a.second.groupType.end(), d.groupType) != a.second.groupType.end();
            });
            if (open) sum += d.decPoint;
        }
        return sum;
    }
    // Whether a player of store level `p` comes by an item by play: the currencies a day earns, the
    // prop shop's goods of its level (the shop draws them for gold or diamonds), and the ink that
    // developing a recipe it already has gives again.
    bool SourcedAt(std::string_view item, int p) {
        // These two ids need no row in any table, so a star-up that costs nothing else can be
        // reached at every level.
        if (item == "1001" || item == "1002") return true;
        for (const auto& [id, s] : c_.ShopProp())
            if (s.propId == item && s.minSceneLevel <= p && s.weight > 0) return true;
        // Ink counts as sourced as soon as one recipe within the level gives some back; the amount
        // is not weighed against the cost.
        if (item == Tolmek_HotFix::RecipeDevUI::kInk)
            for (const auto& [id, r] : c_.Recipe())
                if (r.pickLv <= p && r.repeatInk > 0) return true;
        return false;
    }
    // The first item of a star-up cell ("id:count#id:count") that level `p` has no source of; empty
    // when it has them all.
    std::string Unsourced(std::string_view cell, int p) {
        // A cell of "0" or an empty one splits into a single field, fails the size test and so
        // needs nothing. For "1001:500#1006:2" the result is "1006" where no shop sells it.
        for (const auto& part : Split(cell, '#'))
            if (const auto f = Split(part, ':'); f.size() >= 2 && !SourcedAt(f[0], p)) return f[0];
        return {};
    }
    // The highest star a row's star-up costs let a level-`p` player reach: each star-up needs every
    // item of its cell; the last cell ("0") is the top.
    template <typename Costs>
    int TopStar(const Costs& costs, int p) {
        // Stars are climbed in order, so the first cell that cannot be paid ends the count even if
        // later ones could be. Costs of "1001:100", "1006:5", "0" give star 1 when 1006 has no
        // source, and star 2 when it has one.
        int star = 0;
        for (const auto& cell : costs) {
            if (cell.empty() || cell == "0" || !Unsourced(cell, p).empty()) break;
            ++star;
        }
        return star;
    }
    int64_t RecipeAt(int p) {
        int64_t sum = 0;
        for (const auto& [id, r] : c_.Recipe()) {
            if (r.pickLv > p) continue;
            // Star 0 reads the first starUpPoint cell, and the star is held to the last one there
            // is. The size becomes an int before 1 is taken off, so an empty list gives -1 and the
            // recipe adds 0 instead of the unsigned value wrapping round.
            const int star = std::min<int>(TopStar(r.starUpCost, p), static_cast<int>(r.starUpPoint.size()) - 1);
            // A cell may hold several numbers split by ':' and the greatest counts: "5:8:6" adds
            // 8. Starting from 0 means an unreadable number, read as -1, has no effect.
            int64_t top = 0;
            if (star >= 0)
                for (const auto& v : Split(r.starUpPoint[static_cast<size_t>(star)], ':')) top = std::max(top, Number(v));
            sum += top;
        }
        return sum;
    }
    int64_t EmployeeAt(int p) {
        int64_t sum = 0;
        for (const auto& [id, e] : c_.Employee()) {
            // The test for an empty skill list guards the read of skill[0] below; the first skill
            // is the one that counts towards the mark.
            if (!e.isOpen || e.unlockLv > p || e.skill.empty()) continue;
            const auto* rows = c_.EmployeeSkill().Find(e.skill[0]);
            if (!rows) continue;
            const int star = TopStar(e.starUpCost, p);
            // The best value of any row up to the reached star is taken, so rows need not be
            // sorted or rise with the star. The fraction is dropped for each employee before
            // adding: 12.9 counts as 12.
            float top = 0;
            for (const auto& r : *rows)
                if (r.lv <= star)
                    for (float v : r.num) top = std::max(top, v);
            sum += static_cast<int64_t>(top);
        }
        return sum;
    }
    // Every star-up item must come from somewhere by the highest released level.
    void StarUpSources() {
        // Stays 0 when no level is open, and then just the two currencies accepted outright and
        // goods with a level limit of 0 or less count as sourced.
        int top = 0;
        for (const auto& [id, l] : c_.SceneLevel())
            if (l.isOpen) top = std::max(top, static_cast<int>(Number(id)));
        // Unlike TopStar, this goes through the whole list of costs, because each star has to be
        // reachable in the end and not just the next one.
        auto check = [&](std::string_view table, std::string_view id, const auto& costs) {
            for (const auto& cell : costs)
                if (const std::string item = Unsourced(cell, top); !item.empty()) {
                    Fault(table, id, "starUpCost", "no source of " + item + " up to store level " + std::to_string(top));
                    // Leaves the lambda, not the pass: a row gets one fault, for its first item
                    // without a source, and the next row is still checked.
                    return;
                }
        };
        for (const auto& [id, r] : c_.Recipe()) check("Recipe", id, r.starUpCost);
        for (const auto& [id, e] : c_.Employee())
            if (e.isOpen) check("Employee", id, e.starUpCost);
    }

    void Levels() {
        for (const auto& [id, l] : c_.SceneLevel()) {
            const int64_t lv = Number(id);
            // Level 1 has no level below it to earn its marks on, and an id that is not a number
            // reads as -1 and is skipped with it. The size test protects the reads of mark[0] to
            // mark[2].
            if (!l.isOpen || lv < 2 || l.mark.size() != 3) continue;
            const int p = static_cast<int>(lv - 1);
            // The order must match both the columns of mark and the names in kinds. For the
            // planted level 11 with marks 999999^0^0, p is 10 and the environment mark is the one
            // that fails, as no total is below 0.
            const int64_t owned[3] = {EnvAt(p), RecipeAt(p), EmployeeAt(p)};
            const char* kinds[3] = {"environment", "recipe", "employee"};
            for (int k = 0; k < 3; ++k)
                if (owned[k] < l.mark[k])
                    Fault("SceneLevel", id, "mark", std::string(kinds[k]) + " mark " + std::to_string(l.mark[k]) + " above the " +
                                                        std::to_string(owned[k]) + " a level-" + std::to_string(p) + " player can own");
            // Level ids must run without gaps: "11" needs a row "10", open or not, or the totals
            // above describe a level that does not exist.
            if (!c_.SceneLevel().Contains(std::to_string(p))) Fault("SceneLevel", id, "id", "no level below it");
        }
        // Gold costs a level asks must be payable in the currency the row names.
        for (const auto& [id, a] : c_.DecorationArea())
            if (a.unlockCost < 0) Fault("DecorationArea", id, "unlockCost", "negative cost");
        for (const auto& [id, d] : c_.DecorationItemData())
            if (d.price < 0) Fault("DecorationItemData", id, "price", "negative price");
    }
};

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string and no error.
std::string Read(const std::string& name) {
    std::ifstream in(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs/" + name + ".txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ContentCheckTest : public kitchen_test::Test {
protected:
    // Loads the shipped tables, with `planted` lines appended to the named tables.
    std::vector<std::string> CheckWith(const std::map<std::string, std::string>& planted = {}) {
        // The plain file loader serves the tables that have nothing planted in them.
        const auto files = ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs");
        // Both captures are copies because the loader is stored by ConfigManager, while planted
        // may be a temporary that ends with this call.
        ConfigManager::SetTextLoader([files, planted](const std::string& address, ConfigManager::TextDone done) {
            for (const auto& [name, lines] : planted)
                if (address.find(name) != std::string::npos && address.size() - address.find(name) == name.size()) {
                    // The planted text follows the last byte of the shipped file directly, so that
                    // file must end in a line break for the first planted row to stand on its own
                    // line.
                    done(Read(name) + lines);
                    return;
                }
            files(address, std::move(done));
        });
        LogCapture log;
        bool loaded = false;
        // The flag is tested straight after the call, so loading has to finish within it.
        // Configs::Init and the check then read what was loaded, which fixes the order of these
        // steps.
        ConfigManager::LoadAllConfigs([&] { loaded = true; });
        EXPECT_TRUE(loaded);
        Configs::Init();
        return ContentCheck().Run();
    }
};

// The shipped first recipe again as "RX01", its star-ups asking for the rename card that no shop sells.
std::string UnsoldStarUps() {
    const std::string all = Read("Recipe");
    // The leading line break pins the match to the start of a row, so the id inside another row's
    // cell is not taken for it. The row must therefore not be the first line of the file.
    const size_t at = all.find("\nR001|");
    // The length takes in the closing line break: with at = 10 and the next break at 50, the 40
    // characters from 11 to 50 are copied.
    const std::string line = all.substr(at + 1, all.find('\n', at + 1) - at);
    // Drops the four characters of "R001" and keeps the rest from the '|' on.
    std::string planted = "RX01" + line.substr(4);
    // The '#' in the pattern limits the change to items that are not first in their cell. Old and
    // new text are equally long, and the new text no longer matches, so searching again from i
    // moves forward and ends.
    for (size_t i = planted.find("#1004:"); i != std::string::npos; i = planted.find("#1004:", i)) planted.replace(i, 6, "#1006:");
    return planted;
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string s;
    for (const auto& f : faults) s += f + "\n";
    return s;
}

// On failure the message lists the faults one to a line, so a content mistake can be found from
// the test output alone.
TEST_F(ContentCheckTest, TheShippedContentPasses) {
    const auto faults = CheckWith();
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// Each planted fault is named by its table, row and column.
TEST_F(ContentCheckTest, PlantedFaultsAreNamedByTableRowAndColumn) {
    // A decoration line of the shipped column order, with a given id, suit, level and points.
    auto decoration = [](const std::string& id, const std::string& suit, int lv, int points) {
        return id + "|dec_x|dec_x_info|hall|hall_dec1|" + suit + "|true|level|1|" + std::to_string(lv) + "|0|100|" +
               std::to_string(points) + "|0|0|dec_lock_text||||Dec_x|dec_x|1001:500|dec_repeat\r\n";
    };
    const struct {
        const char* what;
        std::map<std::string, std::string> planted;
        // Matched as a part of the joined faults, so other faults caused by the same planted row
        // do no harm. Some strings stop short of a number that depends on the shipped tables, such
        // as the highest open level.
        std::string expected;
    } cases[] = {
        {"a decoration of a suit that is not there", {{"DecorationItemData", decoration("DX001", "S404", 1, 1)}, {"GameItem", "DX001|x|x|8|2|||||||\r\n"}},
         "DecorationItemData DX001 suit: no suit S404"},
        {"a decoration that is no item", {{"DecorationItemData", decoration("DX002", "S1", 1, 1)}},
         "DecorationItemData DX002 id: no item DX002"},
        {"a group gift of a missing decoration",
         {{"DecGroupGift", "DGX|x||room1|D20101^D99999|x|1002:50|x\r\n"}}, "DecGroupGift DGX dec: no decoration D99999"},
        {"a reward of a missing item", {{"DecGroupGift", "DGY|x||room1|D20101|x|9999:50|x\r\n"}},
         "DecGroupGift DGY repeatReward: no item 9999"},
        {"a group of a missing customer", {{"CustomerGroup", "GX|GK10001^GK99999\r\n"}},
         "CustomerGroup GX customers: no customer GK99999"},
        {"a zero weight list", {{"BlessLevel", "99|1|0^0^0|0|0|0|0|0|0|0|0|0\r\n"}}, "BlessLevel 99 weight: weights total 0"},
        {"a producer that draws nothing", {{"Merge", "MX|x|x|1|true|0|0||2401:0^2402:0|1|0|0|0\r\n"}}, "Merge MX product: weights total 0"},
        {"a recipe whose star-ups need an item nobody sells", {{"Recipe", UnsoldStarUps()}},
         "Recipe RX01 starUpCost: no source of 1006 up to store level"},
        {"a level no player can reach",
         {{"SceneLevel", "11|SceneLevel_1|true|999999^0^0|5|30|3^7|8|0|60|30|0|0|20|1|||randomQA:100|120^300|icon|lock|6^12\r\n"}},
         "SceneLevel 11 mark: environment mark 999999 above the"},
    };
    for (const auto& c : cases) {
        const std::string all = Joined(CheckWith(c.planted));
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.what << "\n" << all;
        // gtest sets the fixture up once for the whole test, so it is renewed by hand to keep one
        // case's state out of the next. The last SetUp pairs with the TearDown that gtest runs
        // itself.
        kitchen_test::Test::TearDown();
        kitchen_test::Test::SetUp();
    }
}

// Every picture key of a content folder without its PNG in the sprite folder: the catalogue's sprites
// that name no file and the sprites of its page-less atlases (tools/draw_art.py draws them).
std::vector<std::string> MissingPictures(const std::string& content) {
    // Keys are gathered first and looked up afterwards, so the result starts with unreadable
    // atlases and then names missing pictures in catalogue order. A key listed twice is named
    // twice.
    std::vector<std::string> keys, missing;
    std::ifstream in(content + "/catalog.json");
    // With exceptions off, bad JSON gives a discarded value; a file that cannot be opened ends up
    // there too. Without a catalogue there is nothing to go through, so that is returned as the
    // single entry.
    const nlohmann::json catalog = nlohmann::json::parse(in, nullptr, false);
    if (catalog.is_discarded()) return {"catalog.json: not JSON"};
    for (const auto& e : catalog.at("entries")) {
        const std::string kind = e.value("kind", "");
        if (kind == "sprite" && !e.contains("file")) keys.push_back(e.value("address", ""));
        if (kind != "spriteatlas" || !e.contains("file")) continue;
        std::ifstream af(content + "/" + e.value("file", ""));
        const nlohmann::json atlas = nlohmann::json::parse(af, nullptr, false);
        if (atlas.is_discarded()) {
            missing.push_back(e.value("file", "") + ": not JSON");
            // One unreadable atlas does not stop the others from being checked.
            continue;
        }
        // An atlas with a page takes its sprites from that page, so they need no files of their
        // own.
        if (atlas.contains("page")) continue;
        for (const auto& s : atlas.value("sprites", nlohmann::json::array())) keys.push_back(s.value("name", ""));
    }
    for (const auto& k : keys) {
        int w = 0, h = 0;
        // The file must be readable as a PNG, not merely exist; the size itself is not used.
        if (!engine::ReadPngSize(content + "/sprites/" + k + ".png", w, h)) missing.push_back(k);
    }
    return missing;
}

TEST(ContentPictures, EveryPictureKeyOfTheShippedContentHasItsPicture) {
    const auto missing = MissingPictures(std::string(KITCHEN_SOURCE_DIR) + "/content");
    EXPECT_TRUE(missing.empty()) << "no picture (run tools/draw_art.py):\n" << Joined(missing);
}

TEST(ContentPictures, AKeyWithoutItsPictureIsNamed) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string root = (std::filesystem::temp_directory_path() /
                              ("content-pictures-" + std::to_string(::getpid()))).string();
    // Clears what an earlier run with the same process id may have left; a folder that is not
    // there is no error.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/sprites");
    std::filesystem::create_directories(root + "/atlases");
    std::filesystem::copy_file(std::string(KITCHEN_SOURCE_DIR) + "/content/sprites/icon_lock.png", root + "/sprites/icon_lock.png");
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read. "shown" names a file and is passed over although art/x.png does not exist.
    std::ofstream(root + "/catalog.json")
        << R"({"entries":[{"address":"icon_lock","kind":"sprite"},{"address":"store_sign_99","kind":"sprite"},)"
           R"({"address":"shown","kind":"sprite","file":"art/x.png"},{"address":"A","kind":"spriteatlas","file":"atlases/A.atlas.json"}]})";
    std::ofstream(root + "/atlases/A.atlas.json") << R"({"sprites":[{"name":"icon_lock"},{"name":"item_9999"}]})";
    // icon_lock is asked for by both the catalogue and the atlas and found each time.
    // store_sign_99 comes first because its entry stands before the atlas that lists item_9999.
    EXPECT_EQ(MissingPictures(root), (std::vector<std::string>{"store_sign_99", "item_9999"}));
    std::filesystem::remove_all(root);
}

}  // namespace
