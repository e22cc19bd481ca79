/*
 * Runs the recycling shop: it reads the lineup from the server, shows it as a list, and lets the
 * player trade a row, look at its crystal or draw a new lineup. Lineup answers pass through
 * LineupGetCallback, which updates the shuffle terms, the menu and the list together. The flows
 * are coroutines that share m_IsPlaying: a touch starts one only while the flag is clear, and the
 * flow holds it until its last dialog has closed. A stale-lineup answer to a trade or a shuffle
 * leads back to GetLineup, so the player sees the current offers.
 */
#include "shops/recycle/RecyclingShopWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "foundation/sound/SoundUtil.h"
#include "shops/CrystalDetailWindow.h"
#include "shops/ShopInstantDialog.h"
#include "shops/recycle/RecyclingShopBuyWindow.h"
#include "shops/recycle/RecyclingShopItem.h"
#include "shops/recycle/RecyclingShopShuffleButton.h"
#include "shops/recycle/RecyclingShopShuffleCheckWindow.h"
#include "ui/hud/FirstInfo.h"
#include "ui/screens/Dialogs.h"

using namespace MasterTextHomeDefine;
using MenuDefs::PaymentType;

DESCRIBE(RecyclingShopWindow, MenuDialogBase) {
    FIELD(m_Scroll);
    FIELD(m_Menu);
    HANDLER(OnCloseButton);
    HANDLER(OnShuffleButton);
}

namespace {

constexpr int CoinId = 100001;
constexpr int DiamondId = 100003;
/// How many times more the lineup is read while its terms of a new lineup cannot be read.
constexpr int ReadsForShuffleTerms = 2;

} // namespace

void RecyclingShopWindow::Menu::Setup(int restCount, PaymentType paymentType, int price, bool nowLoading) const {
    // While loading, the count is not known yet, so a restCount of 0 must not bring up the end
    // message; SetCustomParam relies on this when it passes 0.
    MessageText->SetText(
        HomeText(!nowLoading && restCount <= 0 ? RECYCLE__TOP__MESSAGE_END : RECYCLE__TOP__MESSAGE_NORMAL));
    ShuffleButton->GetObject().SetActive(!nowLoading);
    ShuffleText->SetActive(!nowLoading);
    RestCountText->GetObject().SetActive(!nowLoading);
    if (nowLoading) return;
    ShuffleButton->Setup({paymentType == PaymentType::Diamond ? DiamondId : CoinId, price, restCount});
    RestCountText->SetText(Format(HomeText(RECYCLE__TOP__SHUFFLE_REST_NUM), restCount));
}

void RecyclingShopWindow::SetCustomParam(const DialogValue&) {
    m_Menu.Setup(0, PaymentType::Diamond, 0, true);
}

void RecyclingShopWindow::OnOpenAnimEnd() {
    // The first lineup is requested once per window, even if the open animation reports its end
    // again.
    if (std::exchange(m_IsOpened, true)) return;
    StartRoutine(GetLineup());
    PlayFirstInfo(MenuDefs::FirstInfoType::RecycleShop);
}

void RecyclingShopWindow::OnCloseButton() {
    // The flag is set and not cleared again, so a second tap cannot close twice and no new flow
    // can start while the window goes away.
    if (std::exchange(m_IsPlaying, true)) return;
    CloseSelf();
}

Routine RecyclingShopWindow::GetLineup() {
    const auto answer = co_await RecyclingShopAPI::CallShopLineupGet(0);
    if (answer) co_await TakeLineup(answer);
}

Routine RecyclingShopWindow::TakeLineup(NetworkRequestRecycleLineupGet::Result result) {
    LineupGetCallback(result);
    if (!m_HasShuffleTerms) co_await ReadShuffleTermsAgain();
}

