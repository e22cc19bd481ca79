/*
 * Turns the engine's run-time description of a component class into readable text. A caller looks
 * up a type by name, checks it for null, and passes it to one of the listing functions. Each of
 * these walks the type's fields or handlers and joins "key:value" lines into one string per
 * member.
 */
#include "foundation/qmlib/TypeUtility.h"

#include "engine/core/Ref.h"

using namespace engine;

namespace QMLib::TypeUtility {
namespace {

// The closing line break lets callers join lines with a plain `+`.
std::string Line(const std::string& key, const std::string& value) {
    return key + ':' + value + '\n';
}

} // namespace

const ComponentType* GetTypeFromName(std::string_view name) {
    return ComponentType::Find(name);
}

std::vector<std::string> GetFieldInfo(const ComponentType& type) {
    std::vector<std::string> texts;
    for (const FieldInfo* field : type.Fields()) {
        // Plain fields and properties share one list, so this test and its opposite in
        // GetPropertyInfo put each entry in just one of the two results.
        if (field->isProperty) continue;
        texts.push_back(Line("Name", field->name) + Line("Declaring Type", TypeName(*field->declaringType)) +
                        Line("FieldType", TypeName(*field->type)));
    }
    return texts;
}

std::vector<std::string> GetPropertyInfo(const ComponentType& type) {
    std::vector<std::string> texts;
    for (const FieldInfo* field : type.Fields()) {
        if (!field->isProperty) continue;
        // Both "Can" lines are constant, since a property here has a getter and a setter.
        // "ReflectedType" is the class that was asked about, while "DeclaringType" comes from the
        // field itself.
        texts.push_back(Line("Name", field->name) + Line("PropertyType", TypeName(*field->type)) +
                        Line("CanRead", "True") + Line("CanWrite", "True") +
                        Line("DeclaringType", TypeName(*field->declaringType)) + Line("MemberType", "Property") +
                        Line("ReflectedType", type.Name()));
    }
    return texts;
}

std::vector<std::string> GetMethodInfo(const ComponentType& type) {
    std::vector<std::string> texts;
    for (const HandlerInfo* handler : type.Handlers()) {
        // It reads "Result (Class::*)(Parameter)".
        const std::string signature = TypeName(*handler->signature);
        // For "void (Door::*)(int)" the parameter starts after "*)(" and ends before the last ')',
        // which gives "int"; searching from the back keeps brackets inside the parameter's own
        // type. The result type is what precedes the first " (", here "void". All these cuts
        // depend on that exact form of the type name.
        const size_t parameterStart = signature.find("*)(") + 3;
        const std::string parameter = signature.substr(parameterStart, signature.rfind(')') - parameterStart);
        texts.push_back(Line("Name", handler->name) + Line("ReturnType", signature.substr(0, signature.find(" ("))) +
                        (parameter.empty() ? "" : Line("Parameter", "argument " + parameter)));
    }
    return texts;
}

} // namespace QMLib::TypeUtility
