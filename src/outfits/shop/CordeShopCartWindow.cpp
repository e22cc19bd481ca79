/*
 * Lets the player tick rows of the cart, checks that the money suffices, and buys the ticked ones.
 * The rows and their ticks live in two lists joined by part id; UpdateDisplay derives the counter,
 * button and totals from them after a change. A purchase runs as a chain of awaited routines:
 * check window, server call, result window, then the offer to go to the wardrobe. m_IsParchasing
 * is held along that chain and blocks ticking, closing and a second purchase.
 */
#include "outfits/shop/CordeShopCartWindow.h"

#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Strings.h"
#include "foundation/DebugCommon.h"
#include "foundation/sound/SoundManager.h"
#include "outfits/CordeShopFullWindow.h"
#include "outfits/CordeUtility.h"
#include "outfits/CordeWindowFullDialog.h"
#include "outfits/lists/CordeItemScroll.h"
#include "outfits/shop/CordeShopCalls.h"
#include "outfits/shop/CordeShopPurchaseCheckWindow.h"
#include "outfits/shop/CordeShopPurchaseResultWindow.h"
#include "shops/money/GameMoneyShopAllWindow.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/hud/HeaderController.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuManager.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(CordeShopCartWindow, MenuDialogBase) {
    FIELD(m_Scroll);
    FIELD(m_PurchaseButton);
    FIELD(m_SelectItemCounter);
    FIELD(m_TotalPrice);
    HANDLER(OnPurchaseButton);
    HANDLER(OnCloseButton);
}

using DialogParameter::With;
using namespace MasterTextHomeDefine;

void CordeShopCartWindow::Initialize() {
    m_SelectItemCounter.UpdateDisplay(0);
    m_TotalPrice.UpdateDisplay(0, 0);
    m_IsParchasing = false;
}

void CordeShopCartWindow::SetCustomParam(const DialogValue& arg) {
    // No is the answer unless a purchase succeeds, which sets Yes in ItemsBuy; Close hands the
    // value to the opener.
    m_CloseParam = {DialogParameter::ResultType::No};
    if (const auto* request = arg.As<OpenParameter>()) m_CustomParam = *request;
}

void CordeShopCartWindow::OnOpenAnimEnd() {
    // The rows are appended below, so a second run would list them twice.
    if (std::exchange(m_IsOpen, true)) return;
    for (const CordeItemData& row : m_CustomParam.ItemDataList) {
        // The copies replace the shop cart's tap action, which removes a row, with one that
        // toggles its tick.
        m_ItemDataList.emplace_back(row, CordeItemData::Action{this, &CordeShopCartWindow::ItemClickAction},
                                    CordeItemData::Action{});
        m_ItemSelectDataList.push_back({row.Id, true});
    }
    // The cells ask IsSelect for their tick when they are bound, so a changed tick shows after
    // UpdateItems and needs no reload.
    m_Scroll->LoadData(m_ItemDataList, {this, [this](int id) { return IsSelect(id); }}, {});
    UpdateDisplay();
}

DialogValue CordeShopCartWindow::Close() {
    MenuDialogBase::Close();
    return m_CloseParam;
}

void CordeShopCartWindow::OnCloseButton() {
    if (!m_IsParchasing) CloseSelf();
}

void CordeShopCartWindow::ItemClickAction(const CordeItemData& row) {
    if (m_IsParchasing) return;
    const auto entry = std::ranges::find(m_ItemSelectDataList, row.Id, &ItemSelectData::Id);
    if (entry != m_ItemSelectDataList.end()) entry->IsSelect = !entry->IsSelect;
    UpdateDisplay();
}

bool CordeShopCartWindow::IsSelect(int partId) const {
    const auto entry = std::ranges::find(m_ItemSelectDataList, partId, &ItemSelectData::Id);
    return entry != m_ItemSelectDataList.end() && entry->IsSelect;
}

// The pointers lead into m_ItemDataList and hold as long as that list does not change. It is
// filled once, in OnOpenAnimEnd, which lets OpenPurchaseCheckWindow keep them across a wait.
std::vector<const CordeItemData*> CordeShopCartWindow::TickedRows() const {
    std::vector<const CordeItemData*> ticked;
    for (const CordeItemData& row : m_ItemDataList) {
        if (IsSelect(row.Id)) ticked.push_back(&row);
    }
    return ticked;
}

