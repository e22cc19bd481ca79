/*
 * Shows what one gacha can give, on a page of prizes and a page of rates, with one page active at
 * a time. The opener's parameter brings the gacha, and the request for its details goes out only
 * when the opening animation has ended, so the parameter must come first. The answer fills the
 * prize list and the rate texts together, and a tapped prize opens the detail dialog for its type.
 */
#include "shops/gacha/detail/GachaDetailWindow.h"

#include "deco/DecoPartsDetailWindow.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "shops/CrystalDetailWindow.h"
#include "shops/gacha/GachaCalls.h"
#include "shops/gacha/detail/GachaDetailScroll.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(GachaDetailWindow, MenuDialogBase) {
    FIELD(m_Scroll);
    FIELD(m_BreakDownDisplayRoot);
    FIELD(m_EmissionRateDisplayRoot);
    FIELD(m_EmissionRateTextList);
    HANDLER(OnBreakDownButton);
    HANDLER(OnEmissionRateButton);
}

std::string GachaDetailWindow::RateText(float rate) {
    return fmt::format("{:.3f} %", rate);
}

void GachaDetailWindow::Initialize() {
    SetBreakDownDisplay();
}

void GachaDetailWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* param = arg.As<OpenParameter>()) m_GachaData = param->GachaData;
}

void GachaDetailWindow::OnOpenAnimEnd() {
    // The flag is raised even when no gacha was given, so only the first end of the animation can
    // start a request.
    if (std::exchange(m_IsOpen, true) || !m_GachaData) return;
    StartRoutine(GetGachaDetailData(m_GachaData->Id));
}

void GachaDetailWindow::SetBreakDownDisplay() {
    m_BreakDownDisplayRoot->SetActive(true);
    m_EmissionRateDisplayRoot->SetActive(false);
}

void GachaDetailWindow::SetEmissionRateDisplay() {
    m_BreakDownDisplayRoot->SetActive(false);
    m_EmissionRateDisplayRoot->SetActive(true);
}

Routine GachaDetailWindow::GetGachaDetailData(int gachaId) {
    const auto answer = co_await Call<NetworkRequestGachaDetail>(gachaId);
    // A failed call goes on with empty lists instead of returning, so the prize list is loaded
    // empty and each rate text reads "0.000 %".
    const std::vector<float> rates = answer ? answer.Detail.Rate.InOrder() : std::vector<float>{};
    m_Scroll->LoadData(answer ? answer.Detail.Lineup : std::vector<int>{}, {this, &GachaDetailWindow::ClickAction});
    for (size_t rarity = 0; rarity < m_EmissionRateTextList.size(); ++rarity) {
        // With three rates and five texts, texts 3 and 4 show 0; with more rates than texts, the
        // surplus is not shown.
        m_EmissionRateTextList[rarity]->SetText(RateText(rarity < rates.size() ? rates[rarity] : 0));
    }
}

void GachaDetailWindow::ClickAction(const GachaDetailItemData& item) {
    switch (MenuUtility::GetItemType(item.Id)) {
    case MenuDefs::ItemType::Crystal: return OpenCrystalDetailWindow(item.Id);
    case MenuDefs::ItemType::Building: return OpenDecoDetailWindow(item.Id);
    default: return;
    }
}

void GachaDetailWindow::OpenCrystalDetailWindow(int id) {
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::CrystalDetail, {},
                                              DialogParameter::With(CrystalDetailWindow::OpenParameter{id}));
}

/// A prize decoration is shown at its first level.
void GachaDetailWindow::OpenDecoDetailWindow(int id) {
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::DecoPartsDetial, {},
                                              DialogParameter::With(DecoPartsDetailWindow::OpenParameter{id, 1}));
}
