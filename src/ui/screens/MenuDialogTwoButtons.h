#pragma once

#include "ui/screens/MenuDialogMessage.h"

/// A yes-or-no question. The first press decides; closed without one, it answers No.
class MenuDialogTwoButtons : public MenuDialogMessage {
public:
    /// PositionChange acts when this is the open argument; Parent and the font size when it is the custom parameter.
    struct OpenParameter : DialogParameter::OpenParameter {
        /// Swaps the two buttons.
        bool PositionChange = false;
        Ref<Object> Parent{};
        int MessageFontSize = DefaultFontSize;
        /// The dialog shows its template's labels, whatever these say.
        std::string YesButtonName{};
        std::string NoButtonName{};
    };

    struct CloseParameter : DialogParameter::CloseParameter {};

    void Initialize() override;
    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override;

    void OnClickYes();
    void OnClickNo();

private:
    void PlaceButtons(bool isSwapped);
    void Decide(DialogParameter::ResultType result);

    CloseParameter m_Result{{DialogParameter::ResultType::No}};
    std::vector<Ref<Object>> m_Buttons;
    std::vector<Vec3> m_ButtonPositionList;
    bool m_IsDecided = false;
};
