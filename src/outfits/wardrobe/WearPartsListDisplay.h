#pragma once

#include "data/user/UserAvatarWearSetData.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

/// Names the part that is worn in each of its slots.
class WearPartsListDisplay : public Component {
public:
    /// One line of the list: a slot and the label that names what it holds.
    struct WearParts {
        AvatarDefs::Parts Type = AvatarDefs::Parts::Head;
        Ref<Text> PartsNameText;
        FIELDS(Type, PartsNameText)
    };

    void UpdatePartsName(const OutfitParts& worn);
    /// The name shown for a slot, or "Unkown" for a slot that the list has no line for.
    std::string GetPartsName(AvatarDefs::Parts slot) const;

private:
    DESCRIBED;

    /// A part without a record reads "なし".
    static void SetPartsName(const WearParts& line, int partId);

    std::vector<WearParts> m_WearPartsList;
};
