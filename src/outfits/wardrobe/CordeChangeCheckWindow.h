#pragma once

#include "data/defs/AvatarDefs.h"
#include "ui/screens/MenuDialogBase.h"

namespace MasterData {
struct MasterCordeData;
} // namespace MasterData

/// Asks before a part is put on that pushes several off, and names those.
class CordeChangeCheckWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        const MasterData::MasterCordeData* SetData = nullptr;
        /// The worn part that covers the new one's slot, if there is one.
        const MasterData::MasterCordeData* RemoveDeta = nullptr;
        Callback<int(AvatarDefs::Parts)> GetAvatarPartsId;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnYesButton() { CloseWith(DialogParameter::CloseParameter{}); }

private:
    DESCRIBED;

    std::vector<Ref<Text>> m_RemoveCordeTextList;
};
