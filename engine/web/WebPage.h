#pragma once

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An HTML document laid out in a given width: texts, plain backgrounds and borders, without pictures or scripts.
/// Places are measured from the page's top left corner, with y down.
class WebPage {
public:
    struct Box {
        Rect place;
        Color color;
    };

    /// Words of one style on one line.
    struct Run {
        Rect place;
        Color color;
        std::string text;
        float size = 0;
        bool bold = false;
    };

    /// By the address that the page gives for each.
    using StyleSheets = std::map<std::string, std::string>;

    WebPage(const std::string& html, StyleSheets styleSheets, Vec2 viewSize);
    ~WebPage();

    /// Whether the page could be laid out. One that could not is empty, and has no links.
    bool IsLaidOut() const;
    float Height() const;
    /// Back to front. All of them lie behind the runs.
    const std::vector<Box>& Boxes() const;
    const std::vector<Run>& Runs() const;
    /// The sheets that the page asks for. Those that it was not given are empty.
    const StyleSheets& Sheets() const;
    /// The address of the link there, as it is written; empty for none.
    std::string LinkAt(Vec2 point) const;

private:
    struct Layout;
    std::unique_ptr<Layout> m_Layout;
};

} // namespace engine
