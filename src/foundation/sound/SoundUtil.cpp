#include "foundation/sound/SoundUtil.h"

#include "foundation/sound/SoundManager.h"

namespace SoundUtil {
namespace {

/// By slot. SceneChange has no sound.
constexpr std::array SystemSECurName{"SE_sys_tap",       "SE_sys_decide_L", "SE_sys_decide_S",
                                     "SE_sys_cancel",    "SE_sys_error",    "SE_sys_win_open",
                                     "SE_sys_win_close", "SE_sys_switch",   "SE_sys_cursor"};

} // namespace

void PlaySE(std::string_view cuename) {
    if (const auto& sounds = SoundControl::SoundManager::Instance()) sounds->SePlay(cuename, false);
}

void PlaySystemSE(SystemSE se) {
    const int slot = static_cast<int>(se);
    if (slot >= 0 && slot < std::ssize(SystemSECurName)) PlaySE(SystemSECurName[slot]);
}

void PlaySeTap() {
    PlaySystemSE(SystemSE::Tap);
}

void PlaySEOnDecide() {
    PlaySystemSE(SystemSE::DecideS);
}

void PlaySEOnCancel() {
    PlaySystemSE(SystemSE::Cancel);
}

void PlaySeError() {
    PlaySystemSE(SystemSE::Error);
}

void PlaySeWindowOpen() {
    PlaySystemSE(SystemSE::WinOpen);
}

void PlaySeWindowClose() {
    PlaySystemSE(SystemSE::WinClose);
}

void PlaySeSwitch() {
    PlaySystemSE(SystemSE::Switch);
}

void PlaySeCursor() {
    PlaySystemSE(SystemSE::Cursor);
}

void PlaySeGetCoin() {
    PlaySE("SE_get_coin");
}

void PlaySeGetDiamong() {
    PlaySE("SE_get_diamond");
}

void PlaySeGetOther() {
    PlaySE("SE_get_other");
}

} // namespace SoundUtil
