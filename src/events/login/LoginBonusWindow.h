#pragma once

#include "data/master/records/MasterLoginBonusColorData.h"
#include "data/wire/LoginBonusCheck.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Image;
} // namespace engine

class InputReceiver;
class LoginBonusItem;

/// The dialog LoginBonus: one login-bonus sheet as a calendar of ten day cells. It stamps today's cell, then marks a
/// finished sheet's last day or sparkles on tomorrow's cell, and only then lets a tap close it. Its answer tells the
/// opener whether a full looping sheet is to be followed by its next sheet.
class LoginBonusWindow : public MenuDialogBase {
public:
    static constexpr int ItemMax = 10;

    /// The band behind the title, which grows with it.
    struct TitleBand {
        Ref<Image> m_TitleBandBG;
        Ref<Text> m_TitleText;
        float m_DefaultWidth = 430; ///< The band's width beyond the title's.

        void SetTitleText(std::string strTitle);
        void Resize();
        FIELDS(m_TitleBandBG, m_TitleText, m_DefaultWidth)
    };

    struct OpenParameter {
        LoginBonusCheck::LoginBonusInfo BonusInfo;
        std::vector<LoginBonusCheck::LoginBonusContents> Contents; ///< In cell order.
        bool IsLastDate = false;
        int LoginDayNum = 1;   ///< Today's day on the sheet, from 1.
        bool NewSheet = false; ///< The fresh next sheet of a looping sheet.
    };

    struct CloseParameter : DialogParameter::CloseParameter {
        bool OpenNewSheet = false;
    };

    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void SetCustomParam(const DialogValue& arg) override;
    void CloseWindow();

    /// Makes the ten cells anew under the reward root. The template carries them, so no flow of the game calls it.
    void CreateItemList();

    const std::vector<Ref<LoginBonusItem>>& Items() const { return m_ItemList; }
    /// A tap closes it now.
    bool IsCloseArmed() const;

protected:
    /// What the event window adds: the colours of its cells.
    virtual const MasterData::MasterLoginBonusColorData* CellColors() const { return nullptr; }
    void KeepParameter(OpenParameter param) { m_CustomParam = std::move(param); }

private:
    DESCRIBED;

    void ShowTerm();
    void SetupItems();
    void ArmClose();
    Routine Flow(int completedId);
    Routine GetBonusEffectFlow(int completeId);
    Routine LoginBonusEndFlow(int completeId);
    Routine NextBonusEffectFlow(int nextId);
    int DayCount() const { return static_cast<int>(m_CustomParam->Contents.size()); }

    Ref<InputReceiver> m_InputReceiver;
    TitleBand m_TitleBand;
    Ref<Object> m_RewardRoot;
    Ref<Object> m_RewardItemPrefab;
    Ref<Object> m_DateRoot;
    Ref<Text> m_SheetDataText;
    std::vector<Ref<LoginBonusItem>> m_ItemList;
    std::optional<OpenParameter> m_CustomParam;
    CloseParameter m_CloseParam;
};
