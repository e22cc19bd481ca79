#pragma once

#include "data/wire/BannerInfo.h"
#include "ui/screens/MenuDialogBase.h"

/// The outfit shop.
class CordeShopFullWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::vector<BannerInfo> Banners{};
    };
};