Routine RecyclingShopWindow::ReadShuffleTermsAgain() {
    // Keeps touches out while the answers below may still replace the list and the terms.
    const Guard busy = Hold(m_IsPlaying);
    // With two further reads allowed, one lineup is requested at most three times in a row,
    // counting the answer that lacked the terms. The loop ends early once an answer has them.
    for (int read = 0; read < ReadsForShuffleTerms && !m_HasShuffleTerms; ++read) {
        const auto answer = co_await RecyclingShopAPI::CallShopLineupGet(0);
        if (!answer) co_return;
        // Goes straight to the callback and not through TakeLineup, which would begin another
        // round of reads for an answer without terms.
        LineupGetCallback(answer);
    }
}

void RecyclingShopWindow::LineupGetCallback(const NetworkRequestRecycleLineupGet::Result& result) {
    // Tests that the three values are present, not what they are: a cost of 0 is a valid term and
    // means a free shuffle. If one is missing, the earlier values stay stored, but this flag keeps
    // OnShuffleButton from using them.
    m_HasShuffleTerms = result.ShuffleRestCount && result.ShuffleCostType && result.ShuffleCost;
    if (m_HasShuffleTerms) {
        m_ShufflePriceType = *result.ShuffleCostType;
        m_ShufflePrice = *result.ShuffleCost;
        m_ShuffleRestCount = *result.ShuffleRestCount;
    }
    // Without its terms a new lineup is not offered: the shuffle's controls stay hidden, as while the shop loads.
    m_Menu.Setup(m_ShuffleRestCount, m_ShufflePriceType, m_ShufflePrice, !m_HasShuffleTerms);
    // Without a lineup in the answer the list stays as it was.
    if (result.Lineup) {
        m_LineupDataList.clear();
        for (const NWRecycleLineupGet::ItemInfo& entry : *result.Lineup) {
            m_LineupDataList.emplace_back(entry);
        }
    }
    LoadList();
}

void RecyclingShopWindow::LoadList() {
    // The list is passed as a copy, so the scroll's sorting and the callbacks it adds do not reach
    // m_LineupDataList.
    m_Scroll->LoadData(m_LineupDataList, {this, &RecyclingShopWindow::ItemClickAtion},
                       {this, &RecyclingShopWindow::ItemLongPressAction});
}

void RecyclingShopWindow::OnShuffleButton() {
    if (!m_IsPlaying && m_HasShuffleTerms) StartRoutine(GetLineupAndShuffle());
}

Routine RecyclingShopWindow::GetLineupAndShuffle() {
    const Guard busy = Hold(m_IsPlaying);
    if (!co_await OpenShuffleCheck()) co_return;
    co_await NextFrame();
    // GetLineup passes 0 to read the present lineup; the 1 here asks for a new one and names the
    // currency and price that the player has just agreed to.
    const auto answer = co_await RecyclingShopAPI::CallShopLineupGet(1, m_ShufflePriceType, m_ShufflePrice);
    // Tested before the success check so that a changed lineup is read again instead of ending the
    // flow with outdated offers on screen.
    if (static_cast<int>(answer.result_code) == StaleLineup) co_return co_await GetLineup();
    if (answer) co_await TakeLineup(answer);
}

RoutineOf<bool> RecyclingShopWindow::OpenShuffleCheck() {
    // A price below 1 is free, so neither the holdings nor the payment dialog matter and a plain
    // question is enough.
    if (m_ShufflePrice < 1) {
        co_return co_await AskYesNo(HomeText(RECYCLE__SHUFFLE_FREE__TITLE), HomeText(RECYCLE__SHUFFLE_FREE__MESSAGE));
    }
    if (HaveShortageResources(m_ShufflePriceType, m_ShufflePrice)) {
        bool isOpen = true;
        // The callback refers to a local of this coroutine, which stays alive because the wait
        // below does not end before the callback has run.
        const Callback<void()> closed{this, [&isOpen] { isOpen = false; }};
        if (m_ShufflePriceType == PaymentType::Diamond) {
            ShopInstantDialog::OpenShortageGemDialog(closed);
        } else {
            ShopInstantDialog::OpenShortageCoinDialog(closed);
        }
        co_await Until([&isOpen] { return !isOpen; });
        co_return false;
    }
    const RecyclingShopShuffleCheckWindow::OpenParameter check{m_ShufflePriceType, m_ShufflePrice};
    co_return (co_await ShowDialog(MenuDialogId::RecyclingShopShuffleCheck, DialogParameter::With(check))).IsYes();
}

