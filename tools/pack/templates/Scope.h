#pragma once

#include "tools/pack/templates/Node.h"

namespace pack {

/// The parameters and the ids of one use of a template, or of one round of a `repeat` inside it.
struct Scope {
    /// A node that has an id, with the scopes in which a dotted name goes on.
    struct Target {
        Node* node = nullptr;
        const Scope* inner = nullptr;
    };

    /// What a name stands for. An id inside a `repeat` is, seen from outside it, the list of all its rounds.
    struct Binding {
        std::vector<Target> targets;
        bool isList = false;
    };

    /// Puts the parameters in for each `$(name)`, and marks each `$id` as belonging to this scope, so that it keeps
    /// its meaning when it is handed to another template. A key whose value comes out empty is dropped.
    Yaml Evaluate(const Yaml& written) const;

    void Bind(const Yaml& id, const Target& target);
    /// Looks up "list" or "list.content". No targets when there is no such id.
    Binding Find(std::string_view path) const;

    /// The position among the scopes of the template being expanded.
    size_t number = 0;
    /// The scope around a round of a `repeat`.
    Scope* outer = nullptr;
    /// The scope of the template that the root uses, whose ids are inherited.
    const Scope* base = nullptr;
    /// Where the children of whoever uses this template go.
    Node* slot = nullptr;
    std::map<std::string, Yaml, std::less<>> parameters;
    std::map<std::string, Binding, std::less<>> ids;

private:
    Yaml EvaluateScalar(const Yaml& written) const;
    const Yaml& Parameter(std::string_view name, const Yaml& user) const;
};

/// A `$id` as Scope::Evaluate leaves it.
struct MarkedReference {
    static std::optional<MarkedReference> Read(const Yaml& value);

    size_t scope = 0;
    std::string path;
};

} // namespace pack
