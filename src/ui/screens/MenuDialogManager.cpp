#include "ui/screens/MenuDialogManager.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/MenuLists.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/dialogs/DialogOpenData.h"
#include "ui/widgets/UIFitScreenScale.h"

DESCRIBE(MenuDialogManager, Component) {
    FIELD(m_CameraList);
    FIELD(m_CanvasScalerList);
    FIELD(m_DialogRoot);
    FIELD(m_BackgroundObject);
    OPTIONAL_FIELD(m_InputBlockObject);
    OPTIONAL_FIELD(m_ShortBackgroundObject);
    OPTIONAL_FIELD(m_TouchMaskObject);
}

namespace {

const std::string MenuDialogNamePrefix = "MenuDialog";

/// A pool kept busy by pictures that other things look up meanwhile holds a dialog back no longer than this.
constexpr double LongestPictureWait = 0.5;

bool IsOnSystemCanvas(MenuDialogId id) {
    return MenuSysManager::isExist() && id >= MenuDialogId::SysDialogStart && id < MenuDialogId::SystemDialogLast;
}

std::optional<MenuDialogId> IdOfName(std::string_view name) {
    if (name.starts_with(MenuDialogNamePrefix)) name.remove_prefix(MenuDialogNamePrefix.size());
    return ParseEnum<MenuDialogId>(name);
}

} // namespace

void MenuDialogManager::OnStarted() {
    for (const auto& dialog : m_DialogRoot->GetAllInChildren<MenuDialogBehaviour>(Search::IncludeInactive)) {
        if (const auto id = IdOfName(dialog->GetObject().Name())) m_DialogDict[*id] = dialog;
        dialog->GetObject().SetActive(false);
    }
    ShowTouchMask(IsOpenPending());
    SetCanvasDialogEnable(IsOpen());
}

void MenuDialogManager::OnDestroyed() {
    // The system dialogs stand on a canvas that outlives the scene.
    DestroyAllDialog();
    m_CurrentDialogOpenParameterList.clear();
    SingletonComponent::OnDestroyed();
}

void MenuDialogManager::Update() {
    // The dialogs and their callbacks may change the stack.
    for (const Entry& entry : std::vector(m_DialogOpenDataList)) {
        entry->DialogUpdate();
    }
    RemoveEndedEntries();
}

void MenuDialogManager::RemoveEndedEntries() {
    const auto hasEnded = [](const Entry& entry) { return entry->m_State == State::End; };
    if (std::erase_if(m_DialogOpenDataList, hasEnded) == 0) return;

    if (IsOpen()) {
        const Entry top = m_DialogOpenDataList.back();
        top->DialogShow();
        return;
    }
    OnCloseCallback();
    m_DialogRoot->SetActive(false);
    SetCanvasDialogEnable(false);
}

void MenuDialogManager::OpenDialog(MenuDialogId dialogId, OnDialogClose onDialogClose, DialogValue arg,
                                   bool isbackgroundShow) {
    if (!IsOpen()) OnOpenCallback();
    Log(LogLevel::Info, "Dialog Open = " + EnumName(dialogId));
    const auto parameter = std::make_shared<DialogOpenParameter>(
        DialogOpenParameter{dialogId, std::move(onDialogClose), std::move(arg), isbackgroundShow});
    StartRoutine(OpenRoutine(parameter));
}

void MenuDialogManager::OpenDialog_CurrentDialogHide(MenuDialogId dialogId, OnDialogClose onDialogClose,
                                                     DialogValue arg, bool isbackgroundShow) {
    if (IsOpen()) Entry(m_DialogOpenDataList.back())->DialogHide();
    OpenDialog(dialogId, std::move(onDialogClose), std::move(arg), isbackgroundShow);
}

Routine MenuDialogManager::OpenRoutine(Pending parameter) {
    m_CurrentDialogOpenParameterList.push_back(parameter);
    ShowTouchMask(true);
    Guard pending = Finally([this, parameter] {
        std::erase(m_CurrentDialogOpenParameterList, parameter);
        ShowTouchMask(IsOpenPending());
    });
    co_await NextFrame();

    // The dialog is made once its pictures are decoded, so that its first frame need not wait for them.
    const auto pictures = LookUpPictures(*parameter);
    const double latest = Time::UnscaledNow() + LongestPictureWait;
    co_await Until([latest] { return Texture::IsDecodingAheadDone() || Time::UnscaledNow() >= latest; });
    // Sent to the device in the frames before the dialog is made, a few megabytes in each, they leave its first frame
    // less to do.
    while (UploadPictures(pictures))
        co_await NextFrame();
    // Opens asked for one after the other are pushed in that order, however long each one's pictures took.
    co_await Until([this, parameter] { return IsFirstPending(parameter); });

    if (const auto dialog = FindDialog(parameter->DialogId)) {
        StartDialog(dialog, *parameter);
        co_return;
    }
    Log(LogLevel::Error, "There is no dialog " + MenuDialogNamePrefix + EnumName(parameter->DialogId));
    // The top dialog may have been hidden to make way for this one.
    if (IsOpen()) Entry(m_DialogOpenDataList.back())->DialogShow();
}

