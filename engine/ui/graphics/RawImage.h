#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace engine {

/// Shows a whole texture, such as a download or what a camera sees. Without one it shows nothing.
class RawImage : public Graphic {
public:
    /// Gives the rectangle the texture's size.
    void SetNativeSize();

    const Texture* MainTexture() const override { return texture.get(); }
    void Draw(const PaintState& state) override;

    AssetPtr<Texture> texture;
    /// The part that shows, in texture coordinates: its top left corner and its size.
    Vec2 uvOrigin{0};
    Vec2 uvSize{1};

protected:
    void BuildMesh(Mesh& mesh) override;
    bool HasChanged() override { return m_BuiltUv != Vec4(uvOrigin, uvSize); }

private:
    Vec4 m_BuiltUv{0};
};

} // namespace engine
