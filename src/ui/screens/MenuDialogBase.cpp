/*
 * Gives windows their common life: one-time setup, texts, layout, sounds and answer. Open prepares
 * the window on its first use, then fills it from the open argument and stacks its parts.
 * CloseWith stores an answer and asks the stack to close the window, and Close later hands that
 * answer over. Derived windows hook in through Initialize and SetCustomParam, which run before the
 * layout so that it can measure what they put in.
 */
#include "ui/screens/MenuDialogBase.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/screens/dialogs/DialogFrame.h"

DESCRIBE(MenuDialogBase, MenuDialogBehaviour) {
    FIELD(WindowBorderSize);
    FIELD(TextSpace);
    OPTIONAL_FIELD(m_TitleText);
    OPTIONAL_FIELD(m_DescriptionText);
    OPTIONAL_FIELD(m_CustomRoot);
    OPTIONAL_FIELD(m_BackGround);
    OPTIONAL_FIELD(m_ForeGround);
    OPTIONAL_FIELD(m_ButtonRoot);
    FIELD(m_UseSetPosition);
    FIELD(m_CreateInputBlock);
    FIELD(m_PlayOpenSE);
    FIELD(m_PlayCloseSE);
    HANDLER(PlaySE);
    HANDLER(PlaySEOnDecide);
    HANDLER(PlaySEOnCancel);
    HANDLER(PlaySeError);
    HANDLER(PlaySeTap);
    HANDLER(PlaySeSwitch);
    HANDLER(PlaySeCursor);
}

namespace {

/// Custom content that is no taller than this counts as absent.
constexpr float NoHeight = 0.000001f;

// Gives the text the height its content needs, so it must run after the text is set and before the
// height is added up.
RectTransform& FitHeight(Text& text) {
    text.GetRect().SetHeight(text.PreferredHeight());
    return text.GetRect();
}

} // namespace

void MenuDialogBase::Open(const DialogValue& arg) {
    // An answer left from an earlier opening would make CloseWith return without closing.
    m_Answer = {};
    if (!std::exchange(m_Initialize, true)) {
        // The frame is adopted before Initialize, so a derived window already finds the title and
        // the sound flags there.
        AdoptFrame();
        if (m_CreateInputBlock) CreateInputBlock();
        Initialize();
    }
    if (m_PlayOpenSE) SoundUtil::PlaySeWindowOpen();

    // Any other kind of argument skips the texts, SetCustomParam and the layout.
    if (const auto* param = arg.As<DialogParameter::OpenParameter>()) {
        Set(*param);
        if (m_UseSetPosition) SetPosition();
    }
}

DialogValue MenuDialogBase::Close() {
    if (m_PlayCloseSE) SoundUtil::PlaySeWindowClose();
    return m_Answer;
}

void MenuDialogBase::CloseWith(DialogValue answer) {
    // Only a value that holds a record counts as an answer. A second press during the close
    // transition therefore changes nothing, whereas an empty value does not block a later answer.
    if (m_Answer) return;
    m_Answer = std::move(answer);
    CloseSelf();
}

void MenuDialogBase::AdoptFrame() {
    const auto frame = GetObject().Get<DialogFrame>();
    if (!frame) return;
    if (!m_TitleText) m_TitleText = frame->title;
    // The frame can switch the sounds on, but never off.
    m_PlayOpenSE |= frame->sounds;
    m_PlayCloseSE |= frame->sounds;
}

void MenuDialogBase::CreateInputBlock() {
    const auto& stack = MenuDialogManager::Instance();
    if (!stack) return;
    if (const auto block = MenuUtility::CreateObject(stack->DialogInputBlock(), GetObject())) {
        block->SetActive(true);
        block->SetAsFirstSibling();
    }
}

void MenuDialogBase::Set(const DialogParameter::OpenParameter& param) {
    if (m_TitleText && !param.Title.empty()) m_TitleText->SetText(param.Title);
    if (m_DescriptionText) {
        m_DescriptionText->SetText(param.Description);
        m_DescriptionText->align = param.textAnchor;
    }
    // Reset before SetCustomParam, which may give it a size again. Left at zero, the custom part
    // is skipped by SetPosition and takes no gap.
    if (m_CustomRoot) m_CustomRoot->SetSize(Vec2(0));
    if (param.CustomParameter) SetCustomParam(param.CustomParameter);
}

void MenuDialogBase::SetPosition() {
    if (!m_TitleText || !m_DescriptionText || !m_CustomRoot || !m_BackGround || !m_ButtonRoot) return;

    std::vector<RectTransform*> elements;
    if (!m_TitleText->GetText().empty()) elements.push_back(&FitHeight(*m_TitleText));
    if (std::abs(m_CustomRoot->Height()) > NoHeight) elements.push_back(m_CustomRoot.Get());
    if (!m_DescriptionText->GetText().empty()) elements.push_back(&FitHeight(*m_DescriptionText));
    elements.push_back(m_ButtonRoot.Get());

    // The loop adds a gap for each element, one more than lies between them, so one is taken off
    // here. With a border of 70, a gap of 40 and heights 50, 100 and 80, this starts at 100 and
    // ends at 100 + 90 + 140 + 120 = 450.
    float height = 2 * WindowBorderSize - TextSpace;
    for (const RectTransform* element : elements) {
        height += element->Height() + TextSpace;
    }
    m_BackGround->SetHeight(height);
    if (m_ForeGround) m_ForeGround->SetSize(m_BackGround->Size());

    // Positions count from the middle of the frame. In the same example the tops lie at 155, 65
    // and -75, and the last element ends at -155, which is 70 above the lower edge at -225.
    float top = height / 2 - WindowBorderSize;
    for (const RectTransform* element : elements) {
        Vec3 position = element->GetObject().LocalPosition();
        // Subtracting the element's own upper edge puts that edge at `top`, wherever its origin
        // lies. An element 50 high with its origin in the middle goes to 155 - 25 = 130.
        position.y = top - element->UpperRight().y;
        element->GetObject().SetLocalPosition(position);
        top -= element->Height() + TextSpace;
    }
}

void MenuDialogBase::PlaySE(const std::string& cueName) {
    if (const auto& sounds = SoundControl::SoundManager::Instance()) sounds->SePlay(cueName, false);
}

void MenuDialogBase::PlaySEOnDecide() {
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::DecideS);
}

void MenuDialogBase::PlaySEOnCancel() {
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::Cancel);
}

void MenuDialogBase::PlaySeError() {
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::Error);
}

void MenuDialogBase::PlaySeTap() {
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::Tap);
}

void MenuDialogBase::PlaySeSwitch() {
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::Switch);
}

void MenuDialogBase::PlaySeCursor() {
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::Cursor);
}
