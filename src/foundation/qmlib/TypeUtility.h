#pragma once

#include "engine/scene/ComponentType.h"

/// Describes the component classes that templates know, for diagnostics: one text of "key:value" lines for each member.
namespace QMLib::TypeUtility {

/// Null for an unknown name.
const engine::ComponentType* GetTypeFromName(std::string_view name);

std::vector<std::string> GetFieldInfo(const engine::ComponentType& type);
/// The fields that have a getter and a setter.
std::vector<std::string> GetPropertyInfo(const engine::ComponentType& type);
/// The handlers.
std::vector<std::string> GetMethodInfo(const engine::ComponentType& type);

} // namespace QMLib::TypeUtility
