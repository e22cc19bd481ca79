/*
 * Turns an expanded template into the nested value that is stored for it. The constructor gives
 * every node an id before anything is compiled, because a reference may point to a node further on
 * in the tree. CompileNode then walks down from the root and tells each child whether its parent
 * has a rectangle. Field values become colours, words with phrase marks or references to node ids,
 * depending on their form and their field's name. Sprites are looked up in the build to fill in
 * sizes and modes, so they must have been added to it earlier.
 */
#include "tools/pack/templates/Compiler.h"

#include "tools/pack/templates/Rectangle.h"
#include "tools/pack/texts/Phrases.h"

namespace pack {
namespace {

using engine::Value;

// The field's name, not its value, decides whether a string goes to the palette. The word may
// stand anywhere in the name, as in "outlineColor".
bool NamesColor(std::string_view field) {
    return field.find("color") != std::string_view::npos || field.find("Color") != std::string_view::npos;
}

/// Whether the node is part of a user interface even when its parent is not.
bool NeedsRectangle(const Node& node) {
    if (!node.rectangle.Entries().empty()) return true;
    return std::ranges::any_of(std::array{"RectTransform", "Canvas", "Image", "RawImage", "Text"},
                               [&](const char* type) { return node.FindComponent(type); });
}

class Compiler {
public:
    Compiler(const Expansion& expansion, const Palette& palette, const Build& build)
        : m_Expansion(expansion), m_Palette(palette), m_Build(build) {
        Number(expansion.Root());
    }

    Value CompileNode(const Node& node, bool insideRectangle) const {
        Value compiled = node.properties.ToValue();
        // These are set after the properties are copied, so the id and source always come from the
        // compiler, even if a property has the same name.
        compiled.Set("name", node.properties["name"] ? node.properties["name"].Text() : UsualName(node));
        compiled.Set("id", m_Ids.at(&node));
        compiled.Set("source", node.origin.ToString());

        // A child of a rectangle gets one too, unless it gives a position. In that case its own
        // children inherit none either. A node that needs a rectangle by itself has one in both
        // cases.
        const bool hasRectangle = NeedsRectangle(node) || (insideRectangle && !node.properties["position"]);
        compiled.Set("components", CompileComponents(node, hasRectangle));
        Value::Array children;
        for (const auto& child : node.children)
            children.push_back(CompileNode(*child, hasRectangle));
        if (!children.empty()) compiled.Set("children", std::move(children));
        return compiled;
    }

private:
    void Number(const Node& node) {
        // Numbers run from parent to child in written order: the root is n0, its first child n1
        // and that child's first child n2. Adding a node therefore shifts the ids of those after
        // it.
        m_Ids.emplace(&node, "n" + std::to_string(m_Ids.size()));
        for (const auto& child : node.children)
            Number(*child);
    }

    static std::string UsualName(const Node& node) {
        return node.components.empty() ? "Group" : node.components.back().type;
    }

    Value::Array CompileComponents(const Node& node, bool hasRectangle) const {
        const Value sprite = SpriteOf(node);
        Value::Array components;
        if (hasRectangle) components.push_back(CompileRectangle(node, sprite));
        for (const NodeComponent& component : node.components) {
            // The written RectTransform is already merged into the first component by
            // CompileRectangle. None is lost here, because a node with this component always needs
            // a rectangle.
            if (component.type == "RectTransform") continue;
            Value& compiled = components.emplace_back(CompileComponent(component));
            // Comparing addresses picks the one Image that SpriteOf took the sprite from. A mode
            // that the template gives is kept, even when the sprite has a border.
            const bool mayBeSliced = &component == node.FindComponent("Image") && !compiled.Has("mode");
            if (mayBeSliced && HasBorder(sprite)) compiled.Set("mode", "Sliced");
        }
        return components;
    }

    Value CompileRectangle(const Node& node, const Value& sprite) const {
        std::optional<glm::vec2> usualSize;
        if (!sprite.IsNull()) {
            const Value::Array& pixels = sprite["size"].Items();
            // Pixels divided by density give the size in the layout's units: 200 by 100 pixels at
            // a density of 100 become 2 by 1. Without a known sprite there is no usual size to
            // pass on.
            usualSize = glm::vec2(pixels[0].AsFloat(), pixels[1].AsFloat()) / sprite["density"].AsFloat();
        }
        Value compiled = RectangleFields(node.rectangle, usualSize);
        compiled.Set("type", "RectTransform");
        if (const NodeComponent* const written = node.FindComponent("RectTransform")) {
            const Value fields = CompileComponent(*written);
            for (const auto& [key, value] : fields.Entries())
                compiled.Set(key, value);
        }
        return compiled;
    }

