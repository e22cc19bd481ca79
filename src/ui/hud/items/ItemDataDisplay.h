#pragma once

#include "foundation/Engine.h"

namespace engine {
class Button;
class Text;
} // namespace engine
struct UserBoardItemData;

/// A list row of a board item that the player holds.
class ItemDataDisplay : public Component {
public:
    using ClickAction = Callback<void(ItemDataDisplay&)>;

    void Initialize();
    /// An item that the tables lack changes nothing.
    void Setup(const UserBoardItemData& data, ClickAction onClickCallback);
    /// Shows one fewer.
    void Use() { SetItemNum(m_ItemNum - 1); }
    void SetDisable();
    void OnButtonClick() { OnClickAction(*this); }

    std::string ItemName() const;
    int ItemNum() const { return m_ItemNum; }

    ClickAction OnClickAction;

private:
    DESCRIBED;

    void SetItemNum(int count);

    Ref<Text> m_NameText;
    Ref<Text> m_ItemNumText;
    Ref<Text> m_DescriptionText;
    Ref<Button> m_Button;
    int m_ItemNum = 0;
};
