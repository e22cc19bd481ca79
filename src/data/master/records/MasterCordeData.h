#pragma once

#include "data/defs/AvatarDefs.h"
#include "engine/core/Record.h"

#include <array>
#include <vector>

namespace MasterData {

/// An outfit part.
struct MasterCordeData {
    int Id = 0;
    int NameId = 0;
    int DescriptionId = 0;
    AvatarDefs::Parts CategoryId{};
    int SeriesId = 0;
    int DressingPoint = 0;
    int EventBonusId = 0;
    int EventBonusParam = 0;
    std::array<int, AvatarDefs::PartsElementNum> PartsElement{}; ///< 1 draws the element, -1 clears it.
    int UseInitReg = 0;                                          ///< 1: can be chosen at registration.
    FIELDS(Id, NameId, DescriptionId, CategoryId, SeriesId, DressingPoint, EventBonusId, EventBonusParam, PartsElement,
           UseInitReg)

    /// The slots whose parts this one pushes off when it is put on.
    std::vector<AvatarDefs::Parts> RejectCategoryId() const;
    /// The slots to refill when this one is taken off.
    std::vector<AvatarDefs::Parts> RecoveryRejectCategoryId() const;
};

/// The slot whose default part fills a body element.
AvatarDefs::Parts SlotOf(AvatarDefs::PartsElement element);

} // namespace MasterData
