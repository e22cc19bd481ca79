/*
 * Runs the entrance to the shops in two modes. Normally it shows its entries, opens the chosen
 * shop, and restores the page when it returns to the foreground. A forced opening goes to its shop
 * when the opening animation ends, and the return to the foreground closes the window. The mode
 * has to be stored before Open reads it. The currency shop shares this window's header, so the
 * header is set up anew as pages change, and the shop's answer is kept until Close hands it on.
 */
#include "shops/ShopTopWindow.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "engine/scene/Describe.h"
#include "net/banner/NetworkRequestBannerGet.h"
#include "outfits/CordeShopFullWindow.h"
#include "ui/hud/FirstInfo.h"
#include "ui/hud/FullDialogHeaderController.h"

DESCRIBE(ShopTopWindow, MenuDialogBase) {
    FIELD(m_FullDialogHeaderController);
    FIELD(m_OsusumeShopObj);
    FIELD(m_BenriitemShopObj);
    FIELD(m_KisekaeShopObj);
    FIELD(m_DiamondShopObj);
    FIELD(m_CoinShopObj);
    HANDLER(OnOsusumeButton);
    HANDLER(OnBenriitemButton);
    HANDLER(OnKisekaeButton);
    HANDLER(OnDiamondButton);
    HANDLER(OnCoinButton);
    HANDLER(OnCloseButton);
}

using Header = FullDialogHeaderController::SelectType;
using MenuDefs::ShopType;

namespace {

constexpr float BackdropFadeSeconds = 0.5f;

// Ties an entry of this window to a tab of the currency shop and to the header shown with it.
struct MoneyShopEntry {
    ShopTopWindow::ShopSelect entry;
    ShopType tab;
    Header header;
};

// Kisekae and Top have no row, so MoneyShopOf gives null for them; that is how the code tells the
// currency shop's entries from the others.
constexpr std::array MoneyShopEntries = {
    MoneyShopEntry{ShopTopWindow::ShopSelect::Osusume, ShopType::Recommend, Header::OSUSUME},
    MoneyShopEntry{ShopTopWindow::ShopSelect::Benriitem, ShopType::Benriitem, Header::BENRI},
    MoneyShopEntry{ShopTopWindow::ShopSelect::Diamond, ShopType::Gem, Header::DIAMOND},
    MoneyShopEntry{ShopTopWindow::ShopSelect::Coin, ShopType::Coin, Header::COIN},
};

const MoneyShopEntry* MoneyShopOf(ShopTopWindow::ShopSelect shop) {
    const auto* found = std::ranges::find(MoneyShopEntries, shop, &MoneyShopEntry::entry);
    return found == MoneyShopEntries.end() ? nullptr : found;
}

} // namespace

void ShopTopWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    m_ForceMove = request->ForceMove;
    m_ForceMoveShop = request->SelectShop;
}

void ShopTopWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    // Emptied at the opening, so that a visit without purchases does not answer with those of an
    // earlier one.
    m_CloseParam = {};
    MenuDialogManager::Instance()->CloseDialog(MenuDialogId::LayoutMenu);
    m_IsSelected = false;
    if (!m_ForceMove) {
        m_FullDialogHeaderController->Setup(Header::TOP, {this, &ShopTopWindow::OnCloseButton}, false);
    } else if (const auto* shop = MoneyShopOf(m_ForceMoveShop)) {
        m_FullDialogHeaderController->Setup(shop->header, {this, &ShopTopWindow::OnCloseButton}, false);
    }
    m_FullDialogHeaderController->SetVisibleParts(true, true, true);
}

DialogValue ShopTopWindow::Close() {
    MenuDialogBase::Close();
    // Takes the place of the base's own answer.
    return m_CloseParam;
}

void ShopTopWindow::OnOpenAnimEnd() {
    // Later ends of the animation are ignored; otherwise a forced window would try to enter its
    // shop again.
    if (std::exchange(m_IsOpened, true)) return;
    if (m_ForceMove) {
        ForceMoveToShop(m_ForceMoveShop);
        return;
    }
    SetShopTopObjectsVisible(true);
    PlayFirstInfo(MenuDefs::FirstInfoType::GlobalShop);
}

/// Not behind the touch guard: the tap that opened this window may still hold it, and the shop must open.
void ShopTopWindow::ForceMoveToShop(ShopSelect shop) {
    if (MoneyShopOf(shop)) ItemClickAction(shop);
}

void ShopTopWindow::OnEntryButton(ShopSelect shop) {
    if (!GameSceneController::AcceptTouch()) return;
    ItemClickAction(shop);
}

