/*
 * Keeps the scene's screens by id, makes the others from templates when they are first needed, and
 * steps forward and back through a history. NextMenu and BackMenu only record a request; Update
 * later starts the coroutine that carries it out, once Initizalize has run and no preset data is
 * loading. It also switches the cameras, canvases, header and footer.
 */
#include "ui/screens/MenuManager.h"

#include "data/master/MasterDataManager.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/iPhoneScreen.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuLists.h"
#include "ui/screens/MenuSceneTrans.h"
#include "ui/screens/MenuTransition.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/UIFitScreenScale.h"

DESCRIBE(MenuManager, Component) {
    FIELD(m_CameraList);
    FIELD(m_CanvasScalerList);
    FIELD(m_DoCanvasInitialize);
    OPTIONAL_FIELD(m_DefaultBackground);
    OPTIONAL_FIELD(m_Header);
    OPTIONAL_FIELD(m_Footer);
    OPTIONAL_FIELD(m_BadgePrefab);
    FIELD(m_StartMenuId);
    FIELD(m_StartMenuDialogId);
    FIELD(m_MenuIdGroup);
}

namespace {

const std::string MenuNamePrefix = "Menu";
/// With fewer entries than this, there counts as being no history.
constexpr size_t ShortestHistory = 3;

} // namespace

void MenuManager::OnAwake() {
    // The canvas is dereferenced unchecked, so setting m_DoCanvasInitialize requires a scaler in
    // the Low place of the list.
    if (m_DoCanvasInitialize) iPhoneScreen::Initialize(*GetCanvas(CanvasType::Low));
}

void MenuManager::Initizalize() {
    m_MenuDict.clear();
    for (const auto& screen : GetObject().GetAllInChildren<MenuBehaviour>(Search::IncludeInactive)) {
        const std::string& name = screen->GetObject().Name();
        if (!name.starts_with(MenuNamePrefix)) continue;
        // "MenuHome" is looked up as "Home". An object whose name gives no id is not registered
        // and stays as active as it was.
        if (const auto id = ParseEnum<MenuId>(name.substr(MenuNamePrefix.size()))) {
            m_MenuDict[*id] = {.IsResident = true, .menuBehaviour = screen};
            screen->GetObject().SetActive(false);
        }
    }

    // The old state goes before the start screen is requested below, so that the reset cannot wipe
    // out that request.
    m_CurrentMenuId = m_NextMenuId = MenuId::None;
    m_IsMenuChangeCoroutineStart = false;
    ClearMenuHistory();
    if (m_StartMenuId != MenuId::None) NextMenu(m_StartMenuId);
    StartRoutine(ResourceLoadCoroutine());
    SetHeaderActive(false);
    SetFooterActive(false);
    if (m_StartMenuDialogId != MenuDialogId::None) MenuDialogManager::Instance()->OpenDialog(m_StartMenuDialogId);
    // Until this is set, Update starts no change, not even the one to the start screen.
    m_IsInitialize = true;
}

void MenuManager::Setup() {
    SetHeaderActive(true);
    SetFooterActive(true);
}

Routine MenuManager::ResourceLoadCoroutine() {
    // With no master data manager, or with the presets already there, the flag is never raised and
    // screen changes are not held up.
    if (!MasterDataManager::isExist() || Master().IsInitialize(DataCategory::Preset)) co_return;
    const Guard loading = Hold(m_IsResourceLoadCoroutineStart);
    co_await Master().Load(DataCategory::Preset);
}

void MenuManager::Update() {
    // Returns before the request flag is consumed, so a change asked for during the load is kept
    // and starts afterwards.
    if (!m_IsInitialize || m_IsResourceLoadCoroutineStart) return;
    if (std::exchange(m_IsMenuChangeCoroutineStart, false)) StartRoutine(MenuChangeCoroutine());
}

void MenuManager::ChangeMenu(MenuId menuId) {
    RequestChange(menuId);
}

void MenuManager::NextMenu(MenuId menuId, std::any param) {
    // A refused request must leave the parameter of a change already under way untouched.
    if (RequestChange(menuId)) m_NextMenuParameter = std::move(param);
}

