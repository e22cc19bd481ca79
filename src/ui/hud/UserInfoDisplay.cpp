/*
 * Fills the name, the level, the experience gauge and the gem, apple and coin counters from one
 * profile, which Profile() picks afresh on each call. Setup hands the counters their numbers and
 * the action behind their buttons; DispDataUpdate passes on later numbers, either at once or as
 * counting routines. A tap on the gem or coin counter comes back through CallShopAction, which
 * closes the dialogs and then shows the shop.
 */
#include "ui/hud/UserInfoDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/HudWindows.h"
#include "ui/hud/ShownPlayer.h"
#include "ui/hud/header/UserResourceDisplay.h"
#include "ui/screens/Dialogs.h"

namespace {

// Ceiling for a gem or coin count: a rise to 12000000 counts up to 9999999 and stops there.
constexpr int MostShown = 9999999;

/// How far the player is on the way to the next level; nothing at the highest.
std::optional<float> LevelProgress(const UserProfileData& profile) {
    const auto* level = Master().GetMasterPlayerLevelData(profile.m_UserLevel);
    const auto* next = Master().GetMasterPlayerLevelData(profile.m_UserLevel + 1);
    // Equal thresholds would divide by zero. With 100 points needed for this level and 200 for the
    // next, 150 points give 0.5.
    if (!level || !next || next->Exp == level->Exp) return std::nullopt;
    return static_cast<float>(profile.m_NowExp - level->Exp) / static_cast<float>(next->Exp - level->Exp);
}

Routine GoShopping(ShopTopWindow::ShopSelect shopType) {
    co_await CloseAllDialogs();
    co_await HudWindows::ShowShop(shopType);
}

} // namespace

DESCRIBE(UserInfoDisplay, Component) {
    OPTIONAL_FIELD(m_NameText);
    OPTIONAL_FIELD(m_LevelText);
    OPTIONAL_FIELD(m_ExpGauge);
    FIELD(m_GemParts);
    FIELD(m_AppleParts);
    FIELD(m_CoinParts);
}

void UserInfoDisplay::Setup(bool shopButtonVisible) {
    const UserProfileData& profile = Profile();
    const UserResourceDisplay::ShopAction toShop{this, &UserInfoDisplay::CallShopAction};
    ShowIdentity();
    m_GemParts->Setup(profile.m_Gem, 0, toShop, shopButtonVisible);
    // No shop action here: OnAppleButton asks about a sale and never calls it.
    m_AppleParts->Setup(profile.m_Apple, profile.m_MaxApple, {}, shopButtonVisible);
    m_CoinParts->Setup(profile.m_Coin, 0, toShop, shopButtonVisible);
}

void UserInfoDisplay::DispDataUpdate(bool isInit) {
    const UserProfileData& profile = Profile();
    ShowIdentity();
    // Nothing can count while it is hidden.
    if (isInit || !GetObject().IsActive()) {
        m_GemParts->ChangeValueForce(profile.m_Gem, MostShown);
        m_AppleParts->ChangeValueForce(profile.m_Apple, profile.m_MaxApple);
        m_CoinParts->ChangeValueForce(profile.m_Coin, MostShown);
        return;
    }
    StartRoutine(m_GemParts->ChangeValue(profile.m_Gem, MostShown));
    // The value is its own ceiling, so apples beyond the maximum are still counted to: 120 of 100
    // ends at 120.
    StartRoutine(m_AppleParts->ChangeValue(profile.m_Apple, profile.m_Apple));
    StartRoutine(m_AppleParts->ChangeMaxValue(profile.m_MaxApple));
    StartRoutine(m_CoinParts->ChangeValue(profile.m_Coin, MostShown));
}

void UserInfoDisplay::ShowIdentity() {
    const UserProfileData& profile = Profile();
    if (m_NameText) m_NameText->SetPlainText(profile.m_UserName);
    if (m_LevelText) m_LevelText->SetText(std::to_string(profile.m_UserLevel));
    // A visited player's gauge is empty. Without a progress, as at the highest level, the gauge
    // keeps the fill it has.
    if (m_ExpGauge) m_ExpGauge->fill = IsVisitedProfile() ? 0 : LevelProgress(profile).value_or(m_ExpGauge->fill);
}

const UserProfileData& UserInfoDisplay::Profile() const {
    return m_IsOwnProfile ? MyProfile() : ShownPlayer::Profile();
}

bool UserInfoDisplay::IsVisitedProfile() const {
    return !m_IsOwnProfile && ShownPlayer::Host();
}

void UserInfoDisplay::SetVisibleDiamondParts(bool state) {
    m_GemParts->GetObject().SetActive(state);
}

void UserInfoDisplay::SetVisibleCoinParts(bool state) {
    m_CoinParts->GetObject().SetActive(state);
}

void UserInfoDisplay::SetVisibleAppleParts(bool state) {
    m_AppleParts->GetObject().SetActive(state);
}

// The routine belongs to the dialog stack, since this display may be part of a window that it closes.
void UserInfoDisplay::CallShopAction(ShopTopWindow::ShopSelect shopType) {
    // A tap during a running visit is dropped, so two visits started here cannot overlap.
    if (!m_ShopVisit.IsRunning()) m_ShopVisit = MenuDialogManager::Instance()->StartRoutine(GoShopping(shopType));
}

Vec3 UserInfoDisplay::PosCoin() const {
    return m_CoinParts->RootPosition();
}

Vec3 UserInfoDisplay::PosCoinIcon() const {
    return m_CoinParts->IconPosition();
}
