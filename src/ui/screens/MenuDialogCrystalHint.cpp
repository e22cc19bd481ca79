/*
 * Fills the rows that the template already has in its grid, pairing them in order with the
 * elements of the custom parameter. No rows are created, so elements beyond the last row are not
 * shown.
 */
#include "ui/screens/MenuDialogCrystalHint.h"

#include "engine/scene/Describe.h"
#include "shops/CrystalHintItem.h"
#include "shops/ShopItemNeedElemDisplay.h"
#include "ui/screens/MenuLists.h"

DESCRIBE(MenuDialogCrystalHint, MenuDialogBase) {
    FIELD(m_HintGrid);
    HANDLER(OnCloseButton);
}

void MenuDialogCrystalHint::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;

    int index = 0;
    for (const auto& row : m_HintGrid->GetAllInChildren<CrystalHintItem>()) {
        const auto element = EntryOf(param->elementList, index++);
        const std::string name = element ? element->GetElemName() : "";
        const std::string hint = element ? element->GetElemHintText() : "";
        // A row needs both a name and a hint to be seen. One without an element gets two empty
        // strings and is switched off.
        row->GetObject().SetActive(!name.empty() && !hint.empty());
        row->Name(name);
        row->Hint(hint);
    }
}
