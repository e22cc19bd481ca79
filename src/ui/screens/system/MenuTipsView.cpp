/*
 * Shows a tip, picked at random or given by the caller, with a character's picture and an optional
 * progress gauge. The random form starts a routine that counts m_timer down and then picks another
 * tip. A tap works through the same m_timer, so the routine and the tap never keep separate
 * periods.
 */
#include "ui/screens/system/MenuTipsView.h"

#include "data/master/MasterDataManager.h"
#include "engine/graphics/SpriteCollection.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/DebugCommon.h"
#include "foundation/RandomValue.h"

DESCRIBE(MenuTipsView, UIViewController) {
    FIELD(m_MessageText);
    FIELD(m_charaImage);
    FIELD(m_ProgressGauge);
    FIELD(m_ProgressFill);
    FIELD(m_Characters);
    FIELD(m_ChangePeriod);
    HANDLER(ChangeTipsByTap);
}

void MenuTipsView::Show() {
    // Leaving before SetActive keeps a hidden view hidden when there is no tip to show.
    if (!ShowRandomTip()) return;
    GetObject().SetActive(true);
    ChooseCharacter();
    // Switching the view off ends the routine, whoever does it.
    if (std::exchange(m_isAutomaticUpdate, true) && m_AutomaticChange.IsRunning()) return;
    // Reached when the flag was off, or when it stayed on but the routine has ended, as after
    // something other than Hide switched the view off.
    m_AutomaticChange = StartRoutine(ChangeTipsAutomatically());
}

void MenuTipsView::Show(const std::string& message) {
    GetObject().SetActive(true);
    UpdateContent(message);
}

void MenuTipsView::Hide() {
    GetObject().SetActive(false);
    m_isAutomaticUpdate = false;
    // The next showing starts without a gauge until SetProgress brings it back.
    if (m_ProgressGauge) m_ProgressGauge->SetActive(false);
}

void MenuTipsView::SetProgress(float share) {
    if (!m_ProgressGauge || !m_ProgressFill) return;
    m_ProgressGauge->SetActive(true);
    m_ProgressFill->fill = std::clamp(share, 0.0f, 1.0f);
}

void MenuTipsView::UpdateContent(const std::string& message) {
    m_MessageText->SetText(message);
}

void MenuTipsView::ChangeTipsByTap() {
    if (!GetObject().IsActive()) return;
    ShowRandomTip();
    // The waiting loop reads this field, so a tap with 4 seconds left of a period of 15 sets the
    // wait back to 15.
    m_timer = m_ChangePeriod;
}

Routine MenuTipsView::ChangeTipsAutomatically() {
    // The period must be above zero, because the routine yields only inside the inner loop.
    while (m_isAutomaticUpdate) {
        for (m_timer = m_ChangePeriod; m_timer > 0; m_timer -= Time::Delta()) {
            co_await NextFrame();
        }
        ShowRandomTip();
    }
}

bool MenuTipsView::ShowRandomTip() {
    if (!MasterDataManager::isExist()) {
        DebugCommon::Log("Can't show tips... no instance MasterDataManager");
        return false;
    }
    const auto tip = Master().GetRandomTipsText();
    if (!tip) {
        DebugCommon::Log("Can't show tips... no text tips");
        return false;
    }
    UpdateContent(*tip);
    return true;
}

void MenuTipsView::ChooseCharacter() {
    auto characters = m_Characters->Sprites();
    // The filter works on a copy, so the collection keeps its other sprites. If no name contains
    // "NPC", the image keeps the picture it had.
    std::erase_if(characters, [](const auto& sprite) { return sprite->Name().find("NPC") == std::string::npos; });
    if (characters.empty()) return;
    m_charaImage->sprite = characters[App::RandomValue::Range(0, static_cast<int>(characters.size()))];
}
