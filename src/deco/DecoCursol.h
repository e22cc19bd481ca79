#pragma once

#include "data/defs/AreaDefs.h"
#include "foundation/Engine.h"
#include "foundation/Vector2i.h"

namespace engine {
class SpriteCollection;
class SpriteRenderer;
} // namespace engine

/// The see-through preview of a decoration that follows the finger while it is placed, with a marker under each cell
/// of its footprint. Its colour tells whether it may stand where it is and whether the player can pay for the land.
/// The decoration map drives it and tells it the cell, the cost and which cells are free.
class DecoCursol : public Component {
public:
    /// Shows the cursor for a decoration, unmirrored. Always true.
    bool Activeate(int id, int uqId, int width, int height);
    void Deactivate();
    /// `position` is field-local; with `append` it is also where the next drag starts.
    void SetPosition(Vec3 position, App::Vector2i cell, bool append);
    void SetFlip(bool flip);
    bool GetFlip() const { return m_Flip; }
    /// Takes the occupancy of each footprint cell (-1 unusable, 1 taken, 0 free) and recolours the cursor. Set
    /// `builtCost` first.
    void BuiltMap(std::vector<int> occupancy);
    void SetColor(Color color);
    /// Hangs the sub-layer object under the cursor, once per map.
    void AttachSubPanel(Ref<Object> subObject, AssetPtr<SpriteCollection> collection);

    bool IsActive() const;
    bool IsInScreen() const;
    bool IsExistSubParts() const { return !m_SubSpriteNormalId.empty() && !m_SubSpriteFlipId.empty(); }
    int CurrentDecoId() const { return decoId; }
    int CurrentUniqueId() const { return uniqueId; }
    void SetCurrentUniqueId(int id) { uniqueId = id; }
    /// The markers, rows first; for tests and the colour checks.
    const std::vector<Ref<Object>>& Markers() const { return m_Layout; }

    int decoId = 0;
    int uniqueId = 0;
    App::Vector2i size{1, 1}; ///< As in the table, unmirrored.
    Vec3 worldPos{0};         ///< Field-local, of the anchor cell.
    Vec3 screenPos{0};
    App::Vector2i gridPos;
    AreaDefs::Region region = AreaDefs::Region::Non;
    bool isBuilt = false;
    std::vector<int> isBuiltMap;
    int builtCost = 0; ///< In apples; -1 where a cell is neither free nor this decoration's.
    Vec3 initialWorldPos{0};

    /// The colours of the markers and of the picture, by what the footprint allows.
    static constexpr Color MarkerUnaffordable{0.25f, 0, 0, 0.5f};
    static constexpr Color MarkerFree{0.3f, 0.3f, 0.3f, 0.5f};
    static constexpr Color MarkerTaken{0.75f, 0, 0, 0.5f};
    static constexpr Color SpriteUnaffordable{0.5f, 0, 0, 0.5f};
    static constexpr Color SpriteFree{1, 1, 1, 0.5f};
    static constexpr Color SpriteTaken{1, 0.25f, 0.25f, 0.5f};

protected:
    void OnStarted() override;
    void LateUpdate() override;

private:
    DESCRIBED;

    /// Puts the object where the footprint's middle lies.
    void Place();
    Vec2 FootprintOffset() const;
    /// Makes one marker for each footprint cell when there are none, and moves them under their cells.
    void LayOutMarkers(int columns, int rows);
    void DestroyMarkers();
    void ShowPicture(bool mirrored);

    Ref<Object> m_LayoutTemplate;
    Ref<SpriteRenderer> m_Sprite;
    Ref<SpriteRenderer> m_SubSprite;
    bool m_Flip = false;
    /// Sprites are named; the mirrored name equals the normal one when the decoration has no mirrored picture.
    std::string m_SpriteNormalId;
    std::string m_SpriteFlipId;
    /// Empty without a sub layer.
    std::string m_SubSpriteNormalId;
    std::string m_SubSpriteFlipId;
    std::vector<Ref<Object>> m_Layout;
};
