#pragma once

#include "data/defs/MenuDialogId.h"
#include "foundation/SingletonComponent.h"
#include "ui/screens/MenuDialogBehaviour.h"

#include <map>

namespace engine {
class Camera;
class CanvasScaler;
class Texture;
} // namespace engine

/// The scene's stack of open dialogs. It makes each from the template "MenuDialog" + the id's name, leads it through
/// its opening and closing, and hands its answer to the opener. Routines use it through "ui/screens/Dialogs.h".
class MenuDialogManager : public App::SingletonComponent<MenuDialogManager> {
public:
    enum class State { Open, Show, Show_ForWait, Show_Loop, Show_Wait, Hide, Hide_Wait, Close, End };
    enum class CanvasType { Dialog, Kind };
    using OnDialogClose = Callback<void(const DialogValue&)>;

    /// The dialog is pushed in the next frame; until then touches are masked. A dialog that is destroyed instead of
    /// closed, or that cannot be found, never calls back.
    void OpenDialog(MenuDialogId dialogId, OnDialogClose onDialogClose = {}, DialogValue arg = {},
                    bool isbackgroundShow = true);
    /// The same, with the present top dialog hidden until the new one has gone.
    void OpenDialog_CurrentDialogHide(MenuDialogId dialogId, OnDialogClose onDialogClose = {}, DialogValue arg = {},
                                      bool isbackgroundShow = true);

    /// Closes the top dialog.
    void CloseDialog();
    void CloseDialog(const MenuDialogBehaviour* dialog);
    /// Closes the lowest dialog with that id.
    void CloseDialog(MenuDialogId id);
    /// Closes the dialogs one after the other, from the top down.
    void CloseAllDialog(Callback<void()> endCallback = {});
    /// Removes a dialog at once: no transition, no close callback, and the one below is not woken.
    void DestroyDialog(MenuDialogId id);
    void DestroyAllDialog();
    void ExecAndroidBackButton();

    bool IsOpen() const { return !m_DialogOpenDataList.empty(); }
    /// An OpenDialog has not been pushed yet.
    bool IsOpenPending() const { return !m_CurrentDialogOpenParameterList.empty(); }
    bool IsFindDialog(MenuDialogId id) const;
    MenuDialogId GetForgroundDialogId() const;
    /// The open dialogs, bottom first, for diagnostics.
    std::vector<MenuDialogId> OpenDialogIds() const;
    /// The open dialogs, bottom first.
    std::vector<Ref<MenuDialogBehaviour>> OpenDialogs() const;
    Ref<MenuDialogBehaviour> GetForegroundDialog() const;
    /// The top dialog has finished opening, and no other is on its way.
    bool IsForegroundReady() const;
    /// The lowest open dialog with that id.
    Ref<MenuDialogBehaviour> GetOpenDialog(MenuDialogId id) const;

    /// The resident dialog of that id, or else a new inactive one from its template.
    Ref<MenuDialogBehaviour> FindDialog(MenuDialogId dialogId);
    Ref<Object> FindDialogPrefab(MenuDialogId dialogId) const;

    Ref<Camera> GetDialogCamera() const;
    Ref<CanvasScaler> GetCanvasDialogScaler(CanvasType type = CanvasType::Dialog) const;
    void SetCanvasDialogEnable(bool enable);
    Ref<Object> DialogBackground() const { return m_BackgroundObject; }
    Ref<Object> DialogInputBlock() const { return m_InputBlockObject; }
    Ref<Object> DialogTouchMaskObject() const { return m_TouchMaskObject; }
    Ref<Object> DialogShortBackground() const { return m_ShortBackgroundObject; }

    void SetOpenCallback(Callback<void()> listener) { OnOpenCallback.Add(std::move(listener)); }
    void SetCloseCallback(Callback<void()> listener) { OnCloseCallback.Add(std::move(listener)); }

    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override;

    /// A dialog is opened on an empty stack.
    Event<> OnOpenCallback;
    /// The stack has become empty.
    Event<> OnCloseCallback;

private:
    DESCRIBED;

    struct DialogOpenParameter;
    struct DialogOpenData;
    using Pending = std::shared_ptr<DialogOpenParameter>;
    using Entry = std::shared_ptr<DialogOpenData>;

    Routine OpenRoutine(Pending parameter);
    bool IsFirstPending(const Pending& parameter) const;
    /// What a dialog about to be made shows. Looking it up has the workers decode its pictures; holding it keeps them.
    /// What a dialog shows at its opening, held until the dialog holds it itself.
    struct HeldPictures {
        Ref<Object> prefab;
        /// Each page once.
        std::vector<AssetPtr<Texture>> pages;

        void Add(const AssetPtr<Texture>& page);
    };
    HeldPictures LookUpPictures(const DialogOpenParameter& parameter) const;
    static bool UploadPictures(const HeldPictures& pictures);
    Routine CloseAllRoutine(Callback<void()> endCallback);
    Ref<Object> ParentFor(MenuDialogId dialogId) const;
    Entry FindEntry(MenuDialogId id) const;
    void StartDialog(const Ref<MenuDialogBehaviour>& dialog, const DialogOpenParameter& parameter);
    Ref<Object> CreateBackground(const Ref<Object>& parent, bool isDimmed) const;
    void ShowTouchMask(bool isShown);
    void RemoveEndedEntries();

    std::vector<Ref<Camera>> m_CameraList;
    std::vector<Ref<CanvasScaler>> m_CanvasScalerList;
    Ref<Object> m_DialogRoot;
    Ref<Object> m_BackgroundObject;
    Ref<Object> m_InputBlockObject;
    Ref<Object> m_ShortBackgroundObject;
    Ref<Object> m_TouchMaskObject;

    /// The resident dialogs: those that the scene placed under the dialog root.
    std::map<MenuDialogId, Ref<MenuDialogBehaviour>> m_DialogDict;
    std::vector<Pending> m_CurrentDialogOpenParameterList;
    /// The stack, bottom first.
    std::vector<Entry> m_DialogOpenDataList;
};