bool MenuDialogManager::IsFirstPending(const Pending& parameter) const {
    return !m_CurrentDialogOpenParameterList.empty() && m_CurrentDialogOpenParameterList.front() == parameter;
}

// The dialog's own pictures and those that its opening looks up. The device may have let go of a page that was drawn
// before, as a closed window's is after a while: the page is asked for again, so that it is decoded by a worker rather
// than by the dialog's first frame.
MenuDialogManager::HeldPictures MenuDialogManager::LookUpPictures(const DialogOpenParameter& parameter) const {
    HeldPictures held;
    Ref<MenuDialogBehaviour> dialog;
    if (const auto resident = m_DialogDict.find(parameter.DialogId); resident != m_DialogDict.end()) {
        dialog = resident->second;
    } else {
        held.prefab = FindDialogPrefab(parameter.DialogId);
        if (held.prefab) dialog = held.prefab->Get<MenuDialogBehaviour>();
    }
    if (!dialog) return held;
    for (const Ref<Image>& image : dialog->GetObject().GetAllInChildren<Image>()) {
        if (image->sprite) held.Add(image->sprite->GetTexture());
    }
    for (const std::string& name : dialog->PicturesShownAtOpening(parameter.AnyOpenParameter)) {
        if (const auto sprite = FindAsset<Sprite>(name)) held.Add(sprite->GetTexture());
    }
    for (const AssetPtr<Texture>& page : held.pages)
        page->DecodeAhead();
    return held;
}

