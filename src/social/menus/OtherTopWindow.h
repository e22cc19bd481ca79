#pragma once

#include "data/defs/MenuDialogId.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/screens/MenuDialogBase.h"

/// The Other menu: hand-over, options, help, the support mail, the diamond breakdown and further documents. A page
/// opens in the same frame: the entries hide, and the bar takes the page's title and a back button.
class OtherTopWindow : public MenuDialogBase {
public:
    enum class OtherSelect { PictorialBook, TransportData, Option, Help, Support, DiamondDetail, Etc };

    struct OpenParameter {};

    void Open(const DialogValue& arg) override;
    void OnOpenAnimEnd() override { m_IsOpen = true; }
    void OnAndroidBackButton() override { OnCloseButton(); }
    void OnForeground() override;
    void OnPaused() override { m_IsSelected = false; }
    void OnResumed() override { m_IsSelected = false; }

    void ItemClickAction(OtherSelect otherSelect);
    void OnCloseButton();
    void OnBackButton();

    /// The support mail: where it goes, its subject and its body.
    struct SupportMail {
        std::string address;
        std::string subject;
        std::string body;
    };
    static SupportMail ComposeSupportMail();
    /// The address of the support mail, with subject and body escaped as URI data.
    static std::string SupportMailLink(const SupportMail& mail);

private:
    DESCRIBED;

    void OnTransportButton() { ItemClickAction(OtherSelect::TransportData); }
    void OnOptionButton() { ItemClickAction(OtherSelect::Option); }
    void OnHelpButton() { ItemClickAction(OtherSelect::Help); }
    void OnSupportButton() { ItemClickAction(OtherSelect::Support); }
    void OnDiamondDetailButton() { ItemClickAction(OtherSelect::DiamondDetail); }
    void OnEtcButton() { ItemClickAction(OtherSelect::Etc); }

    void SetOtherTopObjectsVisible(bool state);
    /// Shows a page in the frame, under TITLE.
    void OpenPage(MenuDialogId id, FullDialogHeaderController::SelectType title, DialogValue request = {},
                  bool isBackgroundShow = false);
    void ShowEntries();
    void OpenTransport();
    void OpenOption();
    void OpenHelp();
    void OpenMailer();
    void OpenEtc();
    void OpenDiamondDetail();
    Routine OpenDiamondDetailFlow();

    Ref<FullDialogHeaderController> m_FullDialogHeaderController;
    std::vector<Ref<Object>> m_EntryObjects;
    bool m_IsSelected = false;
    bool m_IsOpen = false;
};
