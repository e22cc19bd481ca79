#include "social/presents/PresentBoxAllReceiveWindow.h"

#include "engine/scene/Describe.h"
#include "social/presents/PresentBoxScroll.h"
#include "social/presents/PresentGrant.h"

DESCRIBE(PresentBoxAllReceiveWindow, MenuDialogBase) {
    FIELD(m_Scroll);
    HANDLER(OnCloseButton);
}

// Each present is floored at 0 before it joins its row: a count below zero, which only a damaged answer carries, must
// not eat into the good presents of the same item.
std::vector<PresentItemData> PresentBoxAllReceiveWindow::Merge(const std::vector<PresentItemData>& received) {
    std::vector<PresentItemData> merged;
    for (PresentItemData present : received) {
        present.ItemNum = std::max(0, present.ItemNum);
        const auto same = std::ranges::find_if(merged, [&](const PresentItemData& known) {
            return known.Category == present.Category && known.ItemId == present.ItemId;
        });
        if (same == merged.end()) {
            merged.push_back(present);
        } else {
            same->ItemNum += present.ItemNum;
        }
    }
    return merged;
}

void PresentBoxAllReceiveWindow::SetCustomParam(const DialogValue& arg) {
    // Built now, not when the list first shows, so that a close at any time grants what the server gave.
    if (const auto* request = arg.As<OpenParameter>()) m_ReceiveDataList = Merge(request->ReceiveDataList);
}

void PresentBoxAllReceiveWindow::OnOpenAnimEnd() {
    if (!std::exchange(m_IsListed, true)) m_Scroll->LoadData(m_ReceiveDataList);
}

void PresentBoxAllReceiveWindow::OnCloseButton() {
    CloseSelf();
}

DialogValue PresentBoxAllReceiveWindow::Close() {
    if (!std::exchange(m_IsGranted, true)) GrantPresents(m_ReceiveDataList);
    return MenuDialogBase::Close();
}
