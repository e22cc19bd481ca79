/*
 * Keeps a register of the component classes, by C++ type and by name, with the fields and handlers
 * each describes. Register adds a class, and Find, Of and All look classes up. A type lists only
 * what its own class adds, so questions about fields and handlers go on to the base class.
 * CallHandlers uses this to call a handler by its name on an object's components.
 */
#include "engine/scene/ComponentType.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    // The values of byName point into this map, which works because an unordered_map does not move
    // its elements when it grows.
    std::unordered_map<std::type_index, ComponentType> byClass;
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

Registry& Types() {
    // Made on first use, so a class that registers before main finds it ready.
    static Registry registry;
    return registry;
}

const ComponentType* TypeOf(std::type_index index) {
    const auto entry = Types().byClass.find(index);
    return entry == Types().byClass.end() ? nullptr : &entry->second;
}

} // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = Types().byName.find(name);
    return entry == Types().byName.end() ? nullptr : entry->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    return TypeOf(typeid(component));
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : Types().byName) {
        // A type can stand under its full and its short name. Only the full one equals m_Name, so
        // each type is listed once.
        if (name == type->m_Name) types.push_back(type);
    }
    return types;
}

// A class's full name always finds it; the name without the namespace does unless another class has that name.
ComponentType& ComponentType::Register(std::string name, std::type_index self, std::type_index base, Factory factory) {
    // A class that is registered again keeps its first entry, and with it the first name and
    // factory.
    ComponentType& type = Types().byClass.try_emplace(self, name, base, factory).first->second;
    Types().byName[name] = &type;
    // "engine::MoviePlayer" is also entered as "MoviePlayer". Without a colon, rfind gives npos,
    // and adding 1 wraps to 0, which takes the whole name.
    Types().byName.try_emplace(name.substr(name.rfind(':') + 1), &type);
    return type;
}

ComponentType::ComponentType(std::string name, std::type_index base, Factory factory)
    : m_Name(std::move(name)), m_Base(base), m_Factory(factory) {}

std::vector<const FieldInfo*> ComponentType::Fields() const {
    auto fields = Base() ? Base()->Fields() : std::vector<const FieldInfo*>();
    for (const FieldInfo& field : m_Fields) {
        fields.push_back(&field);
    }
    return fields;
}

std::vector<const HandlerInfo*> ComponentType::Handlers() const {
    auto handlers = Base() ? Base()->Handlers() : std::vector<const HandlerInfo*>();
    for (const HandlerInfo& handler : m_Handlers) {
        handlers.push_back(&handler);
    }
    return handlers;
}

// The class's own fields come first, so one with the same name as a field of the base hides it
// here, while Fields lists both.
const FieldInfo* ComponentType::FindField(std::string_view name) const {
    const auto field = std::ranges::find(m_Fields, name, &FieldInfo::name);
    if (field != m_Fields.end()) return &*field;
    return Base() ? Base()->FindField(name) : nullptr;
}

const HandlerInfo* ComponentType::FindHandler(std::string_view name) const {
    const auto handler = std::ranges::find(m_Handlers, name, &HandlerInfo::name);
    if (handler != m_Handlers.end()) return &*handler;
    return Base() ? Base()->FindHandler(name) : nullptr;
}

void ComponentType::CopyFields(const Component& original, Component& copy, const ObjectCopier& copier) const {
    if (const ComponentType* base = Base()) base->CopyFields(original, copy, copier);
    for (const FieldInfo& field : m_Fields) {
        field.copy(original, copy, copier);
    }
}

void ComponentType::AddField(FieldInfo field) {
    m_Fields.push_back(std::move(field));
}

void ComponentType::AddHandler(HandlerInfo handler) {
    m_Handlers.push_back(std::move(handler));
}

const ComponentType* ComponentType::Base() const {
    // Looked up on each call and not stored, so a base may be registered after the classes made
    // from it. A base that is not registered gives null, which ends the climb.
    return TypeOf(m_Base);
}

bool CallHandlers(Object& object, std::string_view name, const std::any& argument) {
    bool isHandled = false;
    for (const auto& component : object.GetAll<Component>()) {
        const ComponentType* type = component ? ComponentType::Of(*component) : nullptr;
        const HandlerInfo* handler = type ? type->FindHandler(name) : nullptr;
        if (!handler) continue;
        // Set before the call, so the result tells whether a handler was found, not how its call
        // went.
        isHandled = true;
        RunGuarded(name, [&] { handler->call(*component, argument); });
    }
    return isHandled;
}

} // namespace engine
