/*
 * Fills the top bar of a full-screen window and passes its close button on to the window. Setup
 * has to come first, as it supplies the callback and registers the bar with the board's header.
 * From then on the header's data updates reach this bar through UpdateContents.
 */
#include "ui/hud/FullDialogHeaderController.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/HeaderController.h"
#include "ui/hud/UserInfoDisplay.h"
#include "ui/screens/MenuManager.h"

namespace {

/// A title's text id is this plus its type.
constexpr int TitleTextIdBase = 1500000;

} // namespace

DESCRIBE(FullDialogHeaderController, Component) {
    FIELD(m_ItemTitleText);
    FIELD(m_UserInfoDisplay);
    HANDLER(OnCloseButton);
}

void FullDialogHeaderController::Setup(SelectType selectType, Callback<void()> closeCallback, bool shopButtonVisible) {
    // The ids follow the order of the enum: TOP is 1 and gives 1500001, ETC is 21 and gives
    // 1500021. A type inserted in the middle would shift the titles after it, and one added after
    // ETC needs this range widened.
    if (selectType >= SelectType::TOP && selectType <= SelectType::ETC)
        m_ItemTitleText->SetText(
            Master().GetText(TextCategory::Home, TitleTextIdBase + static_cast<int>(selectType), false));
    if (closeCallback) m_CloseButtonCallback = std::move(closeCallback);
    m_UserInfoDisplay->ShowOwnProfile();
    m_UserInfoDisplay->Setup(shopButtonVisible);
    // Where there is no menu manager or no board header, the bar still works but is not
    // registered.
    if (!MenuManager::isExist()) return;
    if (const auto header = MenuManager::Instance()->GetHeader<HeaderController>())
        header->SetFullDialogHeaderReference(this);
}

void FullDialogHeaderController::UpdateContents() {
    m_UserInfoDisplay->DispDataUpdate(false);
}

void FullDialogHeaderController::SetVisibleParts(bool isDiamond, bool isCoin, bool isApple) {
    m_UserInfoDisplay->SetVisibleDiamondParts(isDiamond);
    m_UserInfoDisplay->SetVisibleCoinParts(isCoin);
    m_UserInfoDisplay->SetVisibleAppleParts(isApple);
}

void FullDialogHeaderController::OnCloseButton() {
    SoundUtil::PlaySEOnCancel();
    m_CloseButtonCallback();
}
