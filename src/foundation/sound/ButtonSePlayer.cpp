#include "foundation/sound/ButtonSePlayer.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(ButtonSePlayer, Component) {
    FIELD(m_SeType);
    FIELD(m_ClickSE);
    HANDLER(PlayClickSE);
}

void ButtonSePlayer::OnCreated() {
    using enum SoundUtil::SystemSE;
    constexpr std::array SoundOfType{Tap, DecideS, DecideL, Cancel, Switch, Cursor};
    if (const auto type = static_cast<size_t>(m_SeType); type < SoundOfType.size()) m_ClickSE = SoundOfType[type];

    if (const auto button = GetObject().Get<Button>()) button->click.Add(this, &ButtonSePlayer::PlayClickSE);
}
