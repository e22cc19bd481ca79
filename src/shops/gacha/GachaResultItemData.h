#pragma once

/// One prize of the result windows.
struct GachaResultItemData {
    int MasterId = 0;
    bool IsNew = false; ///< The player has it for the first time.
};
