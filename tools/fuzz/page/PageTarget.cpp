// A page that the server sends to the web view, laid out as the view lays it out: once to learn the style sheets that
// it asks for, and again with them. The input is the page; after a line "--sheet--" comes the text that every sheet
// that it asks for is given.
#include "tools/fuzz/FuzzTarget.h"

#include "engine/web/Url.h"
#include "engine/web/WebPage.h"

using namespace engine;

namespace {

constexpr std::string_view SheetMark = "\n--sheet--\n";
constexpr auto PageAddress = "https://127.0.0.1:8443/news/index.html";
const Vec2 ViewSize{1000, 560};
/// Points a finger may tap, in steps across the page.
constexpr int TapSteps = 8;

void TapEverywhere(const WebPage& page) {
    for (int row = 0; row <= TapSteps; ++row) {
        for (int column = 0; column <= TapSteps; ++column) {
            const Vec2 point(ViewSize.x * column / TapSteps, page.Height() * row / TapSteps);
            IsSameSite(PageAddress, ResolveUrl(PageAddress, page.LinkAt(point)));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::TextOf(data, size);
    const std::size_t mark = input.find(SheetMark);
    const std::string html(input.substr(0, mark));
    const std::string sheet(mark == std::string_view::npos ? std::string_view()
                                                           : input.substr(mark + SheetMark.size()));

    WebPage::StyleSheets sheets = WebPage(html, {}, ViewSize).Sheets();
    for (auto& [address, text] : sheets) {
        ResolveUrl(PageAddress, address);
        text = sheet;
    }
    const WebPage page(html, std::move(sheets), ViewSize);
    TapEverywhere(page);
    return 0;
}
