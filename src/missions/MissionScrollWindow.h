#pragma once

#include "data/defs/MissionDefs.h"
#include "missions/windows/MissionScrollItemData.h"
#include "ui/screens/MenuDialogBase.h"

class MenuTab;
class MissionScrollControler;

/// The list of the missions, with a tab for each category. The story's tab shows the characters' missions too.
class MissionScrollWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        MissionDefs::Category OpenCategory = MissionDefs::Category::Daily;
        /// Without it the window opens on the story.
        bool IsNeedMove = false;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    DialogValue Close() override;
    void OnAndroidBackButton() override;

    /// `index` is the number of a category.
    void OnClickTab(int index);
    void OnClick_Button_Close();
    void OnClickCampaignDetailButton();

private:
    DESCRIBED;

    void ChangeTabCategory(MissionDefs::Category category, bool useSort);
    void LeaveTab();
    void RebuildRows(bool useSort);
    Routine ChangeScrollItems(bool useSort);
    void TellNewStory();
    void NotReadMarkUpdate();

    void OnClick_Item_Detail(const MissionScrollItemData& row);
    void OnClick_Item_Report(const MissionScrollItemData& row);
    void OnFinishMissionRegist() { RebuildRows(false); }

    Ref<MissionScrollControler> m_ScrollControler;
    Ref<MissionScrollControler> m_ScrollControlerCampaign;
    /// These two are in the order of the tabs.
    std::array<Ref<Object>, 4> m_NoticeMarks;
    std::array<Ref<MenuTab>, 4> m_MenuTabList;
    Ref<Object> m_DetailButton;
    Ref<Object> m_EmptyNote;
    std::vector<MissionScrollItemData> m_ItemDataList;
    MissionDefs::Category m_SelectCategory = MissionDefs::Category::Daily;
    bool m_IsChange = false;
    bool m_HasOpened = false;
    /// The mission whose story was started last.
    int m_MainMissionId = -1;
};
