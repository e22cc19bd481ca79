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

/// The compiled size of the dormant trees that the world keeps when nothing points at them. The trees that live objects
/// refer to are kept anyway; in a long soak, budgets from 32 KB to 2 MB played at the same speed, and the smaller ones
/// ended with less memory, so this keeps the last screen or two.
constexpr size_t DefaultTreeBudget = 64 << 10;

/// One version of a template, built.
struct TemplateTree {
    std::shared_ptr<const Value> compiled;
    std::shared_ptr<Object> root;
    /// The size of its compiled form, which the budget counts.
    size_t bytes = 0;
};

/// Finds the dormant trees. A tree lasts while a Ref points at it, since Template::Root and the fields that name a
/// template hand out Refs that keep it alive; live copies keep such Refs in their fields, so that a tree cannot go
/// while a live object refers into it. Beyond those, the trees used most recently are kept up to a budget. A pack that
/// is opened again finds its trees here, unless it has changed.
class TemplateTrees {
public:
    std::shared_ptr<TemplateTree> Find(const std::string& name, const std::shared_ptr<const Value>& compiled) {
        auto& versions = m_ByName[name];
        std::erase_if(versions, [](const auto& version) { return version.expired(); });
        for (const auto& version : versions) {
            const auto tree = version.lock();
            if (tree->compiled == compiled || *tree->compiled == *compiled) return tree;
        }
        return nullptr;
    }

    void Add(const std::string& name, const std::shared_ptr<TemplateTree>& tree) { m_ByName[name].push_back(tree); }

    void Remove(const std::string& name, const std::shared_ptr<TemplateTree>& tree) {
        std::erase_if(m_ByName[name], [&tree](const auto& version) { return version.lock() == tree; });
        if (std::erase(m_Recent, tree) > 0) m_RecentBytes -= tree->bytes;
    }

    /// Keeps `tree` as the one used last, and lets the oldest go beyond the budget.
    void Touch(const std::shared_ptr<TemplateTree>& tree) {
        if (!m_Recent.empty() && m_Recent.front() == tree) return;
        if (std::erase(m_Recent, tree) == 0) m_RecentBytes += tree->bytes;
        m_Recent.push_front(tree);
        Trim();
    }

    void SetBudget(size_t bytes) {
        m_Budget = bytes;
        Trim();
    }

private:
    void Trim() {
        while (m_RecentBytes > m_Budget && !m_Recent.empty()) {
            m_RecentBytes -= m_Recent.back()->bytes;
            m_Recent.pop_back();
        }
    }

    std::map<std::string, std::list<std::weak_ptr<TemplateTree>>> m_ByName;
    std::list<std::shared_ptr<TemplateTree>> m_Recent;
    size_t m_RecentBytes = 0;
    size_t m_Budget = DefaultTreeBudget;
};

std::shared_ptr<TemplateTree> BuildTree(const std::string& name, const std::shared_ptr<const Value>& compiled) {
    auto& trees = Local<TemplateTrees>();
    const auto root = Object::CreateDormant((*compiled)["name"].AsString(name));
    const auto tree = std::make_shared<TemplateTree>(TemplateTree{compiled, root, compiled->Dump().size()});
    // The tree is listed before it is bound, so that two templates may refer to each other.
    trees.Add(name, tree);
    try {
        TreeBuilder builder;
        builder.CreateNode(*compiled, *root);
        builder.BindAll();
    } catch (...) {
        trees.Remove(name, tree);
        throw;
    }
    return tree;
}

} // namespace

Ref<Object> Template::Root() const {
    auto& trees = Local<TemplateTrees>();
    auto tree = trees.Find(Name(), m_Compiled);
    if (!tree) tree = BuildTree(Name(), m_Compiled);
    m_Compiled = tree->compiled;
    trees.Touch(tree);
    return KeepingAlive(Ref<Object>(tree->root.get()), tree);
}

void SetTemplateTreeBudget(size_t compiledBytes) {
    Local<TemplateTrees>().SetBudget(compiledBytes);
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
