#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Value.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

#include <map>
#include <stdexcept>

namespace engine {

/// A mistake in a template. The text begins with its file and line where they are known.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns the values written in a template into what a component's fields hold. Whatever does not fit throws a
/// TemplateError.
class Binder {
public:
    using Ids = std::map<std::string, Ref<Object>, std::less<>>;

    struct BoundHandler {
        Ref<Component> target;
        const HandlerInfo* handler = nullptr;
        std::any argument; ///< Empty when the event's own argument is passed on.
    };

    /// `place` says where the value was written, for error texts.
    Binder(Object& self, std::string place, const Ids* ids = nullptr);

    [[noreturn]] void Fail(std::string_view problem) const;
    void Expect(bool holds, std::string_view wanted, const Value& given) const;

    /// "$id", "$self", or the name of another template.
    Ref<Object> ReadObject(const Value& value) const;
    AssetPtr<Asset> ReadAsset(std::string_view kind, const Value& value) const;

    /// One or a list of "Handler", "Handler(argument)" or "$id.Handler(argument)". Without an id, the handler is that
    /// of the nearest component that has it, on this object or above.
    std::vector<BoundHandler> ReadHandlers(const Value& value) const;

    void Read(const Value& value, bool& target) const;
    void Read(const Value& value, float& target) const;
    void Read(const Value& value, double& target) const;
    void Read(const Value& value, std::string& target) const;
    /// A vector is a list, whose missing numbers stay as they are, or one number for every axis.
    void Read(const Value& value, Vec2& target) const;
    void Read(const Value& value, Vec3& target) const;
    void Read(const Value& value, Vec4& target) const;
    /// "#rrggbb", "#rrggbbaa", or a list of channels from 0 to 1.
    void Read(const Value& value, Color& target) const;
    void Read(const Value& value, Rect& target) const;
    void Read(const Value& value, Value& target) const;

private:
    void ReadNumbers(const Value& value, float* first, size_t count) const;
    BoundHandler ReadHandler(std::string_view text) const;

    Object& m_Self;
    std::string m_Place;
    const Ids* m_Ids;
};

} // namespace engine
