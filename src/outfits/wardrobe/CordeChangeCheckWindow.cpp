/*
 * Lists the worn parts that putting on a new one would remove. The slots come from the new part's
 * rejected categories and those of RemoveDeta, and GetAvatarPartsId turns each slot into the part
 * worn there.
 */
#include "outfits/wardrobe/CordeChangeCheckWindow.h"

#include "data/master/records/MasterCordeData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeUtility.h"

DESCRIBE(CordeChangeCheckWindow, MenuDialogBase) {
    FIELD(m_RemoveCordeTextList);
    HANDLER(OnYesButton);
}

void CordeChangeCheckWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request || !request->SetData) return;

    auto slots = request->SetData->RejectCategoryId();
    if (request->RemoveDeta) {
        for (const AvatarDefs::Parts slot : request->RemoveDeta->RejectCategoryId()) {
            // Adds only slots not yet listed, so no part is named twice for one slot.
            if (std::ranges::count(slots, slot) == 0) slots.push_back(slot);
        }
    }
    for (size_t line = 0; line < m_RemoveCordeTextList.size(); ++line) {
        const int partId = line < slots.size() ? request->GetAvatarPartsId(slots[line]) : 0;
        // Lines past the last slot get part 0 and are hidden, as are slots with nothing worn.
        m_RemoveCordeTextList[line]->GetObject().SetActive(partId > 0);
        m_RemoveCordeTextList[line]->SetText("・" + CordeUtility::PartName(partId));
    }
}
