/*
 * Looks up a crystal by the id it is opened with and shows its name, picture and description.
 */
#include "shops/CrystalDetailWindow.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(CrystalDetailWindow, MenuDialogBase) {
    FIELD(m_WindowTitleText);
    FIELD(m_IconSelector);
    FIELD(m_CrstalDescriptionText);
}

void CrystalDetailWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    const auto* crystal = param ? Master().GetMasterCrystalData(param->Id) : nullptr;
    // Covers both an argument of another type and an id without a record; the labels then stay as
    // they are.
    if (!crystal) return;
    m_WindowTitleText->SetText(MenuUtility::GetCrystalName(crystal->Id));
    m_IconSelector->Apply(MenuUtility::GetCrystalImageName(crystal->Id));
    // The text is keyed by the record's DescriptionId, not by the crystal's id.
    m_CrstalDescriptionText->SetText(Master().GetText(TextCategory::CrystalDescription, crystal->DescriptionId));
}
