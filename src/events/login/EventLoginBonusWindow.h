#pragma once

#include "events/login/LoginBonusWindow.h"

namespace engine {
class Graphic;
} // namespace engine

/// The dialog EventLoginBonus: an event's login-bonus sheet. It plays like the normal sheet, and takes the colours of
/// its login-bonus colour record, cells included. Its answer is the normal sheet's.
class EventLoginBonusWindow : public LoginBonusWindow {
public:
    struct OpenParameter {
        LoginBonusCheck::LoginBonusInfo BonusInfo;
        std::vector<LoginBonusCheck::LoginBonusContents> Contents;
        bool IsLastDate = false;
        int LoginDayNum = 1;
        int ColorId = 0;
        bool NewSheet = false;
    };

    /// The parts of the window that take a colour of the record.
    struct ColoringTargets {
        std::vector<Ref<Graphic>> m_OverLaceList;
        std::vector<Ref<Graphic>> m_UnderLaceList;
        std::vector<Ref<Graphic>> m_BackgroundList;
        std::vector<Ref<Graphic>> m_StripeList;
        Ref<Text> m_TermText;
        Ref<Image> m_TermFrame;

        void Apply(const MasterData::MasterLoginBonusColorData& data) const;
        // Each colours one part from a colour text.
        void SetBackgroundColor(std::string_view color) const;
        void SetStripeColor(std::string_view color) const;
        void SetOverLaceColor(std::string_view color) const;
        void SetUnderLaceColor(std::string_view color) const;
        void SetTermTextColor(std::string_view color) const;
        void SetTermFrameColor(std::string_view color) const;
        FIELDS(m_OverLaceList, m_UnderLaceList, m_BackgroundList, m_StripeList, m_TermText, m_TermFrame)
    };

    void SetCustomParam(const DialogValue& arg) override;

protected:
    const MasterData::MasterLoginBonusColorData* CellColors() const override { return m_ColorData; }

private:
    DESCRIBED;

    ColoringTargets m_ColoringTargets;
    const MasterData::MasterLoginBonusColorData* m_ColorData = nullptr;
};
