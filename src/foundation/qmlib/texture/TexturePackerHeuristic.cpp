/*
 * Packs entries of mixed sizes by tracking the free space as a list of rectangles that may
 * overlap. Each round scores the remaining entries against that list, places the one with the best
 * score, and cuts its place out of the free space. Pack repeats the whole run with another scoring
 * rule until one places everything. Each run resets `packedEntries` and `freeRects`, so only the
 * last one counts.
 */
#include "foundation/qmlib/texture/TexturePackerHeuristic.h"

#include <algorithm>

namespace QMLib {

bool TexturePackerHeuristic::Pack(const Entries& entries) {
    constexpr std::array Methods = {Method::BestAreaFit, Method::BestLongSideFit, Method::BestShortSideFit,
                                    Method::BottomLeft};
    // Stops at the first method that places everything. If none does, the outcome of BottomLeft,
    // the last one tried, remains.
    return std::ranges::any_of(Methods, [&](Method method) { return PackHuristic(entries, method); });
}

namespace {

int ShortSide(const TextureRect& free, const TextureRect& place) {
    return std::min(free.width - place.width, free.height - place.height);
}

int LongSide(const TextureRect& free, const TextureRect& place) {
    return std::max(free.width - place.width, free.height - place.height);
}

} // namespace

template <class ScoreOf>
std::optional<TexturePackerHeuristic::Placement> TexturePackerHeuristic::FindBest(const TextureRect& size,
                                                                                  ScoreOf scoreOf) const {
    std::optional<Placement> best;
    const auto consider = [&](const TextureRect& free, int placedWidth, int placedHeight) {
        // A place without height is refused, as is one larger than the free rectangle. Places lie
        // in the top left corner of the free rectangle, which keeps the rest of it in large
        // pieces.
        if (placedHeight == 0 || !free.GreaterEqual(placedWidth, placedHeight)) return;
        const TextureRect place{free.left, free.top, placedWidth, placedHeight};
        const Score score = scoreOf(free, place);
        // Scores compare as pairs, so the second number matters only when the first ones are
        // equal.
        if (!best || score < best->score) best = {place, score};
    };
    for (const TextureRect& free : freeRects) {
        consider(free, size.width, size.height);
        // An entry may still be turned from an earlier method's run. That happens only where
        // turning is allowed, and then both ways up are considered anyway.
        if (allowRotate()) consider(free, size.height, size.width);
    }
    return best;
}

// Takes its own copy of the list, since it removes entries as it places them and the next method
// needs them all again.
bool TexturePackerHeuristic::PackHuristic(Entries entries, Method method) {
    packedEntries.clear();
    freeRects = {{0, 0, width, height}};
    // Indexed by the value of `method`, so the order must follow the enum.
    const ScoringFunction scorings[] = {
        &TexturePackerHeuristic::FindBestAreaFit, &TexturePackerHeuristic::FindBestLongSideFit,
        &TexturePackerHeuristic::FindBestShortSideFit, &TexturePackerHeuristic::FindBottomLeft};
    const ScoringFunction scoring = scorings[static_cast<size_t>(method)];
    // Every remaining entry is scored anew in each round, because the last placement changed the
    // free rectangles. The work therefore grows with the square of the number of entries, times
    // the free rectangles.
    while (!entries.empty()) {
        std::optional<Placement> best;
        auto chosen = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const auto found = FindRect(scoring, **entry);
            // On equal scores the entry that comes first in the list wins.
            if (!found || (best && found->score >= best->score)) continue;
            best = found;
            chosen = entry;
        }
        // Entries only take space away, so nothing left over could fit later in this run.
        if (!best) return false;
        Map(**chosen, best->place);
        Seize(best->place);
        // Comes last, because erasing invalidates `chosen`.
        entries.erase(chosen);
    }
    return true;
}

std::optional<TexturePackerHeuristic::Placement> TexturePackerHeuristic::FindRect(ScoringFunction scoring,
                                                                                  const TextureEntry& entry) const {
    return (this->*scoring)(entry.rect);
}

std::optional<TexturePackerHeuristic::Placement>
TexturePackerHeuristic::FindBestAreaFit(const TextureRect& size) const {
    return FindBest(size, [](const TextureRect& free, const TextureRect& place) {
        // For a place of 4 x 6 in a free 10 x 10 the score is (76, 4): the area left over, then
        // the smaller of the gaps 6 and 4.
        return Score{free.area() - place.area(), ShortSide(free, place)};
    });
}

std::optional<TexturePackerHeuristic::Placement>
TexturePackerHeuristic::FindBestLongSideFit(const TextureRect& size) const {
    auto best = FindBest(size, [](const TextureRect& free, const TextureRect& place) {
        return Score{LongSide(free, place), ShortSide(free, place)};
    });
    // The long side chooses an entry's place, but the short side chooses among the entries.
    if (best) std::swap(best->score.first, best->score.second);
    return best;
}

std::optional<TexturePackerHeuristic::Placement>
TexturePackerHeuristic::FindBestShortSideFit(const TextureRect& size) const {
    return FindBest(size, [](const TextureRect& free, const TextureRect& place) {
        return Score{ShortSide(free, place), LongSide(free, place)};
    });
}

std::optional<TexturePackerHeuristic::Placement> TexturePackerHeuristic::FindBottomLeft(const TextureRect& size) const {
    return FindBest(size,
                    [](const TextureRect&, const TextureRect& place) { return Score{place.bottom(), place.left}; });
}

void TexturePackerHeuristic::Seize(const TextureRect& used) {
    // Runs backwards because a split appends its pieces at the end and the erase shifts what
    // follows `index`; the rectangles still to be visited keep their positions. The new pieces
    // need no visit, as they lie clear of `used`.
    for (size_t index = freeRects.size(); index-- > 0;) {
        if (SplitFreeNode(index, used)) freeRects.erase(freeRects.begin() + index);
    }
    Prune();
}

bool TexturePackerHeuristic::SplitFreeNode(size_t index, const TextureRect& used) {
    // A copy, since push_back below may move the list's storage.
    const TextureRect free = freeRects[index];
    if (!free.Intersect(used)) return false;
    // The strips above, below, left and right of `used`, each at the full width or height of
    // `free`, so they overlap at the corners. Taking 4 x 6 from the corner of a 10 x 10 leaves 10
    // x 4 below and 6 x 10 on the right.
    const TextureRect rests[] = {
        {free.left, free.top, free.width, used.top - free.top},
        {free.left, used.bottom(), free.width, free.bottom() - used.bottom()},
        {free.left, free.top, used.left - free.left, free.height},
        {used.right(), free.top, free.right() - used.right(), free.height},
    };
    for (const TextureRect& rest : rests) {
        // A strip is empty or negative where `used` reaches or passes that edge of `free`.
        if (rest.width > 0 && rest.height > 0) freeRects.push_back(rest);
    }
    return true;
}

// Drops each rectangle that lies inside another, which would only offer the same space again.
// Later ones are checked in full but earlier ones only if they were kept, so of two identical
// rectangles the last survives instead of both vanishing.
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
