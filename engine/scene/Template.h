#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Value.h"
#include "engine/scene/Object.h"

namespace engine {

/// A scene, window, cell or effect as the pack tool compiled it. Every key of a node may be left out:
///
///     {"name": "Ok", "id": "ok", "source": "file:line", "tag": "", "layer": "UI" or 5 (else the parent's),
///      "active": true, "position": [x, y, z], "rotation": [x, y, z] or z in degrees, "scale": [x, y, z] or one number,
///      "components": [{"type": "Button", "enabled": true, "source": "file:line", "sources": {"click": "file:line"},
///                      "click": "OnClickOk", ...its other fields}],
///      "children": [...]}
///
/// An id is unique in its template. Binder says how values, references and handlers are written.
class Template : public Asset {
public:
    static constexpr std::string_view Kind = "template";

    explicit Template(Value compiled) : m_Compiled(std::make_shared<const Value>(std::move(compiled))) {}

    /// The dormant tree that Instantiate copies. It is built on first use, which throws a TemplateError for a faulty
    /// template. The Ref keeps the tree alive, and so does every copy of it, such as a live object's field; beyond
    /// those, the world keeps the trees used most recently, up to a budget, and builds the others again when asked.
    Ref<Object> Root() const;
    const Value& Compiled() const { return *m_Compiled; }

private:
    /// Shared with the dormant tree's entry, which may outlive the template. A template decoded again takes the copy
    /// of the tree that it finds, so that it is compared only once.
    mutable std::shared_ptr<const Value> m_Compiled;
};

/// The dormant tree of the template `name`; empty when there is none.
Ref<Object> FindTemplate(std::string_view name);

/// How much of the dormant trees that nothing points at the world keeps, counted by their compiled size.
void SetTemplateTreeBudget(size_t compiledBytes);

/// A live copy of the template `name`. Throws when there is none.
Ref<Object> InstantiateTemplate(std::string_view name, Ref<Object> parent = {});

} // namespace engine