// Adds up the ticked rows priced in coins and passes over the rest: ticked rows of 300 coins, 50
// diamonds and 200 coins give 500 here and 50 in GetTotalNeedGem.
int CordeShopCartWindow::GetTotalNeedCoin() const {
    int total = 0;
    for (const CordeItemData* row : TickedRows()) {
        if (row->PriceType == MenuDefs::PaymentType::Gold) total += row->Price;
    }
    return total;
}

int CordeShopCartWindow::GetTotalNeedGem() const {
    int total = 0;
    for (const CordeItemData* row : TickedRows()) {
        if (row->PriceType == MenuDefs::PaymentType::Diamond) total += row->Price;
    }
    return total;
}

void CordeShopCartWindow::UpdateDisplay() {
    const int ticked = static_cast<int>(TickedRows().size());
    m_SelectItemCounter.UpdateDisplay(ticked);
    m_PurchaseButton->SetEnabled(ticked > 0);
    m_Scroll->UpdateItems();
    m_TotalPrice.UpdateDisplay(GetTotalNeedCoin(), GetTotalNeedGem());
}

void CordeShopCartWindow::SelectItemCounter::UpdateDisplay(int count) const {
    Root->SetActive(count > 0);
    ItemNumText->SetText(std::to_string(count));
}

void CordeShopCartWindow::TotalPrice::UpdateDisplay(int coins, int gems) const {
    CoinPriceText->SetText(std::to_string(coins));
    GemPriceText->SetText(std::to_string(gems));
}

// Reads back the number that UpdateDisplay wrote, so the text must stay a plain integer. With a
// thousands separator or a unit added, the shortage check would no longer get the full price.
int CordeShopCartWindow::TotalPrice::GetNeedCoinNum() const {
    return ParseInt(CoinPriceText->GetText()).value_or(0);
}

int CordeShopCartWindow::TotalPrice::GetNeedGemNum() const {
    return ParseInt(GemPriceText->GetText()).value_or(0);
}

Routine CordeShopCartWindow::OnPurchaseButton() {
    if (m_IsParchasing || TickedRows().empty()) co_return;
    const int coins = m_TotalPrice.GetNeedCoinNum();
    const int gems = m_TotalPrice.GetNeedGemNum();
    // Diamonds first: the coin shortage shows only when the diamonds suffice.
    if (MyProfile().m_Gem < gems || MyProfile().m_Coin < coins) {
        // When both currencies are short, the player is sent for diamonds, and meets the coin
        // shortage at the next attempt.
        co_await OpenShortageWindow(MyProfile().m_Gem < gems);
        co_return;
    }
    co_await OpenPurchaseCheckWindow();
}

/// Asks before buying; the purchase counts as under way from here until it has ended, one way or the other.
Routine CordeShopCartWindow::OpenPurchaseCheckWindow() {
    if (m_IsParchasing) co_return;
    // The guard lives until this routine returns, and ItemsBuy is awaited inside it, so the result
    // and wardrobe questions are covered too. A refusal or a failed call also releases it, and the
    // player can try again.
    const Guard purchasing = Hold(m_IsParchasing);
    // Ticks cannot change by a tap while the flag is held, so the count and totals shown in the
    // check window match what ItemsBuy takes up.
    const std::vector<const CordeItemData*> ticked = TickedRows();
    const CordeShopPurchaseCheckWindow::OpenParameter check{static_cast<int>(ticked.size()), GetTotalNeedCoin(),
                                                            GetTotalNeedGem()};
    if (!(co_await ShowDialog(MenuDialogId::CordePurchaseCheck, With(check))).IsYes()) co_return;
    std::vector<int> shopIds;
    // The server is sent shop entry ids, whereas the player's items are recorded by part id; the
    // two must not be swapped.
    for (const CordeItemData* row : ticked)
        shopIds.push_back(row->ShopId);
    co_await ItemsBuy(shopIds);
}

