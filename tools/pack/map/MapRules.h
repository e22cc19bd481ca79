#pragma once

namespace pack {

class MapSource;

/// Throws at the first place where a map could not be played: out of the camera's reach, cut off or ending blindly at
/// some stage of opening, too thick with junctions, or with stations too few, too near or too far apart.
void CheckMapRules(const MapSource& map);

} // namespace pack
