#pragma once

#include "data/defs/MenuDefs.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Text;
} // namespace engine
class FullDialogHeaderController;
class UseItemScroll;
struct ItemData;

namespace ItemUseFlows {
enum class Window;
} // namespace ItemUseFlows

/// The full-screen item window: the board items or the crystals in a grid, and the use of a board item, the warps
/// included. It answers Yes when it closed after a use, No when the player closed it. No menu opens it.
class MyItemWindowFullDialog : public MenuDialogBase {
public:
    struct OpenParameter {};

    void Initialize() override;
    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void OnOpenAnimEnd() override;
    void OnForeground() override;
    void OnAndroidBackButton() override { OnCloseButton(); }

    void OnChangeButton();
    void OnCloseButton();
    void OpenUseCheckWindow(const ItemData& data);
    void OpenSelectCityWindow(const ItemData& data);
    void OpenRandomCheckWindow(const ItemData& data);

    MenuDefs::ItemType DispType() const { return m_DispType; }

private:
    DESCRIBED;

    void LoadGrid();
    /// Runs one of the item flows, and closes the window once the item has been used.
    Routine Use(RoutineOf<ItemUseFlows::Window> flow);
    void CloseWindow(DialogParameter::ResultType result);

    Ref<FullDialogHeaderController> m_FullDialogHeaderController;
    Ref<UseItemScroll> m_Scroll;
    Ref<Text> m_WindowTitleText;
    Ref<Text> m_ChangeButtonText;

    DialogParameter::CloseParameter m_CloseParam;
    MenuDefs::ItemType m_DispType = MenuDefs::ItemType::BoardItem;
    /// A use is under way: the window closes as soon as it is on top again.
    bool m_IsUsed = false;
    bool m_IsPlaying = false;
};
