/*
 * Sells a chosen number of one item, which may be a decoration, a crystal or an apple. The opening
 * parameter picks the item, and from it come the title, the counter's limit and the unit price.
 * Yes starts the seller routine for that item type, which sends one request and waits for it. The
 * outcome gathers in m_CloseParameter, which Close hands to the opener, so its fields have to be
 * filled before CloseSelf is called. While a request runs, m_IsPlaying makes both buttons and the
 * back key do nothing.
 */
#include "deco/DecoPartsSellWindow.h"

#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextGlobalDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/master/records/MasterCrystalData.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/SaleCalls.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/widgets/NumberCounter.h"

DESCRIBE(DecoPartsSellWindow, MenuDialogBase) {
    FIELD(m_ItemNameText);
    FIELD(m_Counter);
    FIELD(m_SellPriceText);
    FIELD(m_YesButton);
    HANDLER(OnCounterUpdate);
    HANDLER(OnYesButton);
    HANDLER(OnNoButton);
}

using DialogParameter::ResultType;
using GameDefs::RewardItemType;

namespace {

std::string SaleTitle(const std::string& itemName) {
    return Format(HomeText(MasterTextHomeDefine::SALE_ITEM_TITLE), itemName);
}

/// The first `count` stored copies of that decoration and level, in the order of the player's collection.
std::vector<int> StoredCopies(int masterId, int level, int count) {
    std::vector<int> ids;
    for (const auto& copy : MyItems().GetDecopartsDataAllList()) {
        // The size is tested before each copy is added, so a count of 2 stops the walk once two
        // ids are held, and a count of 0 gives an empty list. With fewer matches than asked, the
        // list is simply shorter.
        if (static_cast<int>(ids.size()) == count) break;
        if (!copy->IsPlaced() && copy->MasterId == masterId && copy->Level == level) ids.push_back(copy->UniqueId);
    }
    return ids;
}

} // namespace

void DecoPartsSellWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    m_CustomParam = *param;
    const std::optional<int> most = SetUpItem(*param);
    // An item that cannot be found leaves the counter, the price and the total as they were.
    if (!most) return;
    m_Counter->Initialize(*most, 0);
    // The unit price has to be stored before ShowTotal, which multiplies by it: a price of 50 and
    // a count of 3 show "150".
    m_SellPrice = param->SalePrice;
    ShowTotal(m_Counter->Number());
    // Clears the answer of an earlier opening, so an old ID or price cannot be reported again.
    m_CloseParameter = {};
}

std::optional<int> DecoPartsSellWindow::SetUpItem(const OpenParameter& param) {
    switch (param.ItemType) {
    case RewardItemType::DecoParts: {
        const auto copy = MyItems().GetDecopartsData(param.UniqueId);
        const auto* master = copy ? copy->MasterData() : nullptr;
        if (!master) return std::nullopt;
        m_ItemNameText->SetText(SaleTitle(Master().GetText(TextCategory::DecoName, master->NameId)));
        // Copies standing on the map are not for sale, so the limit counts only unused ones of the
        // same decoration and level.
        return MyItems().GetUnusedDecoPartsNum(copy->MasterId, copy->Level, 0);
    }
    case RewardItemType::Crystal: {
        const auto* master = Master().GetMasterCrystalData(param.ItemId);
        if (!master) return std::nullopt;
        m_ItemNameText->SetText(SaleTitle(Master().GetText(TextCategory::CrystalName, master->NameId)));
        return MyItems().GetCrystalNum(param.ItemId);
    }
    case RewardItemType::Apple:
        m_ItemNameText->SetText(SaleTitle(Master().GetText(TextCategory::Global, MasterTextGlobalDefine::IconApple)));
        return MyProfile().m_Apple;
    default: return std::nullopt;
    }
}

void DecoPartsSellWindow::OnUpdate() {
    // Checked on every update, so Yes greys out as soon as the counter is back at 0. OnYesButton
    // tests the count again for itself.
    m_YesButton->interactable = m_Counter->Number() > 0;
}

void DecoPartsSellWindow::ShowTotal(int count) {
    m_SellPriceText->SetText(std::to_string(m_SellPrice * count));
}

