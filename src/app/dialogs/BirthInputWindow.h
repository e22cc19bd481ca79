#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Button;
class Dropdown;
} // namespace engine

/// Asks for the year and month of birth and has them confirmed. It sends and stores nothing: it only answers.
class BirthInputWindow : public MenuDialogBase {
public:
    struct OpenParameter : DialogParameter::OpenParameter {};

    /// Yes with the confirmed choice, and otherwise No with zeros.
    struct CloseParameter : DialogParameter::CloseParameter {
        int BirthYear = 0;
        int BirthMonth = 0;
    };

    void Initialize() override;
    DialogValue Close() override;

    void OnValueChangeYear();
    void OnValueChangeMonth();
    Routine OnClickRegist();
    void OnClickClose();

private:
    DESCRIBED;

    void JudgeInput();
    std::string Question() const;

    Ref<Button> m_RegistButton;
    Ref<Dropdown> m_DropDownYear;
    Ref<Dropdown> m_DropDownMonth;
    /// 0 while nothing is chosen.
    int m_BirthYear = 0;
    int m_BirthMonth = 0;
    CloseParameter m_CloseParam{{DialogParameter::ResultType::No}};
};
