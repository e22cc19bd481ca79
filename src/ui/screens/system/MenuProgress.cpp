/*
 * Shows a message and a progress text on a panel that is switched on and off as a whole.
 */
#include "ui/screens/system/MenuProgress.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/widgets/UIGauge.h"

DESCRIBE(MenuProgress, UIViewController) {
    FIELD(m_ProgressText);
    FIELD(m_MessageText);
    FIELD(m_UIGauge);
}

void MenuProgress::Show(const std::string& message) {
    GetObject().SetActive(true);
    m_MessageText->SetText(message);
}

void MenuProgress::Hide() {
    GetObject().SetActive(false);
}

// SetProgress(3, 10) shows "3/10". The gauge does not follow; callers move it through GetUIGauge.
void MenuProgress::SetProgress(int numer, int denom) {
    SetProgressText(std::to_string(numer) + "/" + std::to_string(denom));
}

void MenuProgress::SetProgressText(const std::string& progress) {
    m_ProgressText->SetText(progress);
}
