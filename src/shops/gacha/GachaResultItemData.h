#pragma once

/// A row of the result windows.
struct GachaResultItemData {
    int MasterId = 0;
    bool IsNew = false;
};