    Value CompileComponent(const NodeComponent& component) const {
        Value compiled = Value::Members{{"type", component.type}, {"source", component.origin.ToString()}};
        Value sources;
        for (const auto& [key, value, origin] : component.fields.Entries()) {
            compiled.Set(key, CompileValue(value, NamesColor(key)));
            const Origin& where = value.Where();
            if (where.line != component.origin.line || where.file != component.origin.file) {
                sources.Set(key, where.ToString());
            }
        }
        if (!sources.IsNull()) compiled.Set("sources", std::move(sources));
        return compiled;
    }

    Value CompileValue(const Yaml& value, bool isColor) const {
        if (value.IsMap()) {
            Value::Members members;
            // Inside a map each key decides anew whether its value is a colour. Items of a list
            // have no names, so they follow the field that holds the list.
            for (const auto& entry : value.Entries())
                members.emplace_back(entry.key, CompileValue(entry.value, NamesColor(entry.key)));
            return members;
        }
        if (value.IsList()) {
            Value::Array items;
            for (const Yaml& item : value.Items())
                items.push_back(CompileValue(item, isColor));
            return items;
        }
        // References must be picked out before the test for strings, or "$id" would be treated as
        // a colour or as words.
        if (const auto reference = MarkedReference::Read(value)) return CompileReference(*reference, value);
        const Value plain = value.ToValue();
        if (!plain.IsString()) return plain;
        // A written string is a colour, a name or words; words get their phrase marks.
        return isColor ? Value(m_Palette.Resolve(value.Text())) : Value(MarkPhrases(plain.AsString()));
    }

    /// "$id", or "$id.Handler" with or without an argument.
    Value CompileReference(MarkedReference reference, const Yaml& written) const {
        const std::string path = reference.path;
        // A reference to self is kept as written and is not turned into a node id.
        if (path == "self" || path.starts_with("self.")) return "$" + path;
        Scope::Binding binding = m_Expansion.Resolve(reference);
        std::string handler;
        // This finds the last dot before any bracket, so that a dot in the argument does not
        // count. In "menu.Open(1.5)" the bracket is at 9 and the dot at 4, which gives the id
        // "menu" and the handler ".Open(1.5)". With no bracket the search starts from the end.
        const size_t dot = path.rfind('.', path.find('('));
        // The whole path is tried as an id first. Only if that finds nothing, and a capital
        // follows the dot, is the last part taken for a handler.
        if (binding.targets.empty() && dot != std::string::npos && std::isupper(path[dot + 1])) {
            handler = path.substr(dot);
            reference.path.resize(dot);
            binding = m_Expansion.Resolve(reference);
        }
        if (binding.targets.empty()) written.Fail("unknown id '$" + reference.path + "'");

        Value::Array ids;
        for (const Scope::Target& target : binding.targets)
            ids.push_back("$" + m_Ids.at(target.node) + handler);
        // A list binding stays a list even with a single target, and the handler is attached to
        // each of its ids.
        return binding.isList ? Value(ids) : ids.front();
    }

    /// The stored description of the node's image, or null.
    Value SpriteOf(const Node& node) const {
        const NodeComponent* const image = node.FindComponent("Image");
        if (!image || !image->fields["sprite"].IsScalar()) return {};
        const Value sprite = StoredSprite(image->fields["sprite"].Text());
        // An alias is followed for one step only. A result without a size counts as no sprite,
        // since CompileRectangle reads the size without testing for it.
        const Value original = sprite.Has("alias") ? StoredSprite(sprite["alias"].AsString()) : sprite;
        return original.Has("size") ? original : Value();
    }

    Value StoredSprite(const std::string& name) const {
        const BuiltAsset* const sprite = m_Build.FindAsset("sprite", name);
        return sprite ? Value::Parse(sprite->bytes).value() : Value();
    }

    static bool HasBorder(const Value& sprite) {
        return std::ranges::any_of(sprite["border"].Items(), [](const Value& side) { return side.AsFloat() > 0; });
    }

    // These are references, so the expansion, palette and build must outlive the compiler. Compile
    // uses it only within a single call.
    const Expansion& m_Expansion;
    const Palette& m_Palette;
    const Build& m_Build;
    std::unordered_map<const Node*, std::string> m_Ids;
};

} // namespace

Value Compile(const Expansion& expansion, const Palette& palette, const Build& build) {
    // The root has no parent, so it gets a rectangle only if it needs one by itself.
    return Compiler(expansion, palette, build).CompileNode(expansion.Root(), false);
}

} // namespace pack
