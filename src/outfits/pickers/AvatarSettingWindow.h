#pragma once

#include "outfits/pickers/HairAndFacePicker.h"

/// The profile's change of hair and face, which goes into every outfit set.
class AvatarSettingWindow : public HairAndFacePicker {
public:
    struct OpenParameter {
        std::vector<int> HairCordeList{};
        std::vector<int> FaceCordeList{};
        /// Indexes into the lists; -1 stands for the first.
        int HairSelectNow = -1;
        int FaceSelectNow = -1;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override;
    Routine OnSaveButton();

private:
    bool m_IsSaving = false;
};