void MenuManager::BackMenu(MenuId menuId, std::any param) {
    if (menuId == MenuId::Home) return MenuSceneTrans::GotoHome();
    const size_t length = m_MenuHistoryList.size();
    // The last entry is the current screen, so going back takes at least two.
    if (length < 2) return;

    // Without a match the oldest screen opens, and the whole history goes.
    size_t count = 1;
    // The count is the number of steps back. With four entries, None stops at 1 and picks index 2,
    // an id at index 1 stops at 2, and an unknown id runs to 4 and falls back to index 0. The
    // current screen is never compared.
    while (menuId != MenuId::None && count < length && m_MenuHistoryList[length - 1 - count].Id != menuId) {
        ++count;
    }
    // This refers into the history itself, so the list must not change before Param has been read
    // below.
    const MenuHistory& target = m_MenuHistoryList[count < length ? length - 1 - count : 0];
    if (!RequestChange(target.Id)) return;
    // A parameter given now wins over the one the screen was remembered with.
    m_NextMenuParameter = param.has_value() ? std::move(param) : target.Param;
    m_BackCount = count;
}

void MenuManager::SetCurrentParameter(std::any param) {
    // BackMenu gives this back to the screen when it is called without a parameter of its own.
    if (!m_MenuHistoryList.empty()) m_MenuHistoryList.back().Param = std::move(param);
}

void MenuManager::RemoveLastMenuHistory() {
    if (!m_MenuHistoryList.empty()) m_MenuHistoryList.pop_back();
}

bool MenuManager::IsMenuHistoryNone() const {
    return m_MenuHistoryList.size() < ShortestHistory;
}

Ref<MenuBehaviour> MenuManager::FindMenu(MenuId menuId) {
    // The check comes first because the lookup below would add an empty node for an id that is no
    // screen.
    if (menuId <= MenuId::None || menuId >= MenuId::MenuLast) return {};
    MenuNode& node = m_MenuDict[menuId];
    // A failed creation leaves the node empty, so the next call tries again.
    if (!node.menuBehaviour) node.menuBehaviour = CreateMenuBehaviour(menuId);
    return node.menuBehaviour;
}

Ref<MenuBehaviour> MenuManager::CreateMenuBehaviour(MenuId menuId) {
    const Ref<Object> prefab = FindMenuPrefab(menuId);
    if (!prefab || !prefab->Get<MenuBehaviour>()) return {};

    SetCameraActive(CanvasType::Low, true);
    const Ref<Object> screen = Instantiate(prefab, GetCanvas(CanvasType::Low)->GetObject());
    MenuBeahaviourSetup(*screen);
    return screen->Get<MenuBehaviour>();
}

Ref<Object> MenuManager::FindMenuPrefab(MenuId menuId) const {
    return FindTemplate(MenuNamePrefix + EnumName(menuId));
}

// A new screen waits, hidden, for its first change.
void MenuManager::MenuBeahaviourSetup(Object& screen) const {
    UIFitScreenScale::FitAllIn(screen);
    screen.SetActive(false);
}

void MenuManager::DestroyMenuBehaviour(MenuId menuId) {
    MenuNode& node = m_MenuDict[menuId];
    // Residents came with the scene and are kept; only screens made by FindMenu are destroyed.
    if (node.IsResident || !node.menuBehaviour) return;
    // The node is emptied at the same time, so that FindMenu makes a new screen instead of
    // returning the destroyed one.
    std::exchange(node.menuBehaviour, nullptr)->GetObject().Destroy();
}

void MenuManager::SetHeaderActive(bool isActive) {
    if (m_Header) m_Header->SetActive(isActive);
}

void MenuManager::SetFooterActive(bool isActive) {
    if (m_Footer) m_Footer->SetActive(isActive);
}

Ref<Camera> MenuManager::GetCamera(CanvasType type) const {
    return EntryOf(m_CameraList, type);
}

Ref<CanvasScaler> MenuManager::GetCanvas(CanvasType type) const {
    return EntryOf(m_CanvasScalerList, type);
}

void MenuManager::SetCameraActive(CanvasType type, bool isActive) {
    // Either list may lack an entry for the type; the other is still switched.
    if (const auto camera = GetCamera(type)) camera->GetObject().SetActive(isActive);
    if (const auto canvas = GetCanvas(type)) canvas->GetObject().SetActive(isActive);
}

Ref<Object> MenuManager::CreateBadge(const Ref<Object>& parent) const {
    return MenuUtility::CreateObject(m_BadgePrefab, parent);
}

void MenuManager::SetSelectedTransition(const Ref<Object>& thisObj) {
    // An object without a MenuTransition is left alone, but thisObj itself must not be empty.
    if (const auto transition = thisObj->Get<MenuTransition>()) transition->IsSelected = true;
}
