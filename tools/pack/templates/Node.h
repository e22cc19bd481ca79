#pragma once

#include "tools/pack/core/Yaml.h"

namespace pack {

struct NodeComponent {
    std::string type;
    /// The type that this one replaced, under which the short forms still find it.
    std::string formerType;
    Yaml fields;
    Origin origin;
};

/// One object of a template, after every `use` and `repeat` has been expanded.
struct Node {
    /// Lays what `written` says about the object itself over what it has so far. Throws on an unknown key.
    void Apply(const Yaml& written);

    const NodeComponent* FindComponent(std::string_view type) const;

    /// name, tag, layer, active, position, rotation and scale.
    Yaml properties;
    /// size, width, height, at, anchor, pivot and stretch.
    Yaml rectangle;
    std::vector<NodeComponent> components;
    std::vector<std::unique_ptr<Node>> children;
    Origin origin;

private:
    void ApplyKey(const Yaml::Entry& entry);
    void ApplyComponent(const Yaml& written);
    void ApplyText(const Yaml::Entry& entry);
    void ApplyColor(const Yaml::Entry& entry);
    NodeComponent& SetFields(const std::string& type, const Yaml& fields, const Origin& where);
};

} // namespace pack
