#pragma once
// The recipe book's saved record: the state of every recipe (owned, new, star and small level), and
// the values a recipe's state and row give (price, points, flash chance, evaluation points).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/restaurant/recipe_data.pb.h"

namespace Tolmek_HotFix {

// The menu type of every recipe and dish; on plates `AllOK` marks a place for a dish of any type.
enum class eMenuType : int32_t {
    AllOK = -1,
    QianCai = 0,
    YinPin = 1,
    ZhuCai = 2,
    ShiShu = 3,
    ZhuShi = 4,
    TianDian = 5,
};

namespace MenuTypes {
// The six ordered types, in order.
inline constexpr eMenuType kAll[] = {eMenuType::QianCai, eMenuType::YinPin,  eMenuType::ZhuCai,
                                     eMenuType::ShiShu,  eMenuType::ZhuShi, eMenuType::TianDian};
// The page name of a type ("前菜" ...); empty outside 0 to 5.
std::string Name(eMenuType type);
// The max-level merge item that develops recipes of a type ("2006" ...); empty outside 0 to 5.
std::string MergeItem(eMenuType type);
}  // namespace MenuTypes

struct RecipeItemData {
    static constexpr int kMaxLevel = 10;

    std::string recipeID;
    bool isUnlock = false;
    bool isNew = false;
    ProtectedInt level{0};
    ProtectedInt smallLevel{0};

    const Configs::RecipeItem* cfg() const { return Configs::Get_Recipe(recipeID); }
    // Selling price and recipe points at the current star and small level (0 for a missing row or
    // a cell that does not read as a number).
    int32_t price() const;
    int32_t recipePoint() const;
    int32_t likePoint() const;
    float shinyChance() const;
    bool isMaxLevel() const { return level > 9; }

    // The value of a star/small-level cell list: below the top star the `smallLevel`-th number of
    // cell `level` split at ":"; at the top star the whole cell as one number.
    static int32_t StepValue(const std::vector<ConfigString>& cells, int level, int smallLevel);
};

// A holder of one Recipe row.
class Recipe {
public:
    const Configs::RecipeItem* cfg = nullptr;
    void SetData(const std::string& id) { cfg = Configs::Get_Recipe(id); }
};

class RecipeData : public ProtoDataBase, public iSerializedData {
public:
    using Message = pb::RecipeData;

    std::vector<std::unique_ptr<RecipeItemData>> recipeItemDatas;
    std::string recipeGuideStep = "0";
    ProtectedBool recipeHasGuide{false};

    void SaveNextFrame() override;
    // Writes PB_RecipeData of the live document.
    void Serialize() override;

    Message ToProto() const;
    static std::unique_ptr<RecipeData> FromProto(const Message& m);
    // Loads the live record; an empty or unreadable text gives a fresh book filled from the table.
    // The list is matched to the table afterwards in every case.
    static void DeSerialize(const std::string& content, bool isCloudData);
};

}  // namespace Tolmek_HotFix
