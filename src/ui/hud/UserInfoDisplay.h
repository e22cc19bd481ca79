#pragma once

#include "shops/ShopTopWindow.h"

namespace engine {
class Image;
} // namespace engine
class UserProfileData;
class UserResourceDisplay;

/// Shows the name, the level and the currencies of the player whose map is on the screen, or of the player alone.
class UserInfoDisplay : public Component {
public:
    /// A full-screen window's wallet is the player's own, also on another player's map: its buttons buy for the
    /// player, and a visited player's profile carries no currencies.
    void ShowOwnProfile() { m_IsOwnProfile = true; }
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
    const UserProfileData& Profile() const;
    bool IsVisitedProfile() const;

    Ref<Text> m_NameText;
    Ref<Text> m_LevelText;
    Ref<Image> m_ExpGauge;
    Ref<UserResourceDisplay> m_GemParts;
    Ref<UserResourceDisplay> m_AppleParts;
    Ref<UserResourceDisplay> m_CoinParts;
    RoutineHandle m_ShopVisit;
    bool m_IsOwnProfile = false;
};
