#pragma once

#include "data/defs/AreaDefs.h"
#include "data/defs/MenuDefs.h"
#include "foundation/Engine.h"

namespace engine {
class Animator;
class Button;
} // namespace engine
class FullDialogHeaderController;
class HappyPointDisplay;
class LimitedEventNotice;
class MenuGlobal;
class MultiEventNotice;
class StatusBar;

/// The top bar of the board: the status bar, the happy points, the global menu, the buttons for the view and for the
/// change of phase, and the notices of events.
class HeaderController : public Component {
public:
    void Initialize();
    void SetInteractable(bool isActive);
    void BoardPhaseDisplay();
    void BuildPhaseDisplay();
    /// Non keeps the region that was chosen before. The registered full-screen window's counters are refreshed too.
    void UpdateUserDataDisplay(AreaDefs::Region targetAreaType);

    // To the global menu.
    void OpenGlobalMenu();
    void CloseGlobalMenu();
    bool IsGlobalMenuOpened() const;
    void SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType type, bool isVisible);
    void OpenAdditionalLinks();
    void OpenAdditionalLinksDelay();
    void CloseAdditionalLinks();

    /// The bar of the full-screen window that is open, whose counters other windows refresh.
    void SetFullDialogHeaderReference(Ref<FullDialogHeaderController> header) { m_FullDialogHeader = header; }
    Ref<FullDialogHeaderController> GetFullDialogHeaderReference() const { return m_FullDialogHeader; }

    /// Goes to the next way of showing the decorations, and tells whether their harvests are shown.
    bool ChangeDispType();
    void SetDecoDispSw();

    /// These take a world position in the header.
    /// Plays a burst of the effect camera over the point of the header or the footer, and gives it, or nothing.
    static Ref<Object> CreateEffect(std::string_view name, Vec3 pos);
    static void CreateButtonEffect(Vec3 pos) { CreateEffect("EF_PhaseChangeButtons", pos); }

    Ref<StatusBar> UserStatus() const { return m_Statusbar; }
    Ref<MultiEventNotice> MultiEventNoticeCtrl() const { return m_MultiEventNotice; }
    Ref<LimitedEventNotice> LimitedEventNoticeCtrl() const { return m_LimitedEventNotice; }
    Ref<HappyPointDisplay> HappyPoints() const { return m_HappyPoints; }
    Ref<MenuGlobal> GlobalMenu() const { return m_GlobalMenu; }
    /// The player, the counters, the happy points and the notices of events.
    std::vector<Ref<Object>> TopRow() const;
    /// The buttons down the right side that change what the board shows.
    std::vector<Ref<Object>> ViewButtons() const;

    void OnTargetDisplayButton();
    void OnDecoPartsDispOnOff();
    void OnDistinationShuffle();
    void OnChangeToDecoButton();
    void OnChangeToBoardButton();

private:
    DESCRIBED;

    void ShowBoardParts(bool isShown);
    Routine ChangeToDeco();
    Routine ChangeToBoard();

    Ref<StatusBar> m_Statusbar;
    Ref<Animator> m_PhaseButtonStateMachine;
    Ref<Button> m_ToDecoButton;
    Ref<Button> m_ToBoardButton;
    Ref<Button> m_TargetButton;
    Ref<Button> m_ShuffleButton;
    Ref<Button> m_DecoDispButton;
    Ref<Button> m_MultiEventDispButton;
    Ref<Button> m_LimitedEventDispButton;
    Ref<MultiEventNotice> m_MultiEventNotice;
    Ref<LimitedEventNotice> m_LimitedEventNotice;
    Ref<MenuGlobal> m_GlobalMenu;
    Ref<HappyPointDisplay> m_HappyPoints;
    Ref<FullDialogHeaderController> m_FullDialogHeader;
};
