#pragma once

namespace SoundControl {

enum class Category { NONE = -1, BGM, JINGLE, VOICE, SYSTEM, SE, SE_3D };

constexpr int CategoryCount = static_cast<int>(Category::SE_3D) + 1;

/// Whether a sound plays on or stops when its fade ends.
enum class FadeType { None, VolumeChange, Stop };

/// Where a positional sound stands: on its guide, on an object that follows the guide, or where the guide was.
enum class Se3DType { Attach, Sync, Async };

} // namespace SoundControl
