#pragma once

#include "board/scene/map/MapStamp.h"

class DecoInfo;
class UserDecopartsData;
namespace engine {
class SpriteRenderer;
}

/// One placed decoration on the field: its picture is a piece of the land's batch, and its harvest balloon and sub
/// layer are objects of their own. A move removes it and draws a new one.
class GridPanelDeco {
public:
    /// Draws the decoration; the caller recalculates the batch.
    void Initialize(const std::shared_ptr<UserDecopartsData>& data, MapDrawer& batchDrawer, int size_x, int size_y,
                    Ref<Object> balloon, Ref<SpriteRenderer> subSprite);
    void InitializePosition(int x, int y, MapDrawer& batchDrawer, Vec2 offset);
    /// Takes it off the field, and destroys its balloon and sub layer.
    void Remove(MapDrawer& batchDrawer);
    /// Harvests through its balloon, when it has one.
    void Harvest(bool cautionInfo, bool harvestSend, bool playSE) const;

    int masterId() const { return m_MasterId; }
    int uniqueId() const { return m_UniqueId; }
    Ref<Object> balloon() const { return m_InfoBaroon; }
    Ref<SpriteRenderer> subSprite() const { return m_SubSprite; }
    const MapPiece& batchObject() const { return m_BatchObject; }

    /// The picture of a decoration, and whether it is mirrored in x.
    struct Picture {
        std::string name;
        bool isMirrored = false;
    };
    static Picture MainPicture(int masterId, int size_x, int size_y, bool invert);

private:
    void ShowSubLayer(bool invert);

    int m_MasterId = 0;
    int m_UniqueId = 0;
    Ref<Object> m_InfoBaroon;
    Ref<SpriteRenderer> m_SubSprite;
    MapPiece m_BatchObject;
    Picture m_Picture;
};
