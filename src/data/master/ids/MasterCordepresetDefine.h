#pragma once

/// The keys of the preset outfits.
namespace MasterCordepresetDefine {

enum ID : int { GIRL_UNIFORM01 = 1, BOY_UNIFORM01 };

} // namespace MasterCordepresetDefine
