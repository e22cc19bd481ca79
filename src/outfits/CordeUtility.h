#pragma once

#include "outfits/lists/CordeItemData.h"

#include <span>

class CordeAvatarPreview;

/// What the wardrobe and the outfit shop both need to know.
namespace CordeUtility {

/// Whether a part covers several slots and would push off more than what is worn in `ownSlot`.
bool IsRemoveMultipleParts(const CordeAvatarPreview& preview, const MasterData::MasterCordeData& part,
                           AvatarDefs::Parts ownSlot);
bool IsRemoveMultipleParts(const CordeAvatarPreview& preview, const MasterData::MasterCordeData& part);

int GetTotalNeedCoin(std::span<const CordeItemData> items);
int GetTotalNeedGem(std::span<const CordeItemData> items);

/// The text, or the word for "none" when it is empty.
std::string OrNone(std::string text);
/// Empty for a part that the table lacks.
std::string PartName(int partId);

} // namespace CordeUtility
