#pragma once

#include <string_view>

/// Sound effects in one call. Without a sound manager nothing is played.
namespace SoundUtil {

enum class SystemSE {
    Non = -1,
    Tap,
    DecideL,
    DecideS,
    Cancel,
    Error,
    WinOpen,
    WinClose,
    Switch,
    Cursor,
    SceneChange,
    NumMax
};

void PlaySE(std::string_view cuename);
void PlaySystemSE(SystemSE se);

void PlaySeTap();
void PlaySEOnDecide();
void PlaySEOnCancel();
void PlaySeError();
void PlaySeWindowOpen();
void PlaySeWindowClose();
void PlaySeSwitch();
void PlaySeCursor();
void PlaySeGetCoin();
void PlaySeGetDiamong();
void PlaySeGetOther();

} // namespace SoundUtil