void MenuDialogManager::HeldPictures::Add(const AssetPtr<Texture>& page) {
    if (page && std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
}

// One page at a time, so that a frame allocates no more than one page on the device.
bool MenuDialogManager::UploadPictures(const HeldPictures& pictures) {
    return std::ranges::any_of(pictures.pages, [](const AssetPtr<Texture>& page) { return page->UploadAhead(); });
}

void MenuDialogManager::StartDialog(const Ref<MenuDialogBehaviour>& dialog, const DialogOpenParameter& parameter) {
    SetCanvasDialogEnable(true);
    m_DialogRoot->SetActive(true);
    // The talk's placeholder is empty and is destroyed rather than closed, which would never wake the dialog below:
    // so that dialog stays live beneath a talk, and what the talk points at still answers.
    if (IsOpen() && parameter.DialogId != MenuDialogId::TalkCharacterDummy) m_DialogOpenDataList.back()->DialogCover();

    const auto resident = m_DialogDict.find(parameter.DialogId);
    const auto entry = std::make_shared<DialogOpenData>();
    entry->m_Parameter = parameter;
    entry->m_Dialog = dialog;
    entry->m_IsDestroy = resident == m_DialogDict.end() || resident->second != dialog;
    entry->m_IsDimmed = parameter.IsBackgroundShow && !dialog->IsSubTitleBarShow;
    entry->m_Background = CreateBackground(dialog->GetObject().Parent(), entry->m_IsDimmed);
    m_DialogOpenDataList.push_back(entry);
    entry->DialogOpen();
}

Ref<Object> MenuDialogManager::CreateBackground(const Ref<Object>& parent, bool isDimmed) const {
    const Ref<Object> original = isDimmed ? m_BackgroundObject : m_ShortBackgroundObject;
    if (!original) return {};
    const Ref<Object> background = Instantiate(original, parent);
    background->SetActive(false);
    return background;
}

void MenuDialogManager::ShowTouchMask(bool isShown) {
    if (m_TouchMaskObject) m_TouchMaskObject->SetActive(isShown);
}

void MenuDialogManager::CloseDialog() {
    if (IsOpen()) Entry(m_DialogOpenDataList.back())->DialogClose();
}

void MenuDialogManager::CloseDialog(const MenuDialogBehaviour* dialog) {
    const auto found =
        std::ranges::find_if(m_DialogOpenDataList, [dialog](const Entry& entry) { return entry->m_Dialog == dialog; });
    if (found != m_DialogOpenDataList.end()) Entry(*found)->DialogClose();
}

void MenuDialogManager::CloseDialog(MenuDialogId id) {
    if (const Entry entry = FindEntry(id)) entry->DialogClose();
}

void MenuDialogManager::CloseAllDialog(Callback<void()> endCallback) {
    StartRoutine(CloseAllRoutine(std::move(endCallback)));
}

Routine MenuDialogManager::CloseAllRoutine(Callback<void()> endCallback) {
    const std::vector<Entry> topFirst(m_DialogOpenDataList.rbegin(), m_DialogOpenDataList.rend());
    for (const Entry& entry : topFirst) {
        if (!entry->m_IsClose) entry->DialogClose();
        co_await Until([&entry] { return entry->m_State == State::End; });
    }
    co_await NextFrame();
    endCallback();
}

void MenuDialogManager::DestroyDialog(MenuDialogId id) {
    const Entry entry = FindEntry(id);
    if (!entry) return;
    std::erase(m_DialogOpenDataList, entry);
    entry->m_IsDestroy = true;
    entry->DialogEnd();
}

void MenuDialogManager::DestroyAllDialog() {
    for (const Entry& entry : std::vector(m_DialogOpenDataList)) {
        entry->DialogEnd();
    }
}

void MenuDialogManager::ExecAndroidBackButton() {
    if (const auto dialog = GetForegroundDialog()) dialog->OnAndroidBackButton();
}

MenuDialogManager::Entry MenuDialogManager::FindEntry(MenuDialogId id) const {
    const auto idOf = [](const Entry& entry) { return entry->m_Parameter.DialogId; };
    const auto found = std::ranges::find(m_DialogOpenDataList, id, idOf);
    return found == m_DialogOpenDataList.end() ? nullptr : *found;
}

bool MenuDialogManager::IsFindDialog(MenuDialogId id) const {
    return FindEntry(id) != nullptr;
}

MenuDialogId MenuDialogManager::GetForgroundDialogId() const {
    return IsOpen() ? m_DialogOpenDataList.back()->m_Parameter.DialogId : MenuDialogId::None;
}

std::vector<MenuDialogId> MenuDialogManager::OpenDialogIds() const {
    std::vector<MenuDialogId> ids;
    for (const auto& entry : m_DialogOpenDataList) {
        ids.push_back(entry->m_Parameter.DialogId);
    }
    return ids;
}

std::vector<Ref<MenuDialogBehaviour>> MenuDialogManager::OpenDialogs() const {
    std::vector<Ref<MenuDialogBehaviour>> dialogs;
    for (const auto& entry : m_DialogOpenDataList) {
        dialogs.push_back(entry->m_Dialog);
    }
    return dialogs;
}

Ref<MenuDialogBehaviour> MenuDialogManager::GetForegroundDialog() const {
    return IsOpen() ? m_DialogOpenDataList.back()->m_Dialog : nullptr;
}

bool MenuDialogManager::IsForegroundReady() const {
    if (!GetForegroundDialog() || IsOpenPending()) return false;
    // A dialog keeps waiting when the one above it was destroyed, as that of a talk is.
    const State state = m_DialogOpenDataList.back()->m_State;
    return state == State::Show_Loop || state == State::Show_Wait;
}

Ref<MenuDialogBehaviour> MenuDialogManager::GetOpenDialog(MenuDialogId id) const {
    const Entry entry = FindEntry(id);
    return entry ? entry->m_Dialog : nullptr;
}

Ref<MenuDialogBehaviour> MenuDialogManager::FindDialog(MenuDialogId dialogId) {
    const auto resident = m_DialogDict.find(dialogId);
    if (resident != m_DialogDict.end() && resident->second) return resident->second;

    const Ref<Object> prefab = FindDialogPrefab(dialogId);
    if (!prefab || !prefab->Get<MenuDialogBehaviour>()) return {};
    const Ref<Object> dialog = Instantiate(prefab, ParentFor(dialogId));
    UIFitScreenScale::FitAllIn(*dialog);
    dialog->SetActive(false);
    return dialog->Get<MenuDialogBehaviour>();
}

Ref<Object> MenuDialogManager::FindDialogPrefab(MenuDialogId dialogId) const {
    if (IsOnSystemCanvas(dialogId)) return MenuSysManager::Instance()->GetDialogPrefab(dialogId);
    return FindTemplate(MenuDialogNamePrefix + EnumName(dialogId));
}

Ref<Object> MenuDialogManager::ParentFor(MenuDialogId dialogId) const {
    if (IsOnSystemCanvas(dialogId)) return MenuSysManager::Instance()->GetCanvas()->GetObject();
    return m_DialogRoot;
}

Ref<Camera> MenuDialogManager::GetDialogCamera() const {
    return EntryOf(m_CameraList, CanvasType::Dialog);
}

Ref<CanvasScaler> MenuDialogManager::GetCanvasDialogScaler(CanvasType type) const {
    return EntryOf(m_CanvasScalerList, type);
}

void MenuDialogManager::SetCanvasDialogEnable(bool enable) {
    if (const auto camera = GetDialogCamera()) camera->GetObject().SetActive(enable);
    if (const auto canvas = GetCanvasDialogScaler()) canvas->GetObject().SetActive(enable);
}
