#include "ui/widgets/UIImageFill.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "ui/widgets/RectTransformExtension.h"

DESCRIBE(QMLib::UIImageFill, Component) {
    FIELD(type);
    FIELD(fillColor);
    FIELD(setOnStart);
}

namespace QMLib {

void UIImageFill::OnCreated() {
    image = GetObject().Get<Image>();
    if (!image) return;
    image->material = std::make_shared<Material>(GetShader());
    image->material->SetColor("_FillColor", fillColor);
}

void UIImageFill::OnStarted() {
    if (setOnStart) Apply();
}

void UIImageFill::Apply() {
    SetTextureAspect();
    SetRectAspect();
}

void UIImageFill::SetTextureAspect() {
    if (image && image->MainTexture()) SetAspect("_TextureAspect", image->MainTexture()->Size());
}

void UIImageFill::SetRectAspect() {
    if (image) SetAspect("_RectAspect", RectTransformExtension::CalcLocalSize2D(image->GetRect()));
}

std::string_view UIImageFill::GetShader() const {
    switch (type) {
    case Type::Clamp: return "UI/FillClamp";
    case Type::Color: return "UI/FillColor";
    }
    return "UI/Default";
}

void UIImageFill::SetAspect(std::string_view property, Vec2 size) {
    if (image->material && size.y > 0) image->material->SetFloat(property, size.x / size.y);
}

} // namespace QMLib