void ShopTopWindow::ItemClickAction(ShopSelect shop) {
    // One choice at a time: a second tap is dropped while a shop opens. ShowTopPage frees the
    // choice again, and so does a failed banner request.
    if (m_IsSelected) return;
    m_IsSelected = true;
    switch (shop) {
    case ShopSelect::Osusume: return OpenRecommendShop();
    case ShopSelect::Benriitem: return OpenBenriShop();
    case ShopSelect::Diamond: return OpenGemShop();
    case ShopSelect::Coin: return OpenCoinShop();
    // This shop needs its banners before it can open, so it runs as a routine, while the currency
    // shop opens at once.
    case ShopSelect::Kisekae: StartRoutine(OpenCordeShopFlow()); return;
    case ShopSelect::Top: return;
    }
}

void ShopTopWindow::OpenMoneyShop(ShopSelect shop) {
    const MoneyShopEntry* entry = MoneyShopOf(shop);
    if (!entry) return;
    const GameMoneyShopAllWindow::OpenParameter request{entry->tab, m_FullDialogHeaderController};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::GameMoneyShopAll, {this, &ShopTopWindow::SetShopCloseParam},
                                              DialogParameter::With(request), false);
    SetShopTopObjectsVisible(false);
    // The header's button depends on the mode: after a forced move it leaves the shops, otherwise
    // it goes back to the entries.
    const auto close = m_ForceMove ? &ShopTopWindow::OnCloseButton : &ShopTopWindow::OnBackButton;
    m_FullDialogHeaderController->Setup(entry->header, {this, close}, false);
}

void ShopTopWindow::SetShopCloseParam(const DialogValue& result) {
    // An answer of another type leaves the stored purchases as they are.
    if (const auto* purchases = result.As<GameMoneyShopAllWindow::CloseParameter>()) m_CloseParam = *purchases;
}

void ShopTopWindow::SetShopTopObjectsVisible(bool isVisible) {
    for (const auto& entry :
         {m_OsusumeShopObj, m_BenriitemShopObj, m_KisekaeShopObj, m_DiamondShopObj, m_CoinShopObj}) {
        entry->SetActive(isVisible);
    }
}

void ShopTopWindow::OnCloseButton() {
    // On the normal page a chosen entry blocks closing, because its shop is on the way. A forced
    // move has set m_IsSelected itself, so without the mode check the button would do nothing
    // there.
    if (!m_ForceMove && m_IsSelected) return;
    if (!GameSceneController::AcceptTouch()) return;
    // Set before the window goes, so that an entry tapped during the closing opens no shop.
    m_IsSelected = true;
    if (m_ForceMove) {
        // The currency shop lies above; when it has gone, the return to the foreground closes this.
        if (const auto hud = GameMenuController::Instance()) hud->FullScreenImageSetFade(false, BackdropFadeSeconds);
        MenuDialogManager::Instance()->CloseDialog();
        if (const auto board = GameSceneController::Instance()) board->ChangetoDefaultBGM();
        return;
    }
    LeaveShops();
}

void ShopTopWindow::OnBackButton() {
    if (!GameSceneController::AcceptTouch()) return;
    // The entries come back before the shop is closed, so they are in place when it uncovers them.
    // OnForeground may repeat this, which gives the same page.
    ShowTopPage();
    MenuDialogManager::Instance()->CloseDialog();
}

void ShopTopWindow::OnForeground() {
    // A forced window has no page of its own to show, so once its shop has gone it leaves too,
    // without the touch check of the close button.
    if (m_ForceMove) {
        LeaveShops();
        return;
    }
    ShowTopPage();
    m_FullDialogHeaderController->UpdateContents();
}

void ShopTopWindow::ShowTopPage() {
    m_IsSelected = false;
    SetShopTopObjectsVisible(true);
    m_FullDialogHeaderController->Setup(Header::TOP, {this, &ShopTopWindow::OnCloseButton}, false);
}

void ShopTopWindow::LeaveShops() {
    // The menu and the board may each be absent. The fade and the music are then skipped, and the
    // window still closes.
    if (const auto hud = GameMenuController::Instance()) hud->FullScreenImageSetFade(false, BackdropFadeSeconds);
    CloseSelf();
    if (const auto board = GameSceneController::Instance()) board->ChangetoDefaultBGM();
}

Routine ShopTopWindow::OpenCordeShopFlow() {
    CordeShopFullWindow::OpenParameter request;
    // The requests run one after the other, so the CordeNormal banners stand before the CordeEvent
    // ones in the list.
    for (const auto place : {NWBannerGet::BANNER_ID::CordeNormal, NWBannerGet::BANNER_ID::CordeEvent}) {
        const auto answer = co_await Call<NetworkRequestBannerGet>(place);
        // One failed request ends the attempt: banners already received are dropped, and the shop
        // does not open with half a list.
        if (!answer) {
            // The page takes taps again, as after a return to the foreground.
            m_IsSelected = false;
            co_return;
        }
        request.Banners.insert(request.Banners.end(), answer.Banner.begin(), answer.Banner.end());
    }
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::CordeShopFull, {}, DialogParameter::With(request), false);
    // This shop takes the window's place, unlike the currency shop, which returns to it.
    CloseSelf();
}
