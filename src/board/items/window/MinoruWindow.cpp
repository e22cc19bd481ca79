/*
 * Fills a dialog from its open parameter: the three texts, then one row per resource with its
 * amounts before and after. Yes closes it with a CloseParameter, the back button closes it without
 * one.
 */
#include "board/items/window/MinoruWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

/// One resource, before and after.
class MinoruWindowInfo : public Component {
public:
    void Initialize(const MinoruWindow::TargetInfo& target) {
        m_TargetText->SetText(Format("{0} → {1}", target.Before, target.After));
        m_TargetIcon->GetObject().SetActive(target.ID != 0);
        // The image is looked up for a real id; 0 leaves just the amounts.
        if (target.ID != 0) m_TargetIcon->Apply(MenuUtility::GetItemImageName(target.ID));
    }

private:
    DESCRIBED;

    Ref<Text> m_TargetText;
    Ref<MultiImageSelector> m_TargetIcon;
};

DESCRIBE(MinoruWindowInfo, Component) {
    FIELD(m_TargetText);
    FIELD(m_TargetIcon);
}

DESCRIBE(MinoruWindow, MenuDialogBase) {
    FIELD(m_MessageText);
    FIELD(m_CaptionText);
    FIELD(m_NotesText);
    FIELD(m_Target);
    HANDLER(OnClickYes);
}

void MinoruWindow::SetCustomParam(const DialogValue& arg) {
    const auto* given = arg.As<OpenParameter>();
    if (!given) return;
    m_MessageText->SetText(given->Message);
    m_CaptionText->SetText(given->Caption);
    m_NotesText->SetText(given->Notes);
    // m_Target sets the limit: with 3 rows and 2 targets the third row is hidden, and with 4
    // targets the fourth is not shown.
    for (size_t row = 0; row < m_Target.size(); ++row) {
        const bool isUsed = row < given->TargetData.size();
        m_Target[row]->GetObject().SetActive(isUsed);
        if (isUsed) m_Target[row]->Initialize(given->TargetData[row]);
    }
}
