#pragma once

#include "social/presents/PresentItemData.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class FullDialogHeaderController;
class MultiButton;
class PresentBoxScroll;

/// The present box: one server page of presents, two to a row. A tap receives one present, a button all that can be
/// received at once; the items reach the user's data once the server has given them.
class PresentBoxFullWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::vector<PresentItemData> PresentDataList;
        int NowPageNum = 1;
        int TotalPageNum = 1;
    };

    void Open(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
    void SetCustomParam(const DialogValue& arg) override;

    void OnCloseButton();

private:
    DESCRIBED;

    void DispNonPresentText(int num);
    void ShowPageNumbers(int nowPage, int totalPage);
    void ItemClickAction(const PresentItemData& data);
    void OpenWarningWindow(const PresentItemData& data);
    Routine OpenReceiveCheckOverDelete(PresentItemData data);
    void ItemReceive(int id);
    Routine Receive(PresentItemData data);
    Routine OpenAllReceiveWindow();
    Routine UpdateListData(int dispPageNum, bool setScrollberTop);
    Routine CloseFlow();
    void OnAllGetButton();
    void OnBeforePageButton();
    void OnNextPageButton();

    Ref<FullDialogHeaderController> m_FullDialogHeaderController;
    Ref<Object> m_NonPresentText;
    Ref<Text> m_PageNumText;
    Ref<PresentBoxScroll> m_Scroll;
    Ref<MultiButton> m_AllGetButton;
    Ref<Button> m_BeforePageButton;
    Ref<Button> m_NextPageButton;

    std::vector<PresentItemData> m_ItemDataList;
    int m_NowPage = 1;
    int m_TotalPage = 1;
    bool m_CallDecoListUpdate = false;
    bool m_IsOpen = false;
    bool m_IsClosing = false;
    bool m_IsPlaying = false;
};
