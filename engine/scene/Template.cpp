#include "engine/scene/Template.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <list>
#include <set>

namespace engine {
namespace {

/// Builds a tree in two rounds, because a field may point at an object that comes after it.
class TreeBuilder {
public:
    void CreateNode(const Value& node, Object& object) {
        const Binder binder(object, node["source"].AsString(object.Path()));
        CheckKeys(node, binder);
        ReadProperties(node, object, binder);
        if (node.Has("id") && !m_Ids.emplace(node["id"].AsString(), object).second) {
            binder.Fail(fmt::format("the id '{}' is used twice", node["id"].AsString()));
        }
        for (const Value& written : node["components"].Items()) {
            CreateComponent(written, object, node["source"].AsString(object.Path()));
        }
        for (const Value& child : node["children"].Items()) {
            CreateNode(child, *Object::Create(child["name"].AsString(child["id"].AsString()), object));
        }
    }

    void BindAll() {
        for (const Unbound& entry : m_Unbound) {
            Bind(entry);
        }
        for (const Unbound& entry : m_Unbound) {
            entry.component->OnBound();
        }
    }

private:
    struct Unbound {
        Ref<Component> component;
        const Value* written;
        std::string source;
    };

    static void CheckKeys(const Value& node, const Binder& binder) {
        static const std::set<std::string> Known = {"name",     "id",       "source", "tag",        "layer",   "active",
                                                    "position", "rotation", "scale",  "components", "children"};
        for (const auto& [key, value] : node.Entries()) {
            if (!Known.contains(key)) binder.Fail(fmt::format("unknown key '{}'", key));
        }
    }

    static Vec3 ReadVector(const Value& value, Vec3 vector, const Binder& binder) {
        if (!value.IsNull()) binder.Read(value, vector);
        return vector;
    }

    static void ReadProperties(const Value& node, Object& object, const Binder& binder) {
        object.SetTag(node["tag"].AsString());
        object.SetActive(node["active"].AsBool(true));
        object.SetLocalPosition(ReadVector(node["position"], Vec3(0), binder));
        object.SetLocalScale(ReadVector(node["scale"], Vec3(1), binder));
        const Value& rotation = node["rotation"];
        object.SetLocalEulerAngles(rotation.IsNumber() ? Vec3(0, 0, rotation.AsFloat())
                                                       : ReadVector(rotation, Vec3(0), binder));
        if (const Value* layer = node.Find("layer")) {
            const int number = LayerByName(layer->AsString()).value_or(layer->AsInt(-1));
            binder.Expect(number >= 0 && number < LayerCount, "a layer", *layer);
            object.SetLayer(number);
        }
    }

    void CreateComponent(const Value& written, Object& object, const std::string& nodeSource) {
        const std::string source = written["source"].AsString(nodeSource);
        const Ref<Component> component = object.Add(written["type"].AsString());
        if (!component) Binder(object, source).Fail(fmt::format("unknown component '{}'", written["type"].AsString()));
        component->SetEnabled(written["enabled"].AsBool(true));
        m_Unbound.push_back({component, &written, source});
    }

    // In the order of the DESCRIBE block, so that a class can rely on it.
    void Bind(const Unbound& entry) const {
        static const std::set<std::string> Reserved = {"type", "enabled", "source", "sources"};
        const Value& written = *entry.written;
        const ComponentType& type = *ComponentType::Of(*entry.component);
        const auto binderFor = [&](const std::string& field) {
            const std::string source = written["sources"][field].AsString(entry.source);
            return Binder(entry.component->GetObject(), fmt::format("{}: {}.{}", source, type.Name(), field), &m_Ids);
        };

        for (const auto& [key, value] : written.Entries()) {
            if (!Reserved.contains(key) && !type.FindField(key)) binderFor(key).Fail("unknown field");
        }
        for (const FieldInfo* field : type.Fields()) {
            const Value* value = written.Find(field->name);
            if (field->isRequired && (!value || value->IsNull())) binderFor(field->name).Fail("must be bound");
            if (!value) continue;
            Binder binder = binderFor(field->name);
            field->read(*entry.component, *value, binder);
        }
    }

    Binder::Ids m_Ids;
    std::vector<Unbound> m_Unbound;
};

/// Owns the dormant trees, since live objects go on pointing at them after their pack is closed. A pack that is opened
/// again finds its trees here, unless it has changed.
struct TemplateTrees {
    struct Entry {
        std::shared_ptr<const Value> compiled;
        std::shared_ptr<Object> root;
    };
    std::map<std::string, std::list<Entry>> byName;
};

} // namespace

Ref<Object> Template::Root() const {
    if (m_Root) return m_Root;
    auto& versions = Local<TemplateTrees>().byName[Name()];
    for (const auto& version : versions) {
        if (*version.compiled == *m_Compiled) return m_Root = version.root.get();
    }

    // The tree is listed before it is bound, so that two templates may refer to each other.
    const auto root = Object::CreateDormant((*m_Compiled)["name"].AsString(Name()));
    const auto entry = versions.insert(versions.end(), {m_Compiled, root});
    try {
        TreeBuilder builder;
        builder.CreateNode(*m_Compiled, *root);
        builder.BindAll();
    } catch (...) {
        versions.erase(entry);
        throw;
    }
    return m_Root = root.get();
}

Ref<Object> FindTemplate(std::string_view name) {
    const auto found = FindAsset<Template>(name);
    return found ? found->Root() : nullptr;
}

Ref<Object> InstantiateTemplate(std::string_view name, Ref<Object> parent) {
    const Ref<Object> root = FindTemplate(name);
    if (!root) throw TemplateError(fmt::format("there is no template '{}'", name));
    return Instantiate(root, std::move(parent));
}

} // namespace engine
