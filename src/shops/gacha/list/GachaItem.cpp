/*
 * Fills one cell of the gacha list: its buy buttons, end date, bonus mark and banner. The cell
 * keeps a copy of its row, from which the detail dialog is opened later. The banner picture stays
 * switched off while its texture is loading, so that an unfinished one is not seen.
 */
#include "shops/gacha/list/GachaItem.h"

#include "app/tutorial/TutorialManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "net/NetWorkURL.h"
#include "shops/gacha/detail/GachaDetailWindow.h"
#include "shops/gacha/list/GachaBuyButton.h"
#include "ui/screens/Dialogs.h"
#include "ui/widgets/UIRawImageDownload.h"

DESCRIBE(GachaItem, TableViewCellBase) {
    FIELD(m_Animator);
    FIELD(m_PickupRawImage);
    FIELD(m_Buttons);
    FIELD(m_EventDateRoot);
    FIELD(m_EventDateText);
    FIELD(m_BonusText);
    HANDLER(OnDetailButton);
}

void GachaItem::UpdateContent(const GachaItemData& data) {
    Setup(data);
}

void GachaItem::Setup(const GachaItemData& data) {
    m_GachaData = data;
    const auto& buttons = data.GachaData.ButtonDataList;
    bool hasBonus = false;
    for (size_t index = 0; index < m_Buttons.size(); ++index) {
        // Buttons beyond the entries get null and hide themselves: with two entries and four
        // buttons, the last two vanish.
        m_Buttons[index]->Setup(index < buttons.size() ? &m_GachaData : nullptr,
                                index < buttons.size() ? &buttons[index] : nullptr);
        // A hidden button keeps the bonus count of its former setup, so the count matters only
        // while the button is active.
        hasBonus |= m_Buttons[index]->GetObject().IsActiveSelf() && m_Buttons[index]->PlayBonusNum() > 0;
    }
    m_Animator->SetBool("Rare", data.GachaData.Type == GachaDefs::GachaType::Rare);
    // An empty end date hides the whole date block, not just its text.
    m_EventDateRoot->SetActive(!data.GachaData.EndData.empty());
    m_EventDateText->SetText(data.GachaData.EndData);
    m_BonusText->SetActive(hasBonus);

    m_PickupRawImage->SetTextureURL(NetWorkURL::ImageURL(data.BannerName));
    m_BannerWait = StartRoutine(ShowBannerWhenLoaded());
}

Routine GachaItem::ShowBannerWhenLoaded() {
    const Ref<RawImage> picture = m_PickupRawImage->GetObject().Get<RawImage>();
    if (!picture) co_return;
    picture->SetEnabled(false);
    co_await NextFrame();
    co_await Until([this] { return m_PickupRawImage->IsDone(); });
    picture->SetEnabled(true);
}

void GachaItem::OnDetailButton() {
    // A tap does nothing while a tutorial is running.
    if (TutorialManager::Instance()->IsNowEnableTutorial()) return;
    MenuDialogManager::Instance()->OpenDialog(
        MenuDialogId::GachaDetail, {}, DialogParameter::With(GachaDetailWindow::OpenParameter{m_GachaData.GachaData}));
}

void GachaItem::OnDestroyed() {
    if (m_PickupRawImage) m_PickupRawImage->ReleaseRawImage();
}
