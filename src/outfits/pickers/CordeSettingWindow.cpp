/*
 * Offers the master data's initial hair and face parts when the dialog opens, and on saving stores
 * what the preview wears as the profile's default set before closing.
 */
#include "outfits/pickers/CordeSettingWindow.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "outfits/CordeAvatarPreview.h"

DESCRIBE(CordeSettingWindow, HairAndFacePicker) {
    HANDLER(OnSaveButton);
}

void CordeSettingWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    Offer({Master().GetMasterCordeUseInitRegIdList(AvatarDefs::Parts::Hair)},
          {Master().GetMasterCordeUseInitRegIdList(AvatarDefs::Parts::Face)}, false);
}

void CordeSettingWindow::OnSaveButton() {
    MyProfile().AvatarWearDefaultSet(m_AvatarPreview->WornParts());
    CloseSelf();
}
