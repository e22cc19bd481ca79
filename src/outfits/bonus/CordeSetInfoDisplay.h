#pragma once

#include "outfits/bonus/CordeBonusListDisplay.h"

/// The full panel, which adds the rank's own bonuses and the points to the next rank.
class CordeSetInfoDisplay : public CordeBonusListDisplay {
public:
    void UpdateDisplay(const CordeAvatarPreview& preview) override;
    /// `kind` is an AvatarDefs::NormalBonusParameter. Empty unless the level is 1 to 3.
    static std::string GetNormalBonusText(int kind, int level);

protected:
    std::string SeriesBonusWithoutSeries() const override;

private:
    DESCRIBED;

    Ref<Text> m_NormalBonusText;
    Ref<Text> m_NeedExpText;
};
