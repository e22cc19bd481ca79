/*
 * Lays out an HTML document once, in the constructor, and afterwards only answers questions about
 * the result. litehtml parses, renders and draws into the painter, whose lists are handed out by
 * reference and live as long as the page. A null document marks a page that could not be laid out,
 * and the methods that need the document check for that first.
 */
#include "engine/web/WebPage.h"

#include "engine/core/Log.h"
#include "engine/web/PagePainter.h"

#include <fmt/format.h>

#include <exception>

namespace engine {
namespace {

// litehtml takes the looks of the tags from this master sheet: without it a div would flow inline
// and a heading would look like plain text. A page's own rules go before these.
constexpr auto DefaultStyles = R"(
    html, body, div, p, h1, h2, h3, h4, ul, ol, dl, dt, dd, hr, section, article, header, footer { display: block }
    head, style, script, title, meta, link { display: none }
    br { display: block }
    body { margin: 8px }
    p, ul, ol, dl, h1, h2, h3, h4 { margin: 0.6em 0 }
    h1 { font-size: 1.5em }
    h2 { font-size: 1.2em }
    h1, h2, h3, h4, b, strong, th { font-weight: bold }
    ul, ol, dd { padding-left: 1.4em }
    li { display: list-item; list-style-type: disc }
    a { color: #0044cc; text-decoration: underline }
    hr { border-top: 1px solid #888888 }
    table { display: table }
    thead, tbody { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell }
)";

} // namespace

// The order matters: members are destroyed from last to first, so the document goes while the
// painter and the context that it points to still exist.
struct WebPage::Layout {
    PagePainter painter;
    litehtml::context context;
    litehtml::document::ptr document;
};

WebPage::WebPage(const std::string& html, StyleSheets styleSheets, Vec2 viewSize)
    : m_Layout(std::make_unique<Layout>()) {
    auto& [painter, context, document] = *m_Layout;
    painter.sheets = std::move(styleSheets);
    painter.viewSize = viewSize;
    context.load_master_stylesheet(DefaultStyles);
    // The layout throws on some pages that it cannot read (a style sheet's broken media query, for one): such a page
    // is none. The sheets that it asked for until then are kept.
    try {
        document = litehtml::document::createFromUTF8(html.c_str(), &painter, &context);
        // Only the width is given; the height follows from the content.
        document->render(static_cast<int>(viewSize.x));
        // The clip spans the whole page, not just the view, so everything is noted in one pass and
        // scrolling needs no new layout.
        const litehtml::position whole(0, 0, document->width(), document->height());
        document->draw(0, 0, 0, &whole);
    } catch (const std::exception& error) {
        Log(LogLevel::Warning, fmt::format("a page could not be laid out: {}", error.what()));
        // Drawing may have stopped halfway, so the lists are emptied along with the document: a
        // page is either whole or empty.
        document = nullptr;
        painter.boxes.clear();
        painter.runs.clear();
    }
}

// Defined here because unique_ptr needs the complete Layout to delete it.
WebPage::~WebPage() = default;

bool WebPage::IsLaidOut() const {
    return m_Layout->document != nullptr;
}

float WebPage::Height() const {
    return IsLaidOut() ? static_cast<float>(m_Layout->document->height()) : 0;
}

const std::vector<WebPage::Box>& WebPage::Boxes() const {
    return m_Layout->painter.boxes;
}

const std::vector<WebPage::Run>& WebPage::Runs() const {
    return m_Layout->painter.runs;
}

const WebPage::StyleSheets& WebPage::Sheets() const {
    return m_Layout->painter.sheets;
}

std::string WebPage::LinkAt(Vec2 point) const {
    if (!IsLaidOut()) return {};
    const glm::ivec2 at(point);
    litehtml::element::ptr element = m_Layout->document->root();
    // The second pair is the point within the window, which matters to elements of fixed position.
    // It equals the first because the page is laid out unscrolled.
    if (element) element = element->get_element_by_point(at.x, at.y, at.x, at.y);
    // The point mostly hits something inside the link, such as bold text, so the search climbs to
    // the nearest ancestor with an address.
    for (; element; element = element->parent()) {
        if (const char* address = element->get_attr("href")) return address;
    }
    return {};
}

} // namespace engine
