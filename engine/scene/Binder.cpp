/*
 * Turns the values of a template into what the fields of one object's components hold. Each kind
 * of target has its own Read or lookup, which checks the value and then converts it; a mismatch
 * ends in Fail, which puts the place in front of the problem and throws. Handler texts take the
 * longest path: the argument is cut off, then the target is found by id, by template name or by
 * climbing the parents. Handlers are only bound here, not called.
 */
#include "engine/scene/Binder.h"

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine {
namespace {

// The first component that has the handler wins. Components of undescribed classes are passed
// over, and a null handler in the result means that none was found.
Binder::BoundHandler FindHandlerOn(const Object& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (const HandlerInfo* handler = type ? type->FindHandler(name) : nullptr) return {component.get(), handler};
    }
    return {};
}

/// Takes "(argument)" off the end of `text`.
std::any TakeArgument(std::string_view& text) {
    // Runs from the first "(" to the closing ")" at the end, so "Say(a (b))" leaves "Say" and
    // gives "a (b)".
    const size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')')) return {};
    const std::string_view written = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
    // What does not parse as a value is taken as plain text, so a word needs no quotes.
    return Value::Parse(written).value_or(Value(written));
}

} // namespace

Binder::Binder(Object& self, std::string place, const Ids* ids) : m_Self(self), m_Place(std::move(place)), m_Ids(ids) {}

void Binder::Fail(std::string_view problem) const {
    throw TemplateError(fmt::format("{}: {}", m_Place, problem));
}

void Binder::Expect(bool holds, std::string_view wanted, const Value& given) const {
    if (!holds) Fail(fmt::format("expected {}, not {}", wanted, given.Dump()));
}

Ref<Object> Binder::ReadObject(const Value& value) const {
    if (value.IsNull()) return {};
    Expect(value.IsString(), "a $id or a template's name", value);
    const std::string name = value.AsString();
    // Tested before the ids, so it works for a binder that was given none.
    if (name == "$self") return m_Self;
    if (!name.starts_with('$')) {
        const Ref<Object> root = FindTemplate(name);
        if (!root) Fail(fmt::format("unknown template '{}'", name));
        return root;
    }
    // Ids are kept without their "$": "$door" is looked up as "door".
    if (!m_Ids || !m_Ids->contains(name.substr(1))) Fail(fmt::format("unknown id '{}'", name));
    return m_Ids->at(name.substr(1));
}

AssetPtr<Asset> Binder::ReadAsset(std::string_view kind, const Value& value) const {
    if (value.IsNull()) return nullptr;
    Expect(value.IsString(), fmt::format("the name of a {}", kind), value);
    auto asset = Service<AssetSource>().FindAsset(kind, value.AsString());
    if (!asset) Fail(fmt::format("unknown {} '{}'", kind, value.AsString()));
    return asset;
}

std::vector<Binder::BoundHandler> Binder::ReadHandlers(const Value& value) const {
    std::vector<BoundHandler> handlers;
    if (value.IsNull()) return handlers;
    // A single entry is wrapped in a list, so that both forms take the same path.
    for (const Value& entry : value.IsArray() ? value.Items() : Value::Array{value}) {
        Expect(entry.IsString(), "a handler's name", entry);
        handlers.push_back(ReadHandler(entry.AsString()));
    }
    return handlers;
}

Binder::BoundHandler Binder::ReadHandler(std::string_view text) const {
    // Must come before the search for a dot, which would otherwise split "Wait(0.5)" inside its
    // number.
    const std::any argument = TakeArgument(text);
    BoundHandler bound;
    // The last dot divides, so the name of a template may itself have dots: "menu.main.Open" is
    // "Open" on "menu.main".
    if (const size_t dot = text.rfind('.'); dot != std::string_view::npos) {
        // The target may be in another template's tree, which the handler must then keep alive.
        const Ref<Object> owner = ReadObject(text.substr(0, dot));
        bound = FindHandlerOn(*owner, text.substr(dot + 1));
        bound.target = KeepingAlive(bound.target, owner.Life());
    } else {
        // Starts at this object and stops at the first one that has the handler, so a nearer one
        // hides those above.
        for (const Object* object = &m_Self; object && !bound.handler; object = object->ParentPointer()) {
            bound = FindHandlerOn(*object, text);
        }
    }
    if (!bound.handler) Fail(fmt::format("unknown handler '{}'", text));
    bound.argument = argument;
    return bound;
}

void Binder::Read(const Value& value, bool& target) const {
    Expect(value.IsBool(), "true or false", value);
    target = value.AsBool();
}

void Binder::Read(const Value& value, float& target) const {
    Expect(value.IsNumber(), "a number", value);
    target = value.AsFloat();
}

void Binder::Read(const Value& value, double& target) const {
    Expect(value.IsNumber(), "a number", value);
    target = value.AsDouble();
}

void Binder::Read(const Value& value, std::string& target) const {
    Expect(value.IsString() || value.IsNumber(), "a text", value);
    target = value.IsString() ? value.AsString() : value.Dump();
}

void Binder::Read(const Value& value, Vec2& target) const {
    // The numbers are written through a pointer to x, which relies on the axes lying one after
    // another in memory.
    ReadNumbers(value, &target.x, 2);
}

void Binder::Read(const Value& value, Vec3& target) const {
    ReadNumbers(value, &target.x, 3);
}

void Binder::Read(const Value& value, Vec4& target) const {
    ReadNumbers(value, &target.x, 4);
}

void Binder::Read(const Value& value, Color& target) const {
    if (value.IsArray()) {
        // Channels that are not given stay 1, so [1, 0, 0] is an opaque red.
        Vec4 channels(1);
        Read(value, channels);
        target = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const auto color = Color::Parse(value.AsString());
    Expect(color.has_value(), "a colour", value);
    target = *color;
}

void Binder::Read(const Value& value, Rect& target) const {
    // Unlike a vector, a rectangle does not keep its old numbers: those missing from a short list
    // become 0.
    Vec4 numbers(0);
    Read(value, numbers);
    target = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Binder::Read(const Value& value, Value& target) const {
    target = value;
}

// For a Vec3 of (1, 2, 3), the value 5 gives (5, 5, 5) and the list [5] gives (5, 2, 3). A list
// longer than `count` is refused before anything is written, but a wrong entry throws after those
// before it have been stored.
void Binder::ReadNumbers(const Value& value, float* first, size_t count) const {
    if (value.IsNumber()) {
        std::fill_n(first, count, value.AsFloat());
        return;
    }
    Expect(value.IsArray() && value.Items().size() <= count, "a number or a short list of numbers", value);
    for (const Value& item : value.Items()) {
        Read(item, *first++);
    }
}

} // namespace engine
