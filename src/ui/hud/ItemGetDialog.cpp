/*
 * Turns an item and an amount into an ItemGain and shows it in the balloon of the base class.
 * SetCustomParam must have stored the gain before Flow runs, since Flow books it, fills in the
 * picture and text, and then plays the effect and the clip that the gain names.
 */
#include "ui/hud/ItemGetDialog.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(ItemGetDialog, PieceBalloonDialog) {
    FIELD(m_ItemSelecter);
}

ItemGain ItemGetDialog::GainOf(const OpenParameter& request) {
    return {MenuUtility::GetItemType(request.ItemId), request.ItemId, request.ItemValue};
}

// The balloon and its burst come from the resident kit; the gain's picture may lie on a page that nothing shows yet.
std::vector<std::string> ItemGetDialog::PicturesShownAtOpening(const DialogValue& arg) const {
    const auto* request = DialogParameter::RecordOf<OpenParameter>(arg);
    // An id below 1 stands for no item, so there is no picture to name.
    if (!request || request->ItemId < 1) return {};
    return {GainOf(*request).PictureName()};
}

void ItemGetDialog::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    m_Gain = GainOf(*request);
    Aim(request->TargetPos2DCallback, m_Gain.value);
    m_IsMissionManagerNotice = request->IsMissionManagerNotice;
}

void ItemGetDialog::Open(const DialogValue& arg) {
    PieceBalloonDialog::Open(arg);
    StartRoutine(Flow());
}

Routine ItemGetDialog::Flow() {
    // Booked before the first wait, so the gain counts even if the balloon is gone by the next
    // frame.
    SetItemValue();
    co_await NextFrame();

    m_DialogAnimator->GetObject().SetActive(true);
    Setup();
    co_await Play(std::string(m_Gain.ImpactTemplateName()), std::string(m_Gain.AnimationName()));
}

void ItemGetDialog::Setup() {
    // Without an item the sound, picture and text are left out, but Flow still plays the balloon
    // to its end.
    if (m_Gain.id < 1) return;
    SoundUtil::PlaySE(m_Gain.SoundName());
    m_ItemSelecter->Apply(m_Gain.PictureName());
    m_ValueText->SetText(m_Gain.ValueText());
}

void ItemGetDialog::SetItemValue() {
    if (m_Gain.id > 0 && m_IsMissionManagerNotice) m_Gain.Book();
}
