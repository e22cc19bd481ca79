#pragma once

#include "shops/ShopTopWindow.h"

namespace engine {
class Animator;
class Button;
} // namespace engine

/// The counter of one currency. A change pops up with its sign, and then the number counts to the new value.
class UserResourceDisplay : public Component {
public:
    using ShopAction = Callback<void(ShopTopWindow::ShopSelect)>;

    void Setup(int value, int maxValue, ShopAction callShopAction, bool buttonVisible);
    void ChangeValueForce(int value, int maxValue);
    /// Counts to `value`, but no higher than `maxValue`. What arrives during a count is counted to afterwards.
    Routine ChangeValue(int value, int maxValue);
    Routine ChangeMaxValue(int maxValue);

    Vec3 RootPosition() const { return GetObject().WorldPosition(); }
    Vec3 IconPosition() const { return m_IconImage->WorldPosition(); }

    void OnGemButton();
    void OnCoinButton();
    void OnAppleButton();

private:
    DESCRIBED;

    Routine PopUp(int difference);
    void ShowValue(int value);
    void ShowMaxValue(int maxValue);

    int m_NowValue = 0;
    int m_TargetValue = 0;
    /// Where the running count is heading; a forced value ends it there.
    int m_CountingTo = 0;
    /// The last value that was asked for, which may lie above what the counter can show.
    int m_LatestValue = 0;
    int m_NowMaxValue = 0;
    int m_TargetMaxValue = 0;
    bool m_IsCounting = false;
    bool m_IsCountingMax = false;
    ShopAction m_CallShopAction;
    RoutineHandle m_AppleSale;

    Ref<Object> m_IconImage;
    Ref<Text> m_MainValueText;
    Ref<Text> m_MaxValueText;
    Ref<Animator> m_EffectStateMachine;
    Ref<Text> m_ChangeValueText;
    Ref<Button> m_ShopButton;
};
