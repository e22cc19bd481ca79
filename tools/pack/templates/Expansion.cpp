/*
 * Turns a template's YAML into a tree of nodes by recursion. Instantiate opens a scope for a use
 * and fills its parameters, Expand builds the node written there, and Complete lays the settings
 * on it and adds the children, which come back to Expand. A node that uses another template has
 * that template built into it first, so what the user writes lands on top. The scopes hold bare
 * pointers to nodes and to each other, so neither may move while the Expansion lives. Resolve
 * needs the finished tree, since a reference may name a node that is built later.
 */
#include "tools/pack/templates/Expansion.h"

namespace pack {
namespace {

/// Only a template that uses itself gets this deep.
constexpr int DeepestUse = 40;

/// What a node says about its own object, without the keys that shape the tree.
Yaml SettingsOf(const Yaml& written, const Scope& scope) {
    // The structural keys are left out before evaluation, not after. A child may use the `$(i)` of
    // a round that has no scope yet, which would fail here as an unknown parameter.
    return scope.Evaluate(written.Without({"use", "id", "params", "styles", "children", "set", "slot", "repeat", "step",
                                           "when", "unless", "into", "first"}));
}

bool Holds(const Yaml& condition, const Scope& scope) {
    const Yaml value = scope.Evaluate(condition);
    return value && !(value.IsScalar() && value.Text() == "false");
}

/// Arguments come before the style's values, and those before the defaults.
void SetParameters(Scope& scope, const Yaml& definition, const Yaml& arguments) {
    const Yaml& defaults = definition["params"];
    const Yaml& styleName = arguments["style"] ? arguments["style"] : defaults["style"];
    Yaml style;
    if (definition["styles"] && styleName) {
        if (!definition["styles"].Has(styleName.Text())) styleName.Fail("unknown style '" + styleName.Text() + "'");
        style = definition["styles"][styleName.Text()];
    }
    // The arguments were evaluated in the caller's scope and are taken as they are. Style values
    // and defaults are evaluated here, in the order of `params`, so a default can use `$(name)` of
    // a parameter above it but not of one below.
    for (const auto& [name, fallback, origin] : defaults.Entries()) {
        scope.parameters[name] =
            arguments[name] ? arguments[name] : scope.Evaluate(style.Has(name) ? style[name] : fallback);
    }
}

std::vector<Yaml> RoundsOf(const Yaml& repeat) {
    if (repeat.IsScalar()) return std::vector<Yaml>(std::max(0, repeat.Int()));
    return repeat.Items();
}

void SetRoundParameters(Scope& scope, size_t index, const Yaml& item, const Origin& origin) {
    scope.parameters["i"] = Yaml::Scalar(std::to_string(index), origin);
    scope.parameters["n"] = Yaml::Scalar(std::to_string(index + 1), origin);
    scope.parameters["item"] = item;
    if (!item.IsMap()) return;
    // Comes last, so a map item with a key `i`, `n` or `item` replaces the round's own value.
    for (const auto& entry : item.Entries())
        scope.parameters[entry.key] = entry.value;
}

void Shift(Node& node, const Yaml& step, size_t times) {
    const Yaml& at = node.rectangle["at"];
    const std::vector<float> start = at ? at.Floats(2) : std::vector<float>(2);
    const std::vector<float> offset = step.Floats(2);
    std::vector<Yaml> shifted;
    // A child written at [10, 0] with a step of [0, -50] stands at [10, -100] in the round with
    // index 2.
    for (size_t axis = 0; axis < start.size(); ++axis)
        shifted.push_back(Yaml::Scalar(fmt::to_string(start[axis] + offset[axis] * times), step.Where()));
    node.Apply(Yaml::Single("at", Yaml::List(std::move(shifted), step.Where())));
}

std::vector<Scope::Target> FindInside(const Scope::Target& owner, const std::string& path, const Origin& origin) {
    std::vector<Scope::Target> targets = owner.inner ? owner.inner->Find(path).targets : std::vector<Scope::Target>();
    if (targets.empty()) throw ContentError(origin, "the template used here has no id '" + path + "'");
    return targets;
}

Node& SlotOf(const Scope::Target& target) {
    return target.inner && target.inner->slot ? *target.inner->slot : *target.node;
}

} // namespace

Expansion::Expansion(const Definitions& definitions, const Yaml::Entry& definition) : m_Definitions(definitions) {
    Instantiate(*m_Root, definition.value, {});
    m_Root->origin = definition.origin;
    // The key replaces even a name that came from a used template or from an `id`. Only a `name`
    // in the definition itself keeps it out.
    if (!definition.value["name"]) m_Root->Apply(Yaml::Single("name", Yaml::Scalar(definition.key, definition.origin)));
}

Scope::Binding Expansion::Resolve(const MarkedReference& reference) const {
    return m_Scopes.at(reference.scope).Find(reference.path);
}

Scope& Expansion::NewScope() {
    // A deque leaves its elements in place when it grows at the end, which the pointers `outer`,
    // `base` and `inner` depend on.
    Scope& scope = m_Scopes.emplace_back();
    scope.number = m_Scopes.size() - 1;
    return scope;
}

const Yaml& Expansion::DefinitionOf(const Yaml& name) const {
    const auto found = m_Definitions.find(name.Text());
    if (found == m_Definitions.end()) name.Fail("unknown template '" + name.Text() + "'");
    if (m_Depth > DeepestUse) name.Fail("the template '" + name.Text() + "' uses itself");
    return found->second.value;
}

bool Expansion::TakesParameter(const Yaml& definition, const std::string& key, int depth) const {
    if (definition["params"].Has(key)) return true;
    // This walk does not raise m_Depth, so it has a limit of its own. There it answers no, and
    // DefinitionOf reports the circle once Instantiate has nested deep enough.
    return definition["use"] && depth < DeepestUse && TakesParameter(DefinitionOf(definition["use"]), key, depth + 1);
}

Scope& Expansion::Instantiate(Node& node, const Yaml& definition, const Yaml& arguments) {
    Scope& scope = NewScope();
    // Bound before anything is expanded, so an `id: root` in the definition fails as used twice.
    scope.ids["root"] = {{{&node}}};
    SetParameters(scope, definition, arguments);
    std::vector<Yaml::Entry> passedOn = arguments.Entries();
    // An argument that this template does not declare is meant for one further down its chain of
    // uses, which is why TakesParameter let it through.
    std::erase_if(passedOn, [&](const Yaml::Entry& entry) { return scope.parameters.contains(entry.key); });

    ++m_Depth;
    scope.base = Expand(node, definition, scope, Yaml::Map(std::move(passedOn), definition.Where()));
    --m_Depth;
    if (!scope.slot && scope.base) scope.slot = scope.base->slot;
    return scope;
}

const Scope* Expansion::Expand(Node& node, const Yaml& written, Scope& scope, const Yaml& passedOn) {
    Yaml settings = SettingsOf(written, scope);
    Scope::Target target{&node};
    if (written["use"]) {
        const Yaml& definition = DefinitionOf(scope.Evaluate(written["use"]));
        std::vector<Yaml::Entry> arguments;
        std::vector<Yaml::Entry> overrides;
        // If `kit/button` declares only `label`, then {use: kit/button, label: Play, width: 200}
        // gives the argument `label` and the override `width`.
        for (const Yaml::Entry& entry : settings.Entries())
            (TakesParameter(definition, entry.key) ? arguments : overrides).push_back(entry);
        target.inner = &Instantiate(node, definition, Yaml::Map(std::move(arguments), written.Where()).With(passedOn));
        settings = Yaml::Map(std::move(overrides), written.Where());
    }
    node.origin = written.Where();
    // Bound after Instantiate, so that target.inner is there for dotted names. The id serves as
    // the name until Complete applies the settings, where a written `name` wins.
    if (const Yaml id = scope.Evaluate(written["id"])) {
        scope.Bind(id, target);
        node.Apply(Yaml::Single("name", id));
    }
    Complete(target, written, settings, scope);
    return target.inner;
}

void Expansion::Complete(const Scope::Target& target, const Yaml& written, const Yaml& settings, Scope& scope) {
    target.node->Apply(settings);
    if (written["slot"]) scope.slot = &SlotOf(target);
    for (const auto& [path, changes, origin] : written["set"].Entries()) {
        // The changes are evaluated in the scope of whoever wrote `set`, not in that of the part,
        // so `$(name)` and `$id` keep the writer's meaning. A path to an id inside a repeat
        // changes the part in each of its rounds.
        for (const Scope::Target& part : FindInside(target, path, origin))
            Complete(part, changes, SettingsOf(changes, scope), scope);
    }
    AddChildren(target, written["children"], scope);
}

void Expansion::AddChildren(const Scope::Target& parent, const Yaml& children, Scope& scope) {
    for (const Yaml& child : children.Items()) {
        if (!child) children.Fail("a child is empty");
        if (child["repeat"]) {
            AddRounds(parent, child, scope);
        } else {
            AddChild(parent, child, scope);
        }
    }
}

void Expansion::AddRounds(const Scope::Target& parent, const Yaml& written, Scope& scope) {
    const std::vector<Yaml> rounds = RoundsOf(scope.Evaluate(written["repeat"]));
    const Yaml step = scope.Evaluate(written["step"]);
    for (size_t index = 0; index < rounds.size(); ++index) {
        Scope& round = NewScope();
        round.outer = &scope;
        SetRoundParameters(round, index, rounds[index], written.Where());
        Node* const child = AddChild(parent, written, round);
        // Has to follow the expansion, which settles the child's own `at`. A round dropped by
        // `when` or `unless` still uses up its index, so its place stays open.
        if (child && step) Shift(*child, step, index);
    }
}

Node* Expansion::AddChild(const Scope::Target& parent, const Yaml& written, Scope& scope) {
    if (written["when"] && !Holds(written["when"], scope)) return nullptr;
    if (written["unless"] && Holds(written["unless"], scope)) return nullptr;

    const Yaml& into = written["into"];
    // With `into` the child goes straight under the first match, past any slot that the match may
    // have.
    auto& siblings = (into ? *FindInside(parent, into.Text(), into.Where()).front().node : SlotOf(parent)).children;
    // Nodes live on the heap, so pointers to them stay good when `siblings` grows. Several
    // children with `first` end up in reverse order, as each goes in front of the last.
    Node& child = **siblings.insert(written["first"] ? siblings.begin() : siblings.end(), std::make_unique<Node>());
    Expand(child, written, scope);
    return &child;
}

} // namespace pack