Routine CordeShopCartWindow::ItemsBuy(std::vector<int> shopIds) {
    // The totals and part ids are taken before the call, so that what is booked afterwards matches
    // what was sent.
    const int coins = GetTotalNeedCoin();
    const int gems = GetTotalNeedGem();
    std::vector<int> partIds;
    for (const CordeItemData* row : TickedRows())
        partIds.push_back(row->Id);
    if (!co_await Call<NetworkRequestCordeShopBuy>(shopIds)) {
        DebugCommon::Log("CordeBuyFail");
        // Nothing has been booked yet, and m_CloseParam still says No, so the window stays open
        // with its ticks as they were.
        co_return;
    }
    // The server has charged and granted, so the profile follows at once, whatever becomes of this window.
    MyProfile().AddCoin(-coins);
    MyProfile().AddGem(-gems);
    for (const int part : partIds)
        MyItems().AddAvatarPartsData(part, true);
    // Set before the result window opens, so that closing by whatever route from here on reports
    // the purchase.
    m_CloseParam.Result = DialogParameter::ResultType::Yes;
    if (const auto sound = SoundControl::SoundManager::Instance()) sound->SePlay("SE_purchase");
    // The header and the game HUD show the balance separately, and either may be absent, so both
    // are looked up and refreshed on their own.
    if (const auto screens = MenuManager::Instance()) {
        if (const auto header = screens->GetHeader<HeaderController>()) {
            if (const auto bar = header->GetFullDialogHeaderReference()) bar->UpdateContents();
        }
    }
    if (const auto hud = GameMenuController::Instance()) hud->UpdateDataDisplay();
    co_await OpenPurchaseResultWindow(partIds);
}

Routine CordeShopCartWindow::OpenPurchaseResultWindow(std::vector<int> partIds) {
    co_await ShowDialog(MenuDialogId::CordePurchaseResult, With(CordeShopPurchaseResultWindow::OpenParameter{}));
    co_await OpenMoveToKisekaeCheckWindow(std::move(partIds));
}

/// Offers to put the new parts on in the wardrobe.
Routine CordeShopCartWindow::OpenMoveToKisekaeCheckWindow(std::vector<int> partIds) {
    if (!co_await AskYesNo("", HomeText(CORDE_SHOP_MOVE_TO_CORDE))) {
        // Calls CloseSelf by way of DelayClose because OnCloseButton would refuse: the purchase
        // flag is still held at this point.
        co_await DelayClose();
        co_return;
    }
    const auto dialogs = MenuDialogManager::Instance();
    const CordeWindowFullDialog::OpenParameter wardrobe{m_CustomParam.BannerList, std::move(partIds)};
    // This window is among those being closed, so the callback is bound to the dialog manager and
    // carries its own copy of the parameters instead of using members.
    dialogs->CloseAllDialog(
        {dialogs, [dialogs, wardrobe] { dialogs->OpenDialog(MenuDialogId::CordeFull, {}, With(wardrobe), false); }});
}

Routine CordeShopCartWindow::DelayClose() {
    // Lets a frame pass between the end of the question dialog and the closing of this window.
    co_await NextFrame();
    CloseSelf();
}

/// Leads to the diamond or coin shop. When currency was bought there, the outfit shop opens again, with an empty
/// cart.
Routine CordeShopCartWindow::OpenShortageWindow(bool isGem) {
    const int message = isGem ? GSHOP_SHORTAGE_DIAMOND_MESSAGE : GSHOP_SHORTAGE_COIN_MESSAGE;
    // Declining leaves the cart window open with its ticks unchanged.
    if (!co_await ShowMessage("", HomeText(message), HomeText(CORDE_BUTTON_GO_SHOP))) co_return;
    const auto hud = GameMenuController::Instance();
    if (!hud) co_return;
    // The callback runs once the money shop has closed, when this window may be gone. It therefore
    // holds a copy of the banners and is bound to the HUD.
    const std::vector<BannerInfo> banners = m_CustomParam.BannerList;
    const auto reopenShop = [banners](const DialogValue& result) { OpenCordeShop(banners, result); };
    hud->OpenGameMoneyShopWindow(isGem ? ShopTopWindow::ShopSelect::Diamond : ShopTopWindow::ShopSelect::Coin,
                                 {hud, reopenShop});
}

/// The shop top hands back what was bought; only a purchase brings the outfit shop back.
void CordeShopCartWindow::OpenCordeShop(const std::vector<BannerInfo>& banners, const DialogValue& result) {
    const auto* bought = result.As<GameMoneyShopAllWindow::CloseParameter>();
    // Without a result of this type, or with neither currency bought, the player stays where the
    // money shop left them. Either flag alone is enough to reopen the outfit shop.
    if (!bought || (!bought->PurchasedGem && !bought->PurchasedCoin)) return;
    const CordeShopFullWindow::OpenParameter shop{banners};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::CordeShopFull, {}, With(shop), false);
}
