#pragma once

#include "ui/screens/MenuDialogBase.h"

/// The way into each of the shops.
class ShopTopWindow : public MenuDialogBase {
public:
    enum class ShopSelect { Top, Osusume, Benriitem, Kisekae, Diamond, Coin };

    struct OpenParameter {
        ShopSelect SelectShop = ShopSelect::Top;
        bool ForceMove = false;
    };
};
