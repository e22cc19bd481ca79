/*
 * Sorts the short forms of a template into the properties, rectangle and components of one node.
 * Apply may run several times on the same node, from the innermost template outwards, and each
 * call adds to or replaces what the earlier ones left. Component keys end in SetFields, which
 * finds or creates the component, except for `another`, which appends one directly. Rectangle keys
 * are only collected here and not yet turned into anchors.
 */
#include "tools/pack/templates/Node.h"

namespace pack {
namespace {

bool IsPropertyKey(const std::string& key) {
    static const std::set<std::string> keys{"name", "tag", "layer", "active", "position", "rotation", "scale"};
    return keys.contains(key);
}

bool IsRectangleKey(const std::string& key) {
    static const std::set<std::string> keys{"size", "width", "height", "at", "anchor", "pivot", "stretch"};
    return keys.contains(key);
}

/// Such as "Global/102".
bool IsTextId(const std::string& text) {
    // "Global/102" passes. "Yes/No" fails on the letters after the slash, "global/102" on its
    // small first letter and "Global/" on having no number.
    const size_t slash = text.find('/');
    if (slash == std::string::npos || slash + 1 == text.size() || text[0] < 'A' || text[0] > 'Z') return false;
    return text.find_first_not_of("0123456789", slash + 1) == std::string::npos;
}

/// The value as the fields of a component, where a single value stands for `mainField`.
Yaml AsFields(const Yaml::Entry& entry, const std::string& mainField) {
    return entry.value.IsMap() ? entry.value : Yaml::Single(mainField, entry.value);
}

} // namespace

void Node::Apply(const Yaml& written) {
    // A width, height or stretch from an earlier layer would otherwise still win over the new size
    // when the rectangle is worked out. Those given along with this size are laid on below and
    // stay.
    if (written["size"]) rectangle = rectangle.Without({"stretch", "width", "height"});
    // Runs before the other keys, so one block can leave a component out and set up a new one of
    // the same type.
    for (const Yaml& type : written["without"].OneOrMany()) {
        if (!FindComponent(type.Text())) type.Fail("there is no " + type.Text() + " to leave out");
        std::erase_if(components, [&](const NodeComponent& component) { return component.type == type.Text(); });
    }
    // Held back until the end, because ApplyColor picks its component by what the node has by
    // then. In {color: red, text: Hi} the Text must exist first, or the colour would go to an
    // Image.
    const Yaml::Entry* color = nullptr;
    for (const Yaml::Entry& entry : written.Entries()) {
        if (entry.key == "color") {
            color = &entry;
        } else if (entry.key != "without") {
            ApplyKey(entry);
        }
    }
    if (color) ApplyColor(*color);
}

const NodeComponent* Node::FindComponent(std::string_view type) const {
    for (const NodeComponent& component : components) {
        if (component.type == type || component.formerType == type) return &component;
    }
    return nullptr;
}

void Node::ApplyKey(const Yaml::Entry& entry) {
    const std::string& key = entry.key;
    if (IsPropertyKey(key)) {
        properties = properties.With(Yaml::Single(key, entry.value));
    } else if (IsRectangleKey(key)) {
        rectangle = rectangle.With(Yaml::Single(key, entry.value));
    } else if (key == "component" || key == "components") {
        for (const Yaml& component : entry.value.OneOrMany())
            ApplyComponent(component);
    } else if (key == "image") {
        SetFields("Image", AsFields(entry, "sprite"), entry.origin);
    } else if (key == "sprite") {
        SetFields("SpriteRenderer", AsFields(entry, "sprite"), entry.origin);
    } else if (key == "click") {
        SetFields("Button", Yaml::Single("click", entry.value), entry.origin);
    } else if (key == "text") {
        ApplyText(entry);
    } else {
        // A misspelt parameter ends up here too, since Expansion::Expand treats a key that the
        // used template does not take as a setting of the node.
        throw ContentError(entry.origin, "unknown key or parameter '" + key + "'");
    }
}

void Node::ApplyComponent(const Yaml& written) {
    if (written.IsScalar()) {
        SetFields(written.Text(), {}, written.Where());
        return;
    }
    if (!written["type"]) written.Fail("a component needs a type");
    const std::string& type = written["type"].Text();
    const Yaml fields = written.Without({"type", "replaces", "another"});
    if (written["another"]) {
        // Appended even if the node has this type already. FindComponent returns the first match,
        // so later short forms still reach the earlier one.
        components.push_back({type, {}, fields, written.Where()});
    } else if (const Yaml& replaced = written["replaces"]) {
        if (!FindComponent(replaced.Text())) replaced.Fail("there is no " + replaced.Text() + " to replace");
        // The new fields are laid over those of the old component, which are kept. The type may
        // change only afterwards, as SetFields has to find the component under its old name.
        NodeComponent& component = SetFields(replaced.Text(), fields, written.Where());
        component.formerType = replaced.Text();
        component.type = type;
    } else {
        SetFields(type, fields, written.Where());
    }
}

void Node::ApplyText(const Yaml::Entry& entry) {
    const Yaml fields = AsFields(entry, "text");
    NodeComponent& component = SetFields("Text", fields, entry.origin);
    const Yaml& text = fields["text"];
    // A map without `text`, such as one that only sets a font, leaves the earlier text as it is.
    if (!text) return;
    // Quoted, so that MarkedReference::Read does not take it for a reference.
    const Yaml quoted = Yaml::Scalar(text.Text(), text.Where(), true);
    const Yaml content = Yaml::Single(IsTextId(text.Text()) ? "textId" : "text", quoted);
    // Both keys go first, or an earlier `textId` would stay beside a new `text`.
    component.fields = component.fields.Without({"text", "textId"}).With(content);
}

void Node::ApplyColor(const Yaml::Entry& entry) {
    const char* const type = FindComponent("Text")             ? "Text"
                             : FindComponent("SpriteRenderer") ? "SpriteRenderer"
                                                               : "Image";
    SetFields(type, Yaml::Single("color", entry.value), entry.origin);
}

NodeComponent& Node::SetFields(const std::string& type, const Yaml& fields, const Origin& where) {
    const NodeComponent* const found = FindComponent(type);
    // FindComponent gives a const pointer, so its index is used to reach the component for
    // writing. The reference returned holds only until `components` grows.
    NodeComponent& component = found ? components[found - components.data()] : components.emplace_back(type);
    component.fields = component.fields.With(fields);
    component.origin = where;
    return component;
}

} // namespace pack
