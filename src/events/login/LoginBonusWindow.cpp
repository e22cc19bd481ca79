/*
 * Runs a login-bonus sheet from opening to its answer. SetCustomParam or KeepParameter must store
 * a parameter before Open, which otherwise stops after clearing the answer and the tap action.
 * Open fills the cells and starts Flow, whose steps run one after another: today's stamp, then the
 * end mark or the next cell's sparkle. ArmClose comes after these effects, so a tap cannot cut
 * them short.
 */
#include "events/login/LoginBonusWindow.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "events/login/LoginBonusItem.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/touch/InputReceiver.h"

DESCRIBE(LoginBonusWindow, MenuDialogBase) {
    FIELD(m_InputReceiver);
    FIELD(m_TitleBand);
    OPTIONAL_FIELD(m_RewardRoot);
    OPTIONAL_FIELD(m_RewardItemPrefab);
    FIELD(m_DateRoot);
    FIELD(m_SheetDataText);
    FIELD(m_ItemList);
}

void LoginBonusWindow::TitleBand::SetTitleText(std::string strTitle) {
    if (m_TitleText) m_TitleText->SetText(std::move(strTitle));
    Resize();
}

void LoginBonusWindow::TitleBand::Resize() {
    if (!m_TitleBandBG || !m_TitleText) return;
    RectTransform& band = *m_TitleBandBG->GetObject().Get<RectTransform>();
    // The band is the default width plus the title's: with 430 and a title 200 wide it becomes
    // 630. The height is kept.
    band.SetSize({m_DefaultWidth + m_TitleText->PreferredWidth(), band.Size().y});
}

void LoginBonusWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    m_CustomParam = param ? std::optional(*param) : std::nullopt;
}

void LoginBonusWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    m_CloseParam = {};
    // A tap action left from an earlier opening would close the window before its effects are
    // done.
    if (m_InputReceiver) m_InputReceiver->EndTouchAction = {};
    if (!m_CustomParam) return;
    ShowTerm();
    // A sheet that does not loop ends on its last day, whatever the server said.
    if (m_CustomParam->BonusInfo.is_loop == 0 && m_CustomParam->LoginDayNum == DayCount()) {
        // LoginDayNum counts from 1, so day 7 of 7 sets the flag, in time for Flow to read it.
        m_CustomParam->IsLastDate = true;
    }
    SetupItems();
    m_TitleBand.SetTitleText(Master().GetText(TextCategory::LoginBonusTitle, m_CustomParam->BonusInfo.titletext_id));
    // Days before today count as received: on day 4 this is 3, so cells 0 to 2 show their stamps
    // and Flow stamps cell 3. A new sheet has none.
    const int receivedDays = m_CustomParam->NewSheet ? 0 : m_CustomParam->LoginDayNum - 1;
    StartRoutine(Flow(receivedDays));
}

DialogValue LoginBonusWindow::Close() {
    MenuDialogBase::Close();
    return m_CloseParam;
}

void LoginBonusWindow::CloseWindow() {
    CloseSelf();
}

bool LoginBonusWindow::IsCloseArmed() const {
    return m_InputReceiver && m_InputReceiver->EndTouchAction;
}

void LoginBonusWindow::CreateItemList() {
    for (auto cell = m_ItemList.rbegin(); cell != m_ItemList.rend(); ++cell) {
        if (*cell) (*cell)->GetObject().DestroyNow();
    }
    // The list is emptied before the prefab is checked, so without a prefab the window ends up
    // with no cells.
    m_ItemList.clear();
    if (!m_RewardItemPrefab) return;
    for (int number = 1; number <= ItemMax; ++number) {
        const Ref<Object> copy =
            MenuUtility::CreateObject(m_RewardItemPrefab, m_RewardRoot ? m_RewardRoot : Ref<Object>(&GetObject()));
        copy->SetName("Item_" + std::to_string(number));
        if (const auto item = copy->Get<LoginBonusItem>()) m_ItemList.push_back(item);
    }
}

void LoginBonusWindow::ShowTerm() {
    if (!m_SheetDataText || !m_DateRoot) return;
    const std::string& term = m_CustomParam->BonusInfo.limit_text;
    m_DateRoot->SetActive(!term.empty());
    if (!term.empty()) m_SheetDataText->SetPlainText(term);
}

void LoginBonusWindow::SetupItems() {
    const int receivedDays = m_CustomParam->NewSheet ? 0 : m_CustomParam->LoginDayNum - 1;
    for (int index = 0; index < static_cast<int>(m_ItemList.size()); ++index) {
        LoginBonusItem& item = *m_ItemList[index];
        // Cells past the last day are hidden: with 7 days, cells 7 to 9 of ten get no contents.
        if (index < DayCount()) {
            item.Setup(&m_CustomParam->Contents[index], CellColors(), index, index < receivedDays);
        } else {
            item.Setup(nullptr, nullptr, 0, false);
        }
    }
}

void LoginBonusWindow::ArmClose() {
    if (m_InputReceiver) m_InputReceiver->EndTouchAction = {this, [this] { CloseWindow(); }};
}

Routine LoginBonusWindow::Flow(int completedId) {
    if (m_CustomParam->NewSheet) {
        co_await NextBonusEffectFlow(0);
        co_return;
    }
    co_await GetBonusEffectFlow(completedId);
    if (m_CustomParam->IsLastDate) {
        co_await LoginBonusEndFlow(completedId);
        ArmClose();
    } else if (m_CustomParam->LoginDayNum >= ItemMax) {
        // On day 10 there is no cell for tomorrow, so the sparkle is left out; a looping sheet
        // asks for its successor through the answer instead.
        if (m_CustomParam->BonusInfo.is_loop == 1) m_CloseParam.OpenNewSheet = true;
        ArmClose();
    } else {
        // completedId is today's cell, so the next one is tomorrow's; NextBonusEffectFlow arms the
        // close itself.
        co_await NextBonusEffectFlow(completedId + 1);
        co_await NextFrame();
    }
}

Routine LoginBonusWindow::GetBonusEffectFlow(int completeId) {
    if (completeId >= 0 && completeId < static_cast<int>(m_ItemList.size())) {
        co_await m_ItemList[completeId]->PlayStampAnimation();
    }
}

Routine LoginBonusWindow::LoginBonusEndFlow(int completeId) {
    if (completeId >= 0 && completeId < static_cast<int>(m_ItemList.size())) {
        co_await m_ItemList[completeId]->PlayLoginBonusEndAnimation();
    }
}

Routine LoginBonusWindow::NextBonusEffectFlow(int nextId) {
    if (nextId < 0 || nextId >= static_cast<int>(m_ItemList.size())) co_return;
    co_await m_ItemList[nextId]->PlayNextBonusAnimation();
    ArmClose();
}
