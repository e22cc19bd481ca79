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

    static Score ScoreOf(Method method, const TextureRect& free, const TextureRect& place);

    bool PackHuristic(Entries entries, Method method);
    std::optional<Placement> FindRect(Method method, const TextureEntry& entry) const;
    void Seize(const TextureRect& used);
    bool SplitFreeNode(size_t index, const TextureRect& used);
    void Prune();

    std::vector<TextureRect> freeRects;
};

} // namespace QMLib
