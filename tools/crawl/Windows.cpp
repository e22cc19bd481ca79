/*
 * Gathers window names into two sets that can be compared with each other, as both spell their
 * entries through WindowName and SceneWindowName. KnownWindows filters a list built into the
 * program by what the dialog manager can find a prefab for, while WindowsOpen reads the current
 * scene and the open dialogs. Neither keeps a result, so each call reflects the manager at that
 * moment.
 */
#include "tools/crawl/Windows.h"

#include "foundation/Engine.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

constexpr std::string_view NamedWindows[] = {
#include "NamedWindows.inc"
};

constexpr std::string_view DialogPrefix = "MenuDialogId::";
constexpr std::string_view ScenePrefix = "SceneType::";

} // namespace

std::string WindowName(MenuDialogId dialog) {
    return "dialog " + EnumName(dialog);
}

std::string SceneWindowName(std::string_view scene) {
    return "scene " + std::string(scene);
}

std::set<std::string> KnownWindows() {
    std::set<std::string> known;
    const auto& dialogs = MenuDialogManager::Instance();
    for (const std::string_view name : NamedWindows) {
        if (name.starts_with(ScenePrefix)) known.insert(SceneWindowName(name.substr(ScenePrefix.size())));
        if (!name.starts_with(DialogPrefix)) continue;
        const auto dialog = ParseEnum<MenuDialogId>(name.substr(DialogPrefix.size()));
        // Without a manager no dialog passes, and the set holds scenes alone.
        if (dialog && *dialog != MenuDialogId::None && dialogs && dialogs->FindDialogPrefab(*dialog)) {
            known.insert(WindowName(*dialog));
        }
    }
    return known;
}

std::set<std::string> WindowsOpen() {
    std::set<std::string> open = {SceneWindowName(World::Current().SceneName())};
    const auto& dialogs = MenuDialogManager::Instance();
    if (!dialogs) return open;
    const std::vector<MenuDialogId> ids = dialogs->OpenDialogIds();
    for (size_t index = 0; index < ids.size(); ++index) {
        const bool isTop = index + 1 == ids.size();
        // Of three open dialogs, the first two count at once, the third only when the foreground
        // is ready.
        if (!isTop || dialogs->IsForegroundReady()) open.insert(WindowName(ids[index]));
    }
    return open;
}
