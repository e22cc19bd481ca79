#pragma once

#include "ui/screens/MenuDialogBehaviour.h"

namespace engine {
class Text;
} // namespace engine

/// The framed window from which the game's windows derive. It shows the title and the description of its open argument
/// and hands the custom parameter to SetCustomParam.
class MenuDialogBase : public MenuDialogBehaviour {
public:
    void Open(const DialogValue& arg) override;
    /// Answers what CloseWith was given, and otherwise nothing, which reads as No.
    DialogValue Close() override;

    /// Once in the object's life, on its first Open.
    virtual void Initialize() {}
    virtual void SetCustomParam(const DialogValue& /*arg*/) {}

    /// An empty title leaves the template's own in place.
    void Set(const DialogParameter::OpenParameter& param);
    /// Stacks title, custom content, description and buttons, and fits the frame round them. It does nothing unless
    /// the template binds all five.
    void SetPosition();

    /// Closes the window with this answer. The first answer holds.
    void CloseWith(DialogValue answer);

    void PlaySE(const std::string& cueName);
    void PlaySEOnDecide();
    void PlaySEOnCancel();
    void PlaySeError();
    void PlaySeTap();
    void PlaySeSwitch();
    void PlaySeCursor();

    /// The space above the first element and below the last, and that between two.
    float WindowBorderSize = 70;
    float TextSpace = 40;

protected:
    /// Off for a window that places its own parts: the base then leaves them where the template put them.
    void UseSetPosition(bool use) { m_UseSetPosition = use; }

    Ref<Text> m_TitleText;
    Ref<Text> m_DescriptionText;
    Ref<RectTransform> m_CustomRoot;
    Ref<RectTransform> m_BackGround;
    Ref<RectTransform> m_ForeGround;
    Ref<RectTransform> m_ButtonRoot;
    bool m_UseSetPosition = true;
    bool m_CreateInputBlock = true;
    bool m_PlayOpenSE = false;
    bool m_PlayCloseSE = false;

private:
    DESCRIBED;

    void AdoptFrame();
    void CreateInputBlock();

    bool m_Initialize = false;
    DialogValue m_Answer;
};
