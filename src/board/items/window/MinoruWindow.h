#pragma once

#include "ui/screens/MenuDialogBase.h"

class MinoruWindowInfo;

/// Asks whether to ripen or to reap, and shows what that would change.
class MinoruWindow : public MenuDialogBase {
public:
    struct TargetInfo {
        /// The item whose icon the row shows; 0 for none.
        int ID = 0;
        std::int64_t Before = 0;
        std::int64_t After = 0;
    };

    struct OpenParameter {
        std::string Message;
        std::string Caption;
        std::string Notes;
        std::vector<TargetInfo> TargetData;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override { CloseSelf(); }

private:
    DESCRIBED;

    void OnClickYes() { CloseWith(DialogParameter::CloseParameter()); }

    Ref<Text> m_MessageText;
    Ref<Text> m_CaptionText;
    Ref<Text> m_NotesText;
    std::vector<Ref<MinoruWindowInfo>> m_Target;
};
