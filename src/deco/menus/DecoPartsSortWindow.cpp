/*
 * Lets the player pick a sort order and returns it when the window closes. Each order's handler
 * goes through Choose, which fills the result before closing, and Close then hands that result
 * over.
 */
#include "deco/menus/DecoPartsSortWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(DecoPartsSortWindow, MenuDialogBase) {
    FIELD(m_ButtonList);
    HANDLER(OnAcquisitionAscButton);
    HANDLER(OnAcquisitionDescButton);
    HANDLER(OnRarityAscButton);
    HANDLER(OnRarityDescButton);
    HANDLER(OnLevelAscButton);
    HANDLER(OnLevelDescButton);
    HANDLER(OnCloseButton);
}

std::string DecoPartsSortWindow::SortName(SortType type) {
    using namespace MasterTextHomeDefine;
    switch (type) {
    case SortType::AcquisitionAsc: return HomeText(DECO_PARTS_SORT_GET_ASC);
    case SortType::AcquisitionDesc: return HomeText(DECO_PARTS_SORT_GET_DESC);
    case SortType::RarityAsc: return HomeText(DECO_PARTS_SORT_RARITY_ASC);
    case SortType::RarityDesc: return HomeText(DECO_PARTS_SORT_RARITY_DESC);
    case SortType::LevelAsc: return HomeText(DECO_PARTS_SORT_LEVEL_ASC);
    case SortType::LevelDesc: return HomeText(DECO_PARTS_SORT_LEVEL_DESC);
    // Orders outside the six that are offered have no label.
    default: return "";
    }
}

void DecoPartsSortWindow::Initialize() {
    for (const SortButton& button : m_ButtonList) {
        SetButtonName(button);
    }
}

void DecoPartsSortWindow::SetButtonName(const SortButton& button) {
    if (button.ButtonName) button.ButtonName->SetText(SortName(button.Type));
}

DialogValue DecoPartsSortWindow::Close() {
    MenuDialogBase::Close();
    // The result must be complete before CloseSelf is called, as both ways out of the window make
    // sure.
    return m_ResultParam;
}

void DecoPartsSortWindow::OnAndroidBackButton() {
    MenuDialogBase::OnAndroidBackButton();
    // The back button counts as closing without a choice.
    OnCloseButton();
}

void DecoPartsSortWindow::Choose(SortType type) {
    m_ResultParam.Result = DialogParameter::ResultType::Yes;
    m_ResultParam.SortType = type;
    m_ResultParam.SortName = SortName(type);
    CloseSelf();
}

void DecoPartsSortWindow::OnCloseButton() {
    // Only the answer changes here. An order chosen in an earlier opening stays in the result, so
    // Result has to be read before SortType.
    m_ResultParam.Result = DialogParameter::ResultType::No;
    CloseSelf();
}