bool RecyclingShopWindow::HaveShortageResources(PaymentType type, int price) const {
    // Owning exactly the price is enough: with 100 gems a price of 100 is no shortage, while 101
    // is. A type other than diamonds or gold counts as a shortage, so it cannot reach the payment
    // dialog.
    if (type == PaymentType::Diamond) return MyProfile().m_Gem < price;
    if (type == PaymentType::Gold) return MyProfile().m_Coin < price;
    return true;
}

void RecyclingShopWindow::ItemClickAtion(const RecycleShopItemData& data) {
    if (m_IsPlaying) return;
    if (data.IsExcess) return OpenExcessWindow(data.Id);
    // The coroutine takes its own copy of the record, since the reference belongs to a cell that
    // may be refilled while the dialogs are open.
    StartRoutine(OpenItemBuyWindow(data));
}

void RecyclingShopWindow::OpenExcessWindow(int itemId) {
    // Set by hand because this function returns before the notice closes, when a guard would
    // already have released the flag; the callback clears it.
    m_IsPlaying = true;
    ShopInstantDialog::OpenExcessDialog(itemId, {this, [this] { m_IsPlaying = false; }});
}

Routine RecyclingShopWindow::OpenItemBuyWindow(RecycleShopItemData data) {
    // Held across the awaits below, so the window stays busy through the confirmation, the trade
    // call and the result dialog.
    const Guard busy = Hold(m_IsPlaying);
    DialogValue answer = co_await ShowDialog(MenuDialogId::RecyclingShopBuy,
                                             DialogParameter::With(RecyclingShopBuyWindow::OpenParameter{data}));
    co_await ItemPurchaseDecideCallback(std::move(answer), std::move(data));
}

Routine RecyclingShopWindow::ItemPurchaseDecideCallback(DialogValue answer, RecycleShopItemData data) {
    if (!answer.As<RecyclingShopBuyWindow::CloseParameter>()) co_return;

    const auto traded = co_await RecyclingShopAPI::CallTradeAPI(data);
    if (static_cast<int>(traded.result_code) == StaleLineup) co_return co_await GetLineup();
    if (!traded) co_return;

    // The row is looked up by id in the window's own list, because data is a copy and raising its
    // count would not show. LoadList picks the new count up once the result dialog has closed.
    const auto row = std::ranges::find(m_LineupDataList, data.ShopItemId, &RecycleShopItemData::ShopItemId);
    if (row != m_LineupDataList.end()) ++row->BuyCount;
    // Saved only now, so that the stored crystals are both the ones received and the ones given.
    PayOff(data);
    UserDataManager::Instance()->SaveData();
    SoundUtil::PlaySE("SE_purchase");
    co_await OpenItemBuyResultWindow(data);
}

/// The list is loaded again afterwards, so that the cell shows the new trade count and whether it is sold out.
Routine RecyclingShopWindow::OpenItemBuyResultWindow(RecycleShopItemData data) {
    co_await ShowDialog(MenuDialogId::RecyclingShopBuyResult,
                        DialogParameter::With(RecyclingShopBuyResultWindow::OpenParameter{data}));
    LoadList();
}

void RecyclingShopWindow::PayOff(const RecycleShopItemData& data) {
    // A trade without NeedElements costs no crystals, so nothing is removed from the local
    // holdings.
    if (!data.NeedElements) return;
    for (const RecycleShopItemData::NeedElem& need : *data.NeedElements) {
        MyItems().DeleteCrystalData(need.Id, need.Value);
    }
}

void RecyclingShopWindow::ItemLongPressAction(const RecycleShopItemData& data) {
    if (!m_IsPlaying) StartRoutine(OpenCrystalDetailWindow(data.Id));
}

Routine RecyclingShopWindow::OpenCrystalDetailWindow(int id) {
    const Guard busy = Hold(m_IsPlaying);
    co_await ShowDialog(MenuDialogId::CrystalDetail, DialogParameter::With(CrystalDetailWindow::OpenParameter{id}));
}
