/*
 * Turns type names into readable ones for the error that following an empty Ref throws.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : type.name();
}

EmptyRefError::EmptyRefError(const std::type_info& pointerType)
    : std::logic_error("followed an empty Ref to " + TypeName(pointerType)) {}

} // namespace engine
