/*
 * Looks a picture up by name, first in its own collection and then among the loaded assets, and
 * hands the sprite to an ImageSelector on the same object.
 */
#include "ui/hud/MultiImageSelector.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/DebugCommon.h"
#include "ui/widgets/ImageSelector.h"

namespace {

constexpr auto PlaceholderName = "DUMMY_1X1UiImage";

} // namespace

DESCRIBE(MultiImageSelector, Component) {
    FIELD(m_ItemCollection);
    FIELD(m_DataType);
}

void MultiImageSelector::Apply(DataType type, std::string_view name) {
    // The type is kept, so later calls with a name alone follow it too.
    m_DataType = type;
    Apply(name);
}

void MultiImageSelector::Apply(std::string_view name) {
    // Tested first, so that no selector is added to an object without an image.
    if (!GetObject().Get<Image>()) return;
    AssetPtr<Sprite> sprite = m_ItemCollection.Find(name);
    if (!sprite) sprite = FindAsset<Sprite>(name);
    if (!sprite) {
        DebugCommon::Log("GetResource Fail:" + std::string(name));
        if (m_DataType != DataType::DecoAndItem) return;
        sprite = FindAsset<Sprite>(PlaceholderName);
    }
    GetObject().GetOrAdd<QMLib::ImageSelector>()->Apply(std::move(sprite));
}
