/*
 * Packs pictures onto pages in rows, tallest first, so that the first of each row sets its height.
 * The constructor settles every place before it makes and paints the pages, as a page's size grows
 * with each picture put on it. Places are stored by input index, whatever the packing order.
 */
#include "tools/pack/art/Atlas.h"

namespace pack {
namespace {

/// A picture that is larger than this widens its page.
constexpr int PageSide = 2048;
/// Even, so that a halved page keeps half of it.
constexpr int Padding = 4;

int RoundUpToEven(int number) {
    return number + number % 2;
}

glm::ivec2 CoveredSize(const Picture& picture, bool isEven) {
    const glm::ivec2 size(picture.Width(), picture.Height());
    return isEven ? glm::ivec2(RoundUpToEven(size.x), RoundUpToEven(size.y)) : size;
}

std::vector<size_t> TallestFirst(const std::vector<Picture>& pictures) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // The index breaks ties, as this sort is not stable and could otherwise reorder pictures of
    // equal height.
    std::ranges::sort(order, {}, [&](size_t index) { return std::pair(-pictures[index].Height(), index); });
    return order;
}

/// The padding repeats the picture's edge, so that filtering neither fades it nor picks up a neighbour.
void CopyWithPadding(const Picture& page, const Picture& picture, const Atlas::Place& place) {
    const Picture::Painter painter = page.Paint();
    cairo_set_source_surface(painter.get(), picture.Surface(), place.x, place.y);
    cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
    // A picture 7 wide, placed at x 4 and covering 8, fills columns 0 to 15 here: its own are 4 to
    // 10, and the others repeat its edges.
    cairo_rectangle(painter.get(), place.x - Padding, place.y - Padding, place.width + 2 * Padding,
                    place.height + 2 * Padding);
    cairo_fill(painter.get());
}

} // namespace

Atlas::Atlas(const std::vector<Picture>& pictures, bool isEven) : places(pictures.size()) {
    std::vector<glm::ivec2> pageSizes;
    glm::ivec2 cursor(0);
    for (const size_t index : TallestFirst(pictures)) {
        const glm::ivec2 covered = CoveredSize(pictures[index], isEven);
        const glm::ivec2 size = covered + 2 * Padding;
        // The tests for a cursor above 0 let a picture larger than a page start a row or page of
        // its own. Pictures 1000 square take 1008 each, so two fit in a row and two rows on a
        // page, and the fifth opens a new page.
        if (cursor.x > 0 && cursor.x + size.x > PageSide) cursor = {0, pageSizes.back().y};
        if (pageSizes.empty() || (cursor.y > 0 && cursor.y + size.y > PageSide)) {
            pageSizes.emplace_back(0);
            cursor = {0, 0};
        }
        places[index] = {pageSizes.size() - 1, cursor.x + Padding, cursor.y + Padding, covered.x, covered.y};
        pageSizes.back() = glm::max(pageSizes.back(), cursor + size);
        cursor.x += size.x;
    }
    for (const glm::ivec2& size : pageSizes)
        pages.emplace_back(size.x, size.y);
    for (size_t index = 0; index < pictures.size(); ++index)
        CopyWithPadding(pages[places[index].page], pictures[index], places[index]);
}

} // namespace pack
