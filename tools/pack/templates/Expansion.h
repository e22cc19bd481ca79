#pragma once

#include "tools/pack/templates/Scope.h"

namespace pack {

/// Every template as it is written, by name.
using Definitions = std::map<std::string, Yaml::Entry, std::less<>>;

/// One template with its uses, parameters, slots and repeats worked out into a plain tree of nodes.
class Expansion {
public:
    Expansion(const Definitions& definitions, const Yaml::Entry& definition);

    const Node& Root() const { return *m_Root; }
    /// No targets when there is no such id.
    Scope::Binding Resolve(const MarkedReference& reference) const;

private:
    Scope& NewScope();
    const Yaml& DefinitionOf(const Yaml& name) const;
    bool TakesParameter(const Yaml& definition, const std::string& key, int depth = 0) const;

    /// Builds `definition` into `node` and returns the scope of that use.
    Scope& Instantiate(Node& node, const Yaml& definition, const Yaml& arguments);
    /// `passedOn` holds the arguments that the caller gave for the template that this node uses.
    const Scope* Expand(Node& node, const Yaml& written, Scope& scope, const Yaml& passedOn = {});
    void Complete(const Scope::Target& target, const Yaml& written, const Yaml& settings, Scope& scope);
    void AddChildren(const Scope::Target& parent, const Yaml& children, Scope& scope);
    void AddRounds(const Scope::Target& parent, const Yaml& written, Scope& scope);
    Node* AddChild(const Scope::Target& parent, const Yaml& written, Scope& scope);

    const Definitions& m_Definitions;
    std::deque<Scope> m_Scopes;
    std::unique_ptr<Node> m_Root = std::make_unique<Node>();
    int m_Depth = 0;
};

} // namespace pack
