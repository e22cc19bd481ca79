#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Component.h"

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Binder;
class ObjectCopier;

/// A field that templates can fill and animations can drive.
struct FieldInfo {
    std::string name;
    bool isRequired = false;
    const std::type_info* type = nullptr;
    const std::type_info* declaringType = nullptr;
    /// It is reached through a getter and a setter.
    bool isProperty = false;
    std::function<void(Component&, const Value&, Binder&)> read;
    std::function<void(const Component& original, Component& copy, const ObjectCopier&)> copy;
};

/// An operation that templates and animation events call by name. Its argument is nothing, the event's own, or a Value
/// written in the template.
struct HandlerInfo {
    std::string name;
    std::function<void(Component&, const std::any& argument)> call;
    /// The type of the member function.
    const std::type_info* signature = nullptr;
};

/// What a DESCRIBE block says of a component class. Lookups include its described bases.
class ComponentType {
public:
    using Factory = std::shared_ptr<Component> (*)();

    /// `name` is the class name, with or without its namespace. Null when there is no such class.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);
    static std::vector<const ComponentType*> All();
    static ComponentType& Register(std::string name, std::type_index self, std::type_index base, Factory factory);

    ComponentType(std::string name, std::type_index base, Factory factory);

    const std::string& Name() const { return m_Name; }
    bool CanCreate() const { return m_Factory != nullptr; }
    std::shared_ptr<Component> Create() const { return m_Factory(); }

    std::vector<const FieldInfo*> Fields() const;
    std::vector<const HandlerInfo*> Handlers() const;
    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
    void CopyFields(const Component& original, Component& copy, const ObjectCopier& copier) const;

    void AddField(FieldInfo field);
    void AddHandler(HandlerInfo handler);

private:
    const ComponentType* Base() const;

    std::string m_Name;
    std::type_index m_Base;
    Factory m_Factory;
    std::vector<FieldInfo> m_Fields;
    std::vector<HandlerInfo> m_Handlers;
};

/// Calls the handler `name` of each component of `object` that has one, and tells whether any had.
bool CallHandlers(Object& object, std::string_view name, const std::any& argument = {});

} // namespace engine
