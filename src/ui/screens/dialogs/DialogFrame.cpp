#include "ui/screens/dialogs/DialogFrame.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuDialogManager.h"

DESCRIBE(DialogFrame, Component) {
    FIELD(title);
    OPTIONAL_FIELD(plate);
    FIELD(sounds);
}

namespace {

constexpr float PlatePadding = 88;
/// What the plate leaves free of the frame's width, for the corners and the close button.
constexpr float FrameMargin = 140;

/// A plate that hides the words whole cuts none of them: only the ends of their own plate show beside it.
bool IsPartlyOver(const Rect& plate, const Rect& words) {
    return plate.Overlaps(words) && !(plate.Contains(words.Min()) && plate.Contains(words.Max()));
}

} // namespace

void DialogFrame::LateUpdate() {
    if (!plate) return;
    plate->GetObject().SetActive(!title->GetText().empty() && !IsWordsCutFromAbove());
    FitPlate();
}

bool DialogFrame::IsPlateShown() const {
    return plate && plate->GetObject().IsActive();
}

Rect DialogFrame::PlateOnScreen() const {
    return ScreenRect(plate->GetObject());
}

// The text's box spans the plate; its letters take their own width and height in the middle of it.
Rect DialogFrame::WordsOnScreen() const {
    const Rect box = ScreenRect(title->GetObject());
    const RectTransform& local = title->GetRect();
    if (local.Width() <= 0 || local.Height() <= 0) return box;
    const Vec2 scale = box.Size() / Vec2(local.Width(), local.Height());
    const Vec2 letters = glm::min(Vec2(title->PreferredWidth(), title->PreferredHeight()) * scale, box.Size());
    return {box.Center().x - letters.x / 2, box.Center().y - letters.y / 2, letters.x, letters.y};
}

// Windows above this one on the stack, bottom first.
bool DialogFrame::IsWordsCutFromAbove() const {
    const auto& dialogs = MenuDialogManager::Instance();
    if (!dialogs) return false;
    const Rect words = WordsOnScreen();
    bool isAbove = false;
    for (const Ref<MenuDialogBehaviour>& dialog : dialogs->OpenDialogs()) {
        if (!dialog) continue;
        if (&dialog->GetObject() == &GetObject()) {
            isAbove = true;
            continue;
        }
        const auto frame = isAbove ? dialog->GetObject().Get<DialogFrame>() : nullptr;
        if (frame && frame.Get() != this && frame->IsPlateShown() && IsPartlyOver(frame->PlateOnScreen(), words))
            return true;
    }
    return false;
}

void DialogFrame::FitPlate() {
    if (m_LeastPlateWidth == 0) m_LeastPlateWidth = plate->Width();
    const float room = RectTransform::Of(GetObject()).Width() - FrameMargin;
    const float width = std::max(m_LeastPlateWidth, std::min(title->PreferredWidth() + PlatePadding, room));
    if (width != plate->Width()) plate->SetWidth(width);
}
