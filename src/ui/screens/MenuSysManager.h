#pragma once

#include "data/defs/MenuDialogId.h"
#include "foundation/SingletonComponent.h"
#include "ui/screens/MenuIndicator.h"
#include "ui/screens/UIFade.h"

namespace engine {
class CanvasScaler;
class NativeQuestion;
} // namespace engine

class MenuAlertView;
class MenuProgress;
class MenuTipsView;
class TelopManager;
class TutorialTapMaskManager;
class UIGauge;

/// The system canvas, made once from the template "MenuSysManager". It lies above every scene, outlives them all, and
/// routes the back key.
class MenuSysManager : public App::SingletonComponent<MenuSysManager> {
public:
    bool IsInitialize() const { return m_IsInitialize; }

    Ref<UIFade> GetFade() const { return m_Fade; }
    Ref<MenuIndicator> GetIndicator() const { return m_Indicator; }
    Ref<MenuAlertView> GetAlertView() const { return m_AlertView; }
    Ref<MenuTipsView> GetTipsView() const { return m_TipsView; }
    Ref<MenuProgress> GetProgress() const { return m_Progress; }
    Ref<UIGauge> GetProgressUIGauge() const;
    Ref<TelopManager> GetTelopManager() const { return m_TelopManager; }
    Ref<TutorialTapMaskManager> GetTutorialTapMaskObj() const { return m_TutorialTapMask; }
    /// Empty once the mask has been ended for good.
    Ref<TutorialTapMaskManager> GetTutorialTapMask() const;
    Ref<Object> GetDialogPrefab(MenuDialogId dialogId) const;
    /// Empty past the end of the list.
    Ref<CanvasScaler> GetCanvas(int canvasType = 0) const;

    /// False raises the mask that swallows every touch, except those on the two system dialogs.
    void SetTouchEnable(bool enable);
    bool GetTouchEnable() const;

    /// Whether the back key is handled.
    static bool EnableQuit();
    static void SetEnableQuit(bool enable);
    void ExecuteConfirmApplicationQuit();

    void OnStarted() override;
    void Update() override;

protected:
    void OnAwake() override;

private:
    DESCRIBED;

    void OnResult(bool result);

    std::vector<Ref<CanvasScaler>> m_CanvasScalerList;
    Ref<Object> m_TouchMaskButton;
    Ref<UIFade> m_Fade;
    Ref<MenuIndicator> m_Indicator;
    Ref<MenuAlertView> m_AlertView;
    Ref<MenuTipsView> m_TipsView;
    Ref<MenuProgress> m_Progress;
    Ref<TelopManager> m_TelopManager;
    Ref<TutorialTapMaskManager> m_TutorialTapMask;
    std::vector<Ref<Object>> m_SystemDialogPrefabList;
    Ref<NativeQuestion> m_DialogManager;
    bool m_enableQuit = false;
    bool m_IsInitialize = false;
};

/// The system canvas's fade: `co_await SystemFade().FadeOut(0.5f);`. Throws when there is no system canvas.
UIFade& SystemFade();
