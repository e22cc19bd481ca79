/*
 * Stands between litehtml and the engine for a single page, and gathers the outcome in its public
 * fields. The view size and the known style sheets must be set before the document is created; the
 * boxes, the runs and the completed sheet map are read once it has been drawn. The overrides are
 * private because litehtml reaches them through the base class.
 */
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/web/WebPage.h"

#include <deque>
#include <litehtml/litehtml.h>

namespace engine {

/// litehtml's side of a WebPage: it measures with the engine's font, and notes what is drawn. Only WebPage uses it.
class PagePainter final : public litehtml::document_container {
public:
    // Layout and media queries both read this, so a later change does not reach a page that is
    // already laid out.
    Vec2 viewSize{0};
    WebPage::StyleSheets sheets;
    std::vector<WebPage::Box> boxes;
    std::vector<WebPage::Run> runs;

private:
    using Handle = litehtml::uint_ptr;
    using Element = litehtml::element::ptr;
    using Sink = std::function<void(const char*)>;

    // What a font handle points to. text_width and draw_text get nothing but the handle, so size,
    // weight and underline have to be remembered here.
    struct Face {
        TextStyle style;
        bool isUnderlined = false;
    };

    // The font's name and slant are ignored: all text is measured with the engine's default font.
    Handle create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    void split_text(const char* text, const Sink& onWord, const Sink& onSpace) override;
    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& place) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& paint) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool) override;
    // Looking up an unknown address adds an empty entry for it. A page built without sheets
    // thereby leaves a list of those it asks for, which WebView then fetches.
    void import_css(std::string& text, const std::string& url, std::string&) override { text = sheets[url]; }
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What a page cannot do here.
    void delete_font(Handle) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const Element&) override {}
    void on_anchor_click(const char*, const Element&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    // As clipping is ignored, content that overflows its element is still noted in full.
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    // Null tells litehtml to make its own element for the tag.
    Element create_element(const char*, const litehtml::string_map&, const litehtml::document::ptr&) override {
        return nullptr;
    }

    // Adds at the end of `boxes`, so the order of the calls is the order from back to front.
    void Fill(const litehtml::position& place, litehtml::web_color color);

    /// A font's handle is the address of its entry.
    std::deque<Face> m_Faces;
};

} // namespace engine
