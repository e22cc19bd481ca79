#pragma once

#include "shops/gacha/GachaResultItemData.h"
#include "ui/screens/MenuDialogBase.h"

/// The list of the gachas.
class GachaFullWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        /// The prizes of a play that has just ended.
        std::vector<GachaResultItemData> ResultDataList{};
    };
};
