#pragma once

#include "data/wire/BannerInfo.h"
#include "ui/screens/MenuDialogBase.h"

/// The wardrobe.
class CordeWindowFullDialog : public MenuDialogBase {
public:
    struct OpenParameter {
        std::vector<BannerInfo> Banners{};
    };
};
