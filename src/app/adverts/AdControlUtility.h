#pragma once

/// The reward videos of the advert spots on the map.
namespace AdControlUtility {

void PlayAdsense(int mapId);

} // namespace AdControlUtility
