#pragma once

#include "ui/screens/MenuResideObject.h"

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

class DialogValue;
class GaugeController;
class ItemIconDisplay;

/// The footer of the board phase: the moves that are left, the roll button, the item button and the effects in force.
class BoardPhaseParts : public MenuResideObject {
public:
    /// A press of the roll button that lasts no longer than this throws nothing.
    static constexpr float InputInvalidTime = 0.1f;

    void Initialize() override;
    void DispDataUpdate();
    void SetInteractable(bool isActive);
    void UpdateItemIcon();
    /// Moves the rival's icon to the end of the row, and gives its screen point.
    Vec3 RosamelItemPos2D();
    void ExpandStaminaAnimationStart();
    void ExpandStaminaAnimationPlay();

    void OnRollButtonPressStart();
    void OnMoveOut();
    void OnRollButtonClick();
    void OnUseItemButton();
    void OnDiceRecoveryButton();
    /// Hears the item-use dialog close. The dialog has used the item itself, so the footer has nothing to do.
    void ItemSelected(const DialogValue& result);

    void Update() override;

private:
    DESCRIBED;

    void PublishScreenPoints();
    void StopSpinning();
    void TakeUpHeldRoll();

    Ref<Text> m_StaminaNumText;
    Ref<Text> m_StaminaMaxNumText;
    Ref<Animator> m_StaminaAnimator;
    Ref<Text> m_TimeToNextDiceText;
    Ref<GaugeController> m_StaminaGage;
    Ref<Object> m_UseDiceNumObject;
    Ref<Button> m_DiceRollButton;
    Ref<Button> m_ItemButton;
    Ref<Button> m_SutaminaButton;
    Ref<ItemIconDisplay> m_MyItemIcon;
    Ref<ItemIconDisplay> m_LuckeyItemIcon;
    Ref<ItemIconDisplay> m_RosamelItemIcon;
    double m_InputStartTime = 0;
    bool m_CanDiceRoll = false;
    bool m_IsDiceRolling = false;
};
