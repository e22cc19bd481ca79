#include "foundation/qmlib/texture/TexturePackerHeuristic.h"

#include <algorithm>

namespace QMLib {

bool TexturePackerHeuristic::Pack(const Entries& entries) {
    constexpr std::array Methods = {Method::BestAreaFit, Method::BestLongSideFit, Method::BestShortSideFit,
                                    Method::BottomLeft};
    return std::ranges::any_of(Methods, [&](Method method) { return PackHuristic(entries, method); });
}

bool TexturePackerHeuristic::PackHuristic(Entries entries, Method method) {
    packedEntries.clear();
    freeRects = {{0, 0, width, height}};
    while (!entries.empty()) {
        std::optional<Placement> best;
        auto chosen = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const auto found = FindRect(method, **entry);
            if (!found || (best && found->score >= best->score)) continue;
            best = found;
            chosen = entry;
        }
        if (!best) return false;
        Map(**chosen, best->place);
        Seize(best->place);
        entries.erase(chosen);
    }
    return true;
}

TexturePackerHeuristic::Score TexturePackerHeuristic::ScoreOf(Method method, const TextureRect& free,
                                                              const TextureRect& place) {
    const auto [shortSide, longSide] = std::minmax({free.width - place.width, free.height - place.height});
    switch (method) {
    case Method::BestAreaFit: return {free.area() - place.area(), shortSide};
    case Method::BestLongSideFit: return {longSide, shortSide};
    case Method::BestShortSideFit: return {shortSide, longSide};
    default: return {place.bottom(), place.left};
    }
}

std::optional<TexturePackerHeuristic::Placement> TexturePackerHeuristic::FindRect(Method method,
                                                                                  const TextureEntry& entry) const {
    std::optional<Placement> best;
    const auto consider = [&](const TextureRect& free, int placedWidth, int placedHeight) {
        if (placedHeight == 0 || !free.GreaterEqual(placedWidth, placedHeight)) return;
        const TextureRect place{free.left, free.top, placedWidth, placedHeight};
        const Score score = ScoreOf(method, free, place);
        if (!best || score < best->score) best = {place, score};
    };
    for (const TextureRect& free : freeRects) {
        consider(free, entry.rect.width, entry.rect.height);
        if (allowRotate()) consider(free, entry.rect.height, entry.rect.width);
    }
    // The long side chooses an entry's place, but the short side chooses among the entries.
    if (best && method == Method::BestLongSideFit) std::swap(best->score.first, best->score.second);
    return best;
}

void TexturePackerHeuristic::Seize(const TextureRect& used) {
    for (size_t index = freeRects.size(); index-- > 0;) {
        if (SplitFreeNode(index, used)) freeRects.erase(freeRects.begin() + index);
    }
    Prune();
}

bool TexturePackerHeuristic::SplitFreeNode(size_t index, const TextureRect& used) {
    const TextureRect free = freeRects[index];
    if (!free.Intersect(used)) return false;
    const TextureRect rests[] = {
        {free.left, free.top, free.width, used.top - free.top},
        {free.left, used.bottom(), free.width, free.bottom() - used.bottom()},
        {free.left, free.top, used.left - free.left, free.height},
        {used.right(), free.top, free.right() - used.right(), free.height},
    };
    for (const TextureRect& rest : rests) {
        if (rest.width > 0 && rest.height > 0) freeRects.push_back(rest);
    }
    return true;
}

void TexturePackerHeuristic::Prune() {
    std::vector<TextureRect> largest;
    for (auto rect = freeRects.begin(); rect != freeRects.end(); ++rect) {
        const auto holdsIt = [&rect](const TextureRect& other) { return other.Contains(*rect); };
        if (std::none_of(rect + 1, freeRects.end(), holdsIt) && std::ranges::none_of(largest, holdsIt))
            largest.push_back(*rect);
    }
    freeRects = std::move(largest);
}

} // namespace QMLib
