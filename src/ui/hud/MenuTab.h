#pragma once

#include "ui/widgets/Spritesheet.h"

namespace engine {
class Button;
class Graphic;
} // namespace engine
namespace QMLib {
class ImageSelector;
}

/// One tab of a MenuTabController's row: a button with a caption or an icon, and a notice mark.
class MenuTab : public Component {
public:
    using TabAction = Callback<void(Ref<MenuTab>)>;

    void Initialize(const QMLib::Spritesheet& spritesheet, TabAction clickCallback);

    /// A tap by code.
    void ClickAction();
    /// Only selects the tab in its row.
    void ClickColorChangeAction() { m_ColorChangeCallback(this); }
    /// Allows or blocks ClickAction; real taps are not affected.
    void SetTabInteractive(bool isInteractive) { m_IsInteractive = isInteractive; }
    /// Adds one more listener to the button.
    void SetColorAction(TabAction action);

    bool HaveNotice() const;
    void SetHaveNotice(bool isShown);
    bool NoticeAutoOff() const { return m_NoticeAutoOff; }

    Color TabColor() const;
    void SetTabColor(Color color);
    Color TabMarkColor() const;
    void SetTabMarkColor(Color color);
    void SetTabImage(std::string_view spriteName);

private:
    DESCRIBED;

    Ref<Graphic> Face() const;
    Ref<Graphic> Mark() const;

    bool m_UseButtonAction = true;
    bool m_NoticeAutoOff = true;
    Ref<Object> m_NoticeObject;
    Ref<Object> m_TabMarkObject;
    Ref<Button> m_TabButton;
    TabAction m_ColorChangeCallback;
    Ref<QMLib::ImageSelector> m_ImageSelector;
    bool m_IsInteractive = false;
};
