#include "ui/screens/dialogs/DialogFrame.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(DialogFrame, Component) {
    FIELD(title);
    OPTIONAL_FIELD(plate);
    FIELD(sounds);
}

namespace {

constexpr float PlatePadding = 88;
/// What the plate leaves free of the frame's width, for the corners and the close button.
constexpr float FrameMargin = 140;

} // namespace

void DialogFrame::LateUpdate() {
    if (!plate) return;
    if (m_LeastPlateWidth == 0) m_LeastPlateWidth = plate->Width();
    plate->GetObject().SetActive(!title->GetText().empty());

    const float room = RectTransform::Of(GetObject()).Width() - FrameMargin;
    const float width = std::max(m_LeastPlateWidth, std::min(title->PreferredWidth() + PlatePadding, room));
    if (width != plate->Width()) plate->SetWidth(width);
}
