#pragma once

#include "data/master/records/MasterLuckeyEventData.h"
#include "foundation/Engine.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

/// One of the lucky cards, with a back and a face.
class LuckeyCard : public Component {
public:
    /// An unknown event leaves the face as it is.
    void SetCardData(int eventId);
    void SetTouchEnable(bool isEnabled);
    void DispEventImage(bool isShown) { m_Face->SetActive(isShown); }
    void DispEventImageOn() { DispEventImage(true); }
    Routine PlayAnimation(std::string state);

    Callback<void()> ClickAction;

private:
    DESCRIBED;

    void OnButtonClick() { ClickAction(); }

    Ref<Animator> m_Animator;
    Ref<Object> m_Face;
    Ref<Image> m_Picture;
    Ref<Text> m_Name;
    Ref<Button> m_Button;
};
