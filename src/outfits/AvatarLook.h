#pragma once

#include "data/user/UserAvatarWearSetData.h"

/// What an avatar has on, and the rules by which parts push each other off. The default parts fill whatever nothing
/// else covers. An id that the table lacks changes nothing.
struct AvatarLook {
    /// The part in each slot: 0 where a part of another slot covers it.
    OutfitParts parts{};
    /// The part whose picture each body element shows, or 0.
    std::array<int, AvatarDefs::PartsElementNum> elements{};

    /// Later slots are put on over earlier ones.
    static AvatarLook Dressed(const OutfitParts& worn, const OutfitParts& defaults);

    AvatarLook With(int partId, const OutfitParts& defaults) const;
    AvatarLook Without(int partId, const OutfitParts& defaults) const;
    /// Puts a slot's default part back.
    void Restore(AvatarDefs::Parts slot, const OutfitParts& defaults);
    /// Shows the default part `defaultId` on the elements of a slot, and nothing where it has no picture.
    static void PartsRemoveEmulate(AvatarDefs::Parts slot, int defaultId,
                                   std::array<int, AvatarDefs::PartsElementNum>& elements);
};
