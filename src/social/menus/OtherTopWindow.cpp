/*
 * Runs the Other menu as a frame around its pages: a tap on an entry hides the entries, opens the
 * page's dialog and gives the shared header the page's title and a back button. ItemClickAction is
 * the single way in and sets m_IsSelected, which stays set while a page is opening or open. Each
 * branch that opens no page must clear it itself, or the entries would stop answering. ShowEntries
 * undoes the change of frame, both on the back button and when the menu comes to the foreground.
 */
#include "social/menus/OtherTopWindow.h"

#include "app/platform/OpenURLWrapper.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/device/DeviceInfo.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"
#include "engine/util/Strings.h"
#include "missions/MissionManager.h"
#include "net/NetWorkURL.h"
#include "shops/DiamondBreakdownCalls.h"
#include "shops/DiamondDetailWindow.h"
#include "social/menus/OptionWindow.h"
#include "social/web/WebViewDisplayWindow.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(OtherTopWindow, MenuDialogBase) {
    FIELD(m_FullDialogHeaderController);
    FIELD(m_EntryObjects);
    HANDLER(OnTransportButton);
    HANDLER(OnOptionButton);
    HANDLER(OnHelpButton);
    HANDLER(OnSupportButton);
    HANDLER(OnDiamondDetailButton);
    HANDLER(OnEtcButton);
    HANDLER(OnCloseButton);
    HANDLER(OnBackButton);
}

using Title = FullDialogHeaderController::SelectType;
using DialogParameter::With;

namespace {

constexpr float BackdropFadeSeconds = 0.5f;
constexpr int HelpMission = 7000513;

// The enum is unscoped, so its names can be used bare, and the function below may share its name;
// a call to GlobalText then means the function.
enum GlobalText {
    AppTitle = 800002,
    AppSubTitle = 800003,
    SupportMailTitle = 900001,
    SupportMailBody = 900002,
    SupportUserInfo = 900003,
    SupportMailFooter = 900004,
    SupportMailAdress = 900005,
};

std::string GlobalText(int id) {
    return Master().GetText(TextCategory::Global, id, false);
}

/// False while the board's guard against a second tap runs; otherwise the guard starts.
bool PassTapGuard() {
    const auto& board = GameSceneController::Instance();
    // Without a board there is no guard to ask, and every tap passes.
    if (!board) return true;
    if (board->isTouch()) return false;
    board->SetNowTouch();
    return true;
}

} // namespace

void OtherTopWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    m_IsSelected = false;
    m_FullDialogHeaderController->Setup(Title::OTHER, {this, &OtherTopWindow::OnCloseButton}, false);
    m_FullDialogHeaderController->SetVisibleParts(true, true, true);
}

void OtherTopWindow::OnForeground() {
    ShowEntries();
    m_FullDialogHeaderController->UpdateContents();
}

// Besides showing the entries, puts the menu's title back, turns the header's button from back to
// close, and frees the entries for the next tap.
void OtherTopWindow::ShowEntries() {
    SetOtherTopObjectsVisible(true);
    m_FullDialogHeaderController->Setup(Title::OTHER, {this, &OtherTopWindow::OnCloseButton}, false);
    m_IsSelected = false;
}

void OtherTopWindow::SetOtherTopObjectsVisible(bool state) {
    for (const auto& entry : m_EntryObjects) {
        entry->SetActive(state);
    }
}

void OtherTopWindow::ItemClickAction(OtherSelect otherSelect) {
    // The tap guard is asked first, so a tap that m_IsSelected turns away still starts it. The
    // guard covers quick double taps, m_IsSelected the whole time until the page is left.
    if (!PassTapGuard() || m_IsSelected) return;
    m_IsSelected = true;
    switch (otherSelect) {
    case OtherSelect::TransportData: OpenTransport(); break;
    case OtherSelect::Option: OpenOption(); break;
    case OtherSelect::Help: OpenHelp(); break;
    case OtherSelect::Support: OpenMailer(); break;
    case OtherSelect::DiamondDetail: OpenDiamondDetail(); break;
    case OtherSelect::Etc: OpenEtc(); break;
    // No page belongs to this entry, so the lock is lifted at once.
    case OtherSelect::PictorialBook: m_IsSelected = false; break;
    }
}

void OtherTopWindow::OpenTransport() {
    OpenPage(MenuDialogId::TransportTop, Title::TRANSPORTDATA,
             OptionWindow::OpenParameter{m_FullDialogHeaderController});
}

