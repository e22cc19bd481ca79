#pragma once

#include "board/items/SelectCityData.h"
#include "data/defs/AreaDefs.h"
#include "data/master/records/MasterBoardItemData.h"
#include "ui/screens/MenuDialogBase.h"

class SelectCityScroll;

/// Lets the player choose where a warp item leads, and uses it. It answers Yes once the use has been tried.
class SelectCityWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::string UseItemName;
        const MasterData::MasterBoardItemData* BoardItemData = nullptr; ///< The warp item.
        AreaDefs::Region SelectRegion = AreaDefs::Region::Non;          ///< Whose cities are listed.
    };

    void Initialize() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override { OnCloseButton(); }

private:
    DESCRIBED;

    void OnCloseButton();
    void OnScroll();
    Routine OpenUseWarpWindow(SelectCityData city);

    Ref<SelectCityScroll> m_Scroll;
    Ref<Text> m_ExplainText;
    int m_ItemId = 0;
    bool m_IsBusy = false;
};
