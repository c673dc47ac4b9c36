#pragma once
// The recipe book's saved record: the state of every recipe (owned, new, star and small level).
#include <memory>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/restaurant/recipe_data.pb.h"

namespace Tolmek_HotFix {

struct RecipeItemData {
    std::string recipeID;
    bool isUnlock = false;
    bool isNew = false;
    ProtectedInt level{0};
    ProtectedInt smallLevel{0};

    const Configs::RecipeItem* cfg() const { return Configs::Get_Recipe(recipeID); }
    // The recipe points of the star and small level (cell `level` of starUpPoint; cell 10 whole).
    int32_t recipePoint() const;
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
