#pragma once

#include "data/user/UserAvatarWearSetData.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

/// Names the part that is worn in each of its slots.
class WearPartsListDisplay : public Component {
public:
    void UpdatePartsName(const OutfitParts& worn);

private:
    DESCRIBED;

    std::vector<AvatarDefs::Parts> m_Slots;
    std::vector<Ref<Text>> m_WearPartsList; ///< One for each slot.
};
