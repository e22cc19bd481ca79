#pragma once

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
namespace QMLib {
class ImageSelector;
}
class MultiButton;

/// The icon of a board item that is in force, with the turns that it has left. Holding it shows the item's details.
class ItemIconDisplay : public Component {
public:
    /// No turns left hide the icon; a negative count is an effect without end.
    void Setup(int id, int leftTurn);
    void UpdateDataDisplay();
    void SetInteractable(bool isActive);
    void OnLongPress();
    Routine OpenItemDetailWindow();

private:
    DESCRIBED;

    Ref<MultiButton> m_Button;
    Ref<QMLib::ImageSelector> m_IconSelector;
    Ref<Text> m_LeftTurnText;
    int m_ItemId = 0;
    bool m_IsOpen = false;
};
