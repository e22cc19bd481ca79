#pragma once

#include "data/defs/AreaDefs.h"
#include "deco/LayoutMenuParam.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Animator;
class Button;
} // namespace engine

class PlacementGuide;
class PutCostDisplay;

/// The small menu that hangs at the placement cursor while a decoration is placed, moved, turned, strengthened or
/// put away. It shows what putting it where the cursor stands costs, and charges that once the server has agreed.
class LayoutMenuWindow : public MenuDialogBase {
public:
    static constexpr const char* CautionOnceHash = "LayoutMenu_caution_once";
    static constexpr const char* CautionLoopHash = "LayoutMenu_caution_loop";

    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void OnShow() override;
    void OnUpdate() override;
    void SetCustomParam(const DialogValue& arg) override;

    /// Moves the menu and the cursor on to another decoration.
    void Setup(int decoId, int decoUniqueId);

    void OnPutButton();
    void OnRollButton();
    void OnLevelUpButton();
    void OnRemoveButton();
    void OnInfomationButton();
    void OnCloseButton();

    void NOne();
    void Once();
    void Loop();

private:
    DESCRIBED;

    void FollowCursor();
    /// Hangs the point at the cursor there, as near as the edges of the screen, the header and the list let it.
    void PlaceBody(Vec2 cursor);
    /// Where the point at the cursor goes, kept clear of the screen's edges, the header and `lowestAllowed`.
    std::optional<Vec2> BodyPlaceFor(Vec2 cursor, float lowestAllowed) const;
    void BringCursorIntoReach(Vec2 cursor) const;
    /// Hangs the cost above the cursor, moved sideways by `aside` units of the menu.
    void HangCostAside(float aside);
    /// How far sideways the cost moves to leave the player's figure in sight, in units of the menu; 0 where it may
    /// stay.
    float CostAsideOfThePlayer() const;
    /// The cost on the screen at its own size, without the swelling of a warning.
    Rect CostAtRest() const;
    float ScreenShiftToLocal(float shift) const;
    Vec2 ScreenMoveToLocal(Vec2 move) const;
    /// Hangs the buttons below the cursor, moved by `move` units of the menu.
    void HangButtons(Vec2 move);
    /// How far the buttons move to leave the player's figure, the piece, the cost and the HUD in sight, in units of
    /// the menu.
    Vec2 ButtonsClearOfTheField() const;
    /// The lowest place of the point that hangs at the cursor at which the buttons clear the decoration list.
    float LowestAboveDecoList() const;
    float HighestBelowHeader(float x) const;
    void ShowCost();
    void GuideTutorial();
    void PlayCaution(int cost);
    void TellList(bool isRemove, bool isClose) const;
    void CloseMyself();
    Routine BuiltWait();
    Routine RemoveWait();
    Routine ShowInfomation();
    Routine AskRemoval();

    Ref<Animator> m_CautionAnimator;
    Ref<Button> m_PutButton;
    Ref<Button> m_RollButton;
    Ref<Button> m_LevelUpButton;
    Ref<Button> m_RemoveButton;
    Ref<PutCostDisplay> m_PutCostDisp;
    /// What the tutorial's finger follows.
    Ref<PlacementGuide> m_TutorialGuide;
    /// What hangs at the cursor.
    Ref<Object> m_Body;
    /// How far the menu reaches left and down, and right and up, from the point that hangs at the cursor.
    Vec2 m_ReachBelowLeft{0};
    Vec2 m_ReachAboveRight{0};
    /// Where the template hangs the cost, above the cursor.
    std::optional<Vec2> m_CostAboveCursor;
    /// Where the template hangs the buttons, below the cursor.
    std::optional<Vec2> m_ButtonsBelowCursor;
    LayoutMenuParam m_CustomParam;
    bool m_IsSetCustomParam = false;
    /// The cursor has just been set up, and may stand where the menu cannot reach it.
    bool m_IsReachToBeChecked = false;
    bool m_CloseMyself = false;
    bool m_IsCautionLoop = false;
    AreaDefs::Region m_AreaType = AreaDefs::Region::Non;
    bool m_IsPlaying = false;
};
