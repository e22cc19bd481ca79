/*
 * Turns a DESCRIBE block into entries of a ComponentType during static initialisation. The
 * initialiser of IsRegistered calls Register, which creates the type's entry and hands it to List,
 * the function whose body is the block. The macros in that body expand to AddField, AddProperty
 * and AddHandler calls, and rely on the names `Self` and `describedType` that DESCRIBE supplies.
 * These functions wrap typed member pointers in lambdas that take a plain Component, so that their
 * callers need not know the class.
 */
#pragma once

#include "engine/scene/FieldBinding.h"

/// Makes a component class known to templates. Written once, at the global scope of the class's .cpp file:
///
///     DESCRIBE(PriceTag, Component) {
///         FIELD(m_Label);             // A Ref or an asset must be bound; any other value may be.
///         OPTIONAL_FIELD(m_Icon);
///         HANDLER(OnClickBuy);        // Takes no argument or one. A routine is started on the component.
///     }
///
/// `Base` is the nearest base class that has a block of its own, or Component. For private members, the class says
/// `DESCRIBED;`.
#define DESCRIBE(Class, Base)                                                                                          \
    template <>                                                                                                        \
    struct engine::Description<Class> {                                                                                \
        using Self = Class;                                                                                            \
        static void List(engine::ComponentType& describedType);                                                        \
        static inline const bool IsRegistered = engine::detail::Register<Class, Base>(#Class, List);                   \
    };                                                                                                                 \
    void engine::Description<Class>::List([[maybe_unused]] engine::ComponentType& describedType)

// The member's spelling is passed on as the name, prefix included: FIELD(m_Label) gives "m_Label".
#define FIELD(member) FIELD_AS(#member, member)
#define OPTIONAL_FIELD(member) OPTIONAL_FIELD_AS(#member, member)

/// A field that templates know by another name.
#define FIELD_AS(name, member) engine::detail::AddField(describedType, name, &Self::member, true)
#define OPTIONAL_FIELD_AS(name, member) engine::detail::AddField(describedType, name, &Self::member, false)

/// An optional field that is reached through its getter and setter.
#define PROPERTY(name, getter, setter)                                                                                 \
    engine::detail::AddProperty<Self>(describedType, name, &Self::getter, &Self::setter)

// The operation must not be overloaded, because AddHandler deduces its type from the member
// pointer alone.
#define HANDLER(operation) engine::detail::AddHandler<Self>(describedType, #operation, &Self::operation)

namespace engine::detail {

template <class Class, class Base>
bool Register(const char* name, void (*list)(ComponentType&)) {
    // The lambdas below cast from Component down to the class without a check at run time, so the
    // inheritance is enforced here.
    static_assert(std::is_base_of_v<Base, Class> && std::is_base_of_v<Component, Class>);
    ComponentType::Factory factory = nullptr;
    // A class without a public default constructor, such as an abstract base, is still registered,
    // but its null factory makes CanCreate() false.
    if constexpr (std::is_default_constructible_v<Class>) factory = &Component::Make<Class>;
    // The base goes in as a type id, not as a pointer to its entry: the order in which .cpp files
    // are initialised is not fixed, so the base's own block may run later.
    list(ComponentType::Register(name, typeid(Class), typeid(Base), factory));
    return true;
}

// For a member inherited from a base, `&Self::member` has the base's pointer type. `Class` is then
// the base, and declaringType names the class that really declares the field.
template <class Class, class T>
void AddField(ComponentType& type, const char* name, T Class::* member, bool mustBeBound) {
    // Only a Ref or a shared_ptr can be required. FIELD on an int passes true here, yet isRequired
    // ends up false.
    FieldInfo field{name, mustBeBound && (IsA<T, Ref> || IsA<T, std::shared_ptr>), &typeid(T), &typeid(Class)};
    field.read = [member](Component& component, const Value& value, Binder& binder) {
        ReadField(value, static_cast<Class&>(component).*member, binder);
    };
    // The plain assignment leaves references aimed at the original's objects, so Retarget has to
    // follow it.
    field.copy = [member](const Component& original, Component& copy, const ObjectCopier& copier) {
        T& copied = static_cast<Class&>(copy).*member;
        copied = static_cast<const Class&>(original).*member;
        Retarget(copied, copier);
    };
    type.AddField(std::move(field));
}

template <class Class, class Getter, class Setter>
void AddProperty(ComponentType& type, const char* name, Getter getter, Setter setter) {
    // typeid ignores a reference and const, so a getter that returns `const std::string&` is
    // listed as std::string.
    FieldInfo field{name, false, &typeid(std::invoke_result_t<Getter, Class&>), &typeid(Class), true};
    field.read = [getter, setter](Component& component, const Value& value, Binder& binder) {
        // Starts from a copy of the present value, so a record keeps the parts that the template
        // does not mention. The setter then runs once, with the complete value.
        auto held = (static_cast<Class&>(component).*getter)();
        ReadField(value, held, binder);
        (static_cast<Class&>(component).*setter)(std::move(held));
    };
    field.copy = [getter, setter](const Component& original, Component& copy, const ObjectCopier& copier) {
        // The getter is called on a const object here, so it must be a const member function.
        auto held = (static_cast<const Class&>(original).*getter)();
        Retarget(held, copier);
        (static_cast<Class&>(copy).*setter)(std::move(held));
    };
    type.AddField(std::move(field));
}

/// What a handler with a parameter of type `T` gets from an event or from a template's text.
template <class T>
T HandlerArgument(Component& component, const char* handler, const std::any& argument) {
    // The held type must be exactly `T`, with no conversion: an event's int 3 does not match a
    // float parameter, which then gets 0.
    if (const T* passed = std::any_cast<T>(&argument)) return *passed;
    T written{};
    const Value* value = std::any_cast<Value>(&argument);
    // Text from a template can become a number, an enum or a string. A parameter of another type
    // stays value-initialised unless the event passed that very type.
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        Binder binder(component.GetObject(), handler);
        if (value) ReadField(*value, written, binder);
    }
    return written;
}

template <class Class, class Operation, class... Arguments>
void CallHandler(Component& component, Operation operation, Arguments&&... arguments) {
    auto& self = static_cast<Class&>(component);
    // Calling a routine only yields an object, which has to be handed to StartRoutine; other
    // results are dropped.
    if constexpr (std::is_base_of_v<AnyRoutine, std::invoke_result_t<Operation, Class&, Arguments...>>) {
        component.StartRoutine(std::invoke(operation, self, arguments...));
    } else {
        std::invoke(operation, self, arguments...);
    }
}

// Declared for use inside decltype only, so there is no body. Stripping const and the reference
// turns `const std::string&` into std::string, which can be held in a local variable.
template <class Owner, class Result, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter));
template <class Owner, class Result, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter) const);

template <class Class, class Operation>
void AddHandler(ComponentType& type, const char* name, Operation operation) {
    // Captures the pointer `name`, not its characters, so the text must outlive the type. HANDLER
    // passes a string literal, which does.
    const auto call = [=](Component& component, [[maybe_unused]] const std::any& argument) {
        // An operation that can be called without arguments ignores what the event passes.
        // Otherwise ParameterOf must match, so two required parameters do not compile.
        if constexpr (std::is_invocable_v<Operation, Class&>) {
            CallHandler<Class>(component, operation);
        } else {
            using Parameter = decltype(ParameterOf(operation));
            Parameter parameter = HandlerArgument<Parameter>(component, name, argument);
            CallHandler<Class>(component, operation, parameter);
        }
    };
    type.AddHandler({name, call, &typeid(Operation)});
}

} // namespace engine::detail
