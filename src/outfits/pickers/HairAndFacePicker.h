#pragma once

#include "ui/screens/MenuDialogBase.h"

class CordeAvatarPreview;
class MultiImageSelector;

/// A window in which arrows go round a list of hair styles and a list of faces, shown on a preview.
class HairAndFacePicker : public MenuDialogBase {
public:
    void OnHairLeftButton() { Turn(m_Hair, -1); }
    void OnHairRightButton() { Turn(m_Hair, 1); }
    void OnFaceLeftButton() { Turn(m_Face, -1); }
    void OnFaceRightButton() { Turn(m_Face, 1); }

protected:
    struct Choice {
        std::vector<int> partIds{};
        int index = 0;

        /// 0 when the index is not in the list.
        int PartId() const { return index >= 0 && index < std::ssize(partIds) ? partIds[index] : 0; }
    };

    void Offer(Choice hair, Choice face, bool showDefault);

    Ref<CordeAvatarPreview> m_AvatarPreview;

private:
    DESCRIBED;

    void Turn(Choice& choice, int step);
    void DispDataUpdate();

    Ref<MultiImageSelector> m_HairSelector;
    Ref<MultiImageSelector> m_FaceSelector;
    Choice m_Hair;
    Choice m_Face;
};
