/*
 * Collects the objects tagged as managers and keeps those whose name matches exactly, possibly
 * none.
 */
#include "board/turn/BoardMessages.h"

std::vector<Ref<Object>> BoardMessage::ManagersNamed(std::string_view name) {
    std::vector<Ref<Object>> managers = FindObjectsWithTag(ManagerTag);
    std::erase_if(managers, [name](const Ref<Object>& manager) { return manager->Name() != name; });
    return managers;
}
