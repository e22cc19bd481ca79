/*
 * Steps through two lists of parts and keeps the preview and both pictures in step with them. A
 * derived window calls Offer with its lists first; the arrows then go through Turn.
 */
#include "outfits/pickers/HairAndFacePicker.h"

#include "engine/scene/Describe.h"
#include "outfits/CordeAvatarPreview.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(HairAndFacePicker, MenuDialogBase) {
    FIELD(m_AvatarPreview);
    FIELD(m_HairSelector);
    FIELD(m_FaceSelector);
    HANDLER(OnHairLeftButton);
    HANDLER(OnHairRightButton);
    HANDLER(OnFaceLeftButton);
    HANDLER(OnFaceRightButton);
}

void HairAndFacePicker::Offer(Choice hair, Choice face, bool showDefault) {
    m_Hair = std::move(hair);
    m_Face = std::move(face);
    m_AvatarPreview->Initialize({}, showDefault);
    DispDataUpdate();
}

void HairAndFacePicker::Turn(Choice& choice, int step) {
    const int count = static_cast<int>(choice.partIds.size());
    // An empty list must stop here, or the remainder below would divide by zero.
    if (count <= 1) return;
    const int before = choice.PartId();
    // Adding count keeps the sum from going negative: with 3 parts, index 0 and step -1 give (0 -
    // 1 + 3) % 3 = 2.
    choice.index = (std::clamp(choice.index, 0, count - 1) + step + count) % count;
    m_AvatarPreview->SetCorde(before, choice.PartId(), true);
    DispDataUpdate();
}

void HairAndFacePicker::DispDataUpdate() {
    m_HairSelector->Apply(MenuUtility::GetCordeImageName(m_Hair.PartId()));
    m_FaceSelector->Apply(MenuUtility::GetCordeImageName(m_Face.PartId()));
}