void OtherTopWindow::OpenOption() {
    OpenPage(MenuDialogId::Option, Title::OPTION, OptionWindow::OpenParameter{m_FullDialogHeaderController});
}

void OtherTopWindow::OpenEtc() {
    OpenPage(MenuDialogId::OtherEtc, Title::ETC);
}

void OtherTopWindow::OpenDiamondDetail() {
    StartRoutine(OpenDiamondDetailFlow());
}

// Checks for the prefab before it touches the frame: without one the entries and the header stay
// as they are and only the lock is lifted. Otherwise m_IsSelected stays set until ShowEntries, a
// pause or a resume clears it.
void OtherTopWindow::OpenPage(MenuDialogId id, Title title, DialogValue request, bool isBackgroundShow) {
    const auto& stack = MenuDialogManager::Instance();
    if (!stack->FindDialogPrefab(id)) {
        m_IsSelected = false;
        return;
    }
    stack->OpenDialog(id, {}, With(std::move(request)), isBackgroundShow);
    SetOtherTopObjectsVisible(false);
    m_FullDialogHeaderController->Setup(title, {this, &OtherTopWindow::OnBackButton}, false);
}

void OtherTopWindow::OpenHelp() {
    const WebViewDisplayWindow::OpenParameter page{.TitleName = "ヘルプ",
                                                   .URL = NetWorkURL::GetURLNotice() + "help.html"};
    // Help borrows the title of the documents page, and is the one page here that asks for the
    // background to show.
    OpenPage(MenuDialogId::WebView, Title::ETC, page, true);
    if (const auto& missions = MissionManager::Instance()) missions->SetCount_Custom(HelpMission, 1);
}

OtherTopWindow::SupportMail OtherTopWindow::ComposeSupportMail() {
    const DeviceInfo device = Service<DeviceInfo>();
    const std::string subject =
        GlobalText(AppTitle) + " " + GlobalText(AppSubTitle) + "\u3000" + GlobalText(SupportMailTitle);
    // The master text is a template, filled in this order: device model, the user's display ID,
    // app version, operating system. A change of the order here needs the same change in the text.
    const std::string userInfo = Format(GlobalText(SupportUserInfo), device.model, MyProfile().m_UserDisplayID,
                                        device.applicationVersion, device.operatingSystem);
    const std::string body = GlobalText(SupportMailBody) + "\n\n" + userInfo + "\n\n" + GlobalText(SupportMailFooter);
    return {.address = GlobalText(SupportMailAdress), .subject = subject, .body = body};
}

std::string OtherTopWindow::SupportMailLink(const SupportMail& mail) {
    // The body is escaped as data too: a "&" or "#" in it would otherwise cut it or start another field.
    return "mailto:" + mail.address + "?subject=" + EscapeUrl(mail.subject) + "&body=" + EscapeUrl(mail.body);
}

void OtherTopWindow::OpenMailer() {
    const SupportMail mail = ComposeSupportMail();
    // Hands over the link and also the plain address, subject and body, which are not escaped.
    OpenURLWrapper::OpenURL(SupportMailLink(mail), OpenURLWrapper::LetterText(mail.address, mail.subject, mail.body));
    // The mail opens no page in the frame, so no return to the entries would lift the lock.
    m_IsSelected = false;
}

Routine OtherTopWindow::OpenDiamondDetailFlow() {
    const auto answer = co_await Call<NetworkRequestDiamondBreakdown>();
    // A failed call leaves the entries on show, so they only have to be unlocked. The answer's two
    // gem counts are read only past this test.
    if (!answer) {
        m_IsSelected = false;
        co_return;
    }
    const DiamondDetailWindow::OpenParameter breakdown{m_FullDialogHeaderController, *answer.payment_gem,
                                                       *answer.free_gem};
    OpenPage(MenuDialogId::DiamondDetail, Title::DIAMONDDETAIL, breakdown);
}

void OtherTopWindow::OnBackButton() {
    if (!PassTapGuard()) return;
    // The entries and the close button are back before the page's dialog is closed.
    ShowEntries();
    MenuDialogManager::Instance()->CloseDialog();
}

void OtherTopWindow::OnCloseButton() {
    // Refused until OnOpenAnimEnd has set m_IsOpen, so the menu can't be closed during its opening
    // animation. The device's back button takes this way too.
    if (!m_IsOpen || !PassTapGuard()) return;
    if (const auto& hud = GameMenuController::Instance()) hud->FullScreenImageSetFade(false, BackdropFadeSeconds);
    if (const auto& board = GameSceneController::Instance()) board->SetNowTouch();
    CloseSelf();
}
