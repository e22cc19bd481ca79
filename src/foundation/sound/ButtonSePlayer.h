#pragma once

#include "foundation/Engine.h"
#include "foundation/sound/SoundUtil.h"

/// Plays a system sound whenever the button on its object is clicked.
class ButtonSePlayer : public Component {
public:
    enum class ButtonSeType { Normal, DecideS, DecideL, Cancel, Switch, Cursor };

    void PlayClickSE() { SoundUtil::PlaySystemSE(m_ClickSE); }

protected:
    void OnCreated() override;

private:
    DESCRIBED;

    ButtonSeType m_SeType = ButtonSeType::Normal;
    SoundUtil::SystemSE m_ClickSE = SoundUtil::SystemSE::Non;
};
