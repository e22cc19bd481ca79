#pragma once

#include "shops/ShopTopWindow.h"

namespace engine {
class Image;
} // namespace engine
class UserResourceDisplay;

/// Shows the name, the level and the currencies of the player whose map is on the screen.
class UserInfoDisplay : public Component {
public:
    void Setup(bool shopButtonVisible);
    /// `isInit` sets the counters at once; otherwise they count.
    void DispDataUpdate(bool isInit);

    void SetVisibleDiamondParts(bool state);
    void SetVisibleCoinParts(bool state);
    void SetVisibleAppleParts(bool state);

    /// Closes every dialog, and opens the shop.
    void CallShopAction(ShopTopWindow::ShopSelect shopType);

    Vec3 PosCoin() const;
    Vec3 PosCoinIcon() const;

private:
    DESCRIBED;

    void ShowIdentity();

    Ref<Text> m_NameText;
    Ref<Text> m_LevelText;
    Ref<Image> m_ExpGauge;
    Ref<UserResourceDisplay> m_GemParts;
    Ref<UserResourceDisplay> m_AppleParts;
    Ref<UserResourceDisplay> m_CoinParts;
    RoutineHandle m_ShopVisit;
};
