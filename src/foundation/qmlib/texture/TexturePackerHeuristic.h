#pragma once

#include "foundation/qmlib/texture/TexturePacker.h"

namespace QMLib {

/// Packs tightly by keeping the largest free rectangles, and tries one way of choosing among them after another.
class TexturePackerHeuristic : public TexturePacker {
public:
    enum class Method { BestAreaFit, BestLongSideFit, BestShortSideFit, BottomLeft };

    using TexturePacker::TexturePacker;

    bool Pack(const Entries& entries) override;
    TextureRect GetSpriteRect(const TextureEntry& entry) const override { return WithoutPadding(entry.rect, entry); }

private:
    /// Lower is better.
    using Score = std::pair<int, int>;

    struct Placement {
        TextureRect place;
        Score score;
    };

    /// Where an image of that size fits best by one rule, over the free rectangles.
    using ScoringFunction = std::optional<Placement> (TexturePackerHeuristic::*)(const TextureRect& size) const;

    bool PackHuristic(Entries entries, Method method);
    std::optional<Placement> FindRect(ScoringFunction scoring, const TextureEntry& entry) const;
    std::optional<Placement> FindBestAreaFit(const TextureRect& size) const;
    std::optional<Placement> FindBestLongSideFit(const TextureRect& size) const;
    std::optional<Placement> FindBestShortSideFit(const TextureRect& size) const;
    std::optional<Placement> FindBottomLeft(const TextureRect& size) const;
    /// The lowest score of `scoreOf(free, place)`, upright and, where allowed, turned; the first of equals.
    template <class ScoreOf>
    std::optional<Placement> FindBest(const TextureRect& size, ScoreOf scoreOf) const;
    void Seize(const TextureRect& used);
    bool SplitFreeNode(size_t index, const TextureRect& used);
    void Prune();

    std::vector<TextureRect> freeRects;
};

} // namespace QMLib