void DecoPartsSellWindow::OnCounterUpdate(Ref<NumberCounter> counter) {
    ShowTotal(counter->Number());
}

DialogValue DecoPartsSellWindow::Close() {
    MenuDialogBase::Close();
    // The base class does the closing, but its own return value is dropped in favour of the sale's
    // answer.
    return m_CloseParameter;
}

void DecoPartsSellWindow::OnAndroidBackButton() {
    OnNoButton();
}

void DecoPartsSellWindow::OnNoButton() {
    // Closing during a request would answer No for a sale that may still go through.
    if (m_IsPlaying) return;
    m_CloseParameter.Result = ResultType::No;
    CloseSelf();
}

void DecoPartsSellWindow::OnYesButton() {
    const int count = m_Counter->Number();
    if (m_IsPlaying || count <= 0) return;
    // Yes is set ahead of the request, and the seller routines turn it back to No when no response
    // arrives.
    m_CloseParameter.Result = ResultType::Yes;
    if (!m_CustomParam) {
        CloseSelf();
        return;
    }
    switch (m_CustomParam->ItemType) {
    case RewardItemType::DecoParts: StartRoutine(DecopartsSeller(count)); break;
    case RewardItemType::Crystal: StartRoutine(CrystalSeller(count)); break;
    case RewardItemType::Apple: StartRoutine(AppleSeller(count)); break;
    default: CloseSelf(); break;
    }
}

Routine DecoPartsSellWindow::DecopartsSeller(int count) {
    if (m_IsPlaying) co_return;
    // Holds the flag for the life of the routine, across the wait, so that a second tap cannot
    // send the same sale twice.
    const Guard sending = Hold(m_IsPlaying);
    const auto copy = MyItems().GetDecopartsData(m_CustomParam->UniqueId);
    // The ids are fixed before the wait: the same list is sent and later deleted, even if the
    // collection changes in between.
    const std::vector<int> ids = copy ? StoredCopies(copy->MasterId, copy->Level, count) : std::vector<int>{};
    const int masterId = copy ? copy->MasterId : 0;
    const auto sale = std::make_shared<NetworkRequestDecoSale>(ids, false);
    // With no ids nothing is sent, so there is no response and the window answers No.
    if (!ids.empty()) co_await Send(sale);
    if (sale->response()) {
        // The coins the response reports replace the total worked out from the counter.
        m_SellPriceText->SetText(std::to_string(sale->response().GainedCoins));
        for (const int id : ids)
            MyItems().DeleteUserDecopartsData(id);
        m_CloseParameter.ID = masterId;
        FinishSale(sale->response().GainedCoins);
    } else {
        m_CloseParameter.Result = ResultType::No;
    }
    CloseSelf();
}

Routine DecoPartsSellWindow::CrystalSeller(int count) {
    if (m_IsPlaying) co_return;
    const Guard sending = Hold(m_IsPlaying);
    const int crystal = m_CustomParam->ItemId;
    const auto sale = std::make_shared<NetworkRequestSaleCrystal>(crystal, count, m_SellPrice);
    co_await Send(sale);
    if (sale->response()) {
        m_CloseParameter.ID = crystal;
        // Unlike decorations, the price comes from the request object, which was given the count
        // and the unit price.
        FinishSale(sale->Paid());
    } else {
        m_CloseParameter.Result = ResultType::No;
    }
    CloseSelf();
}

Routine DecoPartsSellWindow::AppleSeller(int count) {
    if (m_IsPlaying) co_return;
    const Guard sending = Hold(m_IsPlaying);
    const auto sale = std::make_shared<NetworkRequestSaleApple>(count, m_SellPrice);
    co_await Send(sale);
    if (sale->response()) {
        // No ID is set for apples, so it stays at the 0 that SetCustomParam left.
        FinishSale(sale->Paid());
    } else {
        m_CloseParameter.Result = ResultType::No;
    }
    CloseSelf();
}

void DecoPartsSellWindow::FinishSale(int price) {
    m_CloseParameter.Price = price;
    // The menu may not exist at this moment, and then only its refresh is skipped.
    if (const auto& menu = GameMenuController::Instance()) menu->UpdateDataDisplay();
    SoundUtil::PlaySE("SE_purchase");
}
