#pragma once

#include "outfits/pickers/HairAndFacePicker.h"

/// The first run's choice of hair and face. It becomes the default set, which the registration sends.
class CordeSettingWindow : public HairAndFacePicker {
public:
    void Open(const DialogValue& arg) override;
    void OnSaveButton();
};
