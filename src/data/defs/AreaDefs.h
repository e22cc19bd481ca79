#pragma once

/// The regions of the map.
namespace AreaDefs {

/// Zero means no region in a record, and every region in a query.
enum class Region { Non, All = 0, Hokkaido, Tohoku, Kanto, Chubu, Kinki, Chugoku, Shikoku, Kyusyu, Num };

} // namespace AreaDefs
