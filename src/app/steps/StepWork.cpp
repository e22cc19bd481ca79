/*
 * Gathers loading, hiding and fading work that scene steps await or call. HideLoading expects the
 * system menu to exist, as it uses the instance unchecked.
 */
#include "app/steps/StepWork.h"

#include "foundation/sound/SoundManager.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/system/MenuTipsView.h"

Routine StepWork::LoadTitleSounds() {
    const auto sounds = SoundControl::SoundManager::Instance();
    // The settings are read once, and before the sound data that is loaded next.
    if (!sounds->isLoadedSettingFile()) co_await sounds->LoadSettingData();
    co_await sounds->LoadSoundData(SoundControl::SoundManager::soundDefaultAssetName, true);
}

void StepWork::HideLoading() {
    const auto& system = MenuSysManager::Instance();
    system->GetIndicator()->Hide(MenuIndicator::Types::Loading);
    system->GetTipsView()->Hide();
}

Routine StepWork::FadeToBlack() {
    SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
    co_await SystemFade().FadeOut(FadeSeconds);
}
