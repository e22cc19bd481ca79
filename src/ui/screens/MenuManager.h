#pragma once

#include "data/defs/MenuDialogId.h"
#include "data/defs/MenuId.h"
#include "foundation/SingletonComponent.h"
#include "ui/screens/MenuBehaviour.h"
#include "ui/screens/UIFade.h"

#include <any>
#include <map>

namespace engine {
class Camera;
class CanvasScaler;
} // namespace engine

/// Shows one of the scene's screens at a time, with the header and footer that they share, and keeps their history.
/// A screen is the object "Menu" + its id's name: one below the manager, or else a copy of that template.
class MenuManager : public App::SingletonComponent<MenuManager> {
public:
    enum class CanvasType { Low, HeaderAndFooter, Kind };

    /// Finds the screens and requests the start screen. The scene's driver calls this and then Setup.
    void Initizalize();
    void Setup();
    bool IsInitialize() const { return m_IsInitialize; }

    /// Requests a change to a screen or a scene, and masks touches until it is over. Refused while another is pending.
    void ChangeMenu(MenuId menuId);
    void NextMenu(MenuId menuId, std::any param = {});
    /// Returns to an earlier screen, by default the one before. Home switches to the home scene.
    void BackMenu(MenuId menuId = MenuId::None, std::any param = {});

    void SetParameter(std::any param) { m_NextMenuParameter = std::move(param); }
    const std::any& GetParameter() const { return m_CurrentMenuParameter; }
    /// Replaces the parameter with which a return would open the present screen.
    void SetCurrentParameter(std::any param);
    MenuId GetCurrentMenuId() const { return m_CurrentMenuId; }
    MenuId GetNextMenuId() const { return m_NextMenuId; }
    /// The present screen has finished opening, and no change is requested.
    bool IsBegin() const { return m_IsBegin; }

    void ClearMenuHistory() { m_MenuHistoryList.clear(); }
    void RemoveLastMenuHistory();
    bool IsMenuHistoryNone() const;
    /// A screen waits to open while this holds; no change of screens waits for the server, so it never does.
    bool IsNetworkRequest() const { return false; }

    /// Makes the screen from its template when it does not exist yet.
    Ref<MenuBehaviour> FindMenu(MenuId menuId);

    template <class T>
    Ref<T> GetHeader() const {
        return m_Header ? m_Header->Get<T>() : Ref<T>();
    }

    template <class T>
    Ref<T> GetFooter() const {
        return m_Footer ? m_Footer->Get<T>() : Ref<T>();
    }

    void SetHeaderActive(bool isActive);
    void SetFooterActive(bool isActive);
    Ref<Camera> GetCamera(CanvasType type) const;
    Ref<CanvasScaler> GetCanvas(CanvasType type) const;
    void SetCameraActive(CanvasType type, bool isActive);
    Ref<Object> CreateBadge(const Ref<Object>& parent) const;
    /// Makes the object's next transition a pop-in.
    void SetSelectedTransition(const Ref<Object>& thisObj);
    MenuIdGroup GetMenuIdGroup() const { return m_MenuIdGroup; }

    void Update() override;

protected:
    void OnAwake() override;

private:
    DESCRIBED;

    struct MenuNode {
        /// It belongs to the scene, and is never destroyed.
        bool IsResident = false;
        Ref<MenuBehaviour> menuBehaviour;
    };

    struct MenuHistory {
        MenuId Id = MenuId::None;
        std::any Param;
    };

    /// Which of the shared bars a screen shows.
    struct Bars {
        bool header = false;
        bool footer = false;
    };

    static Bars BarsOf(const Ref<MenuBehaviour>& screen);

    bool RequestChange(MenuId menuId);
    Ref<MenuBehaviour> CreateMenuBehaviour(MenuId menuId);
    Ref<Object> FindMenuPrefab(MenuId menuId) const;
    void MenuBeahaviourSetup(Object& screen) const;
    void DestroyMenuBehaviour(MenuId menuId);
    Routine ResourceLoadCoroutine();

    Routine MenuChangeCoroutine();
    void DropChange();
    Routine CloseScreen(Ref<MenuBehaviour> current, Ref<MenuBehaviour> next);
    void Cover(const MenuBehaviour& current, const Ref<MenuBehaviour>& next);
    void SwitchScene();
    void CommitChange();
    Routine OpenScreen(Ref<MenuBehaviour> screen, Bars before);
    void ShowScreen(MenuBehaviour& screen);
    void Uncover(const MenuBehaviour& screen);
    bool IsChangePlaying(const Ref<MenuBehaviour>& screen) const;

    std::vector<Ref<Camera>> m_CameraList;
    std::vector<Ref<CanvasScaler>> m_CanvasScalerList;
    bool m_DoCanvasInitialize = true;
    Ref<Object> m_DefaultBackground;
    Ref<Object> m_Header;
    Ref<Object> m_Footer;
    Ref<Object> m_BadgePrefab;
    MenuId m_StartMenuId = MenuId::None;
    MenuDialogId m_StartMenuDialogId = MenuDialogId::None;
    MenuIdGroup m_MenuIdGroup = MenuIdGroup::None;

    std::map<MenuId, MenuNode> m_MenuDict;
    MenuId m_CurrentMenuId = MenuId::None;
    MenuId m_NextMenuId = MenuId::None;
    std::any m_CurrentMenuParameter;
    std::any m_NextMenuParameter;
    /// Oldest first; the last is the present screen.
    std::vector<MenuHistory> m_MenuHistoryList;
    /// How many history entries the pending change removes; 0 unless it is a return.
    size_t m_BackCount = 0;
    UIFade::ColorTypes m_FadeColorType = UIFade::ColorTypes::Current;
    bool m_IsFade = false;
    bool m_IsBegin = false;
    bool m_IsInitialize = false;
    bool m_IsMenuChangeCoroutineStart = false;
    bool m_IsResourceLoadCoroutineStart = false;
};
