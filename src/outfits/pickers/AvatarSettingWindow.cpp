/*
 * Takes the hair and face lists from the opener, and on saving writes the chosen look through
 * SaveOutfitSets.
 */
#include "outfits/pickers/AvatarSettingWindow.h"

#include "engine/scene/Describe.h"
#include "outfits/CordeAvatarPreview.h"
#include "outfits/CordeCalls.h"

DESCRIBE(AvatarSettingWindow, HairAndFacePicker) {
    HANDLER(OnSaveButton);
    HANDLER(OnAndroidBackButton);
}

void AvatarSettingWindow::SetCustomParam(const DialogValue& arg) {
    const auto* offer = arg.As<OpenParameter>();
    if (!offer) return;
    // An index of -1 becomes 0. One past the end is let through, and PartId then gives 0 until
    // Turn clamps it.
    Offer({offer->HairCordeList, std::max(offer->HairSelectNow, 0)},
          {offer->FaceCordeList, std::max(offer->FaceSelectNow, 0)}, true);
}

void AvatarSettingWindow::OnAndroidBackButton() {
    if (!m_IsSaving) CloseSelf();
}

Routine AvatarSettingWindow::OnSaveButton() {
    if (m_IsSaving) co_return;
    // Set before the first wait, so that a second tap or the back button does nothing meanwhile.
    m_IsSaving = true;
    if (co_await SaveOutfitSets([this] { m_AvatarPreview->SaveNowAvatarFaceAndHairData(); })) {
        m_AvatarPreview->SetActiveWearData();
    }
    CloseSelf();
}
