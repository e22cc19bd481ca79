/*
 * Shows the currency shop as tabs over one scrolling list. A tab tap goes through TabClickAction
 * to a routine that requests the lineup, stores it by kind, updates the sale and limit marks and
 * loads the rows. Each row carries a callback to ItemClickAction, which starts the purchase flow
 * for its kind. m_TouchActionDisable, m_IsPurchasing and m_IsPlaying keep these flows from
 * overlapping, and m_CustomParam.Category holds the kind now chosen.
 */
#include "shops/money/GameMoneyShopAllWindow.h"

#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "net/NetWorkURL.h"
#include "shops/money/GameMoneyCategoryTab.h"
#include "shops/money/GameMoneyShopScroll.h"
#include "social/web/WebViewDisplayWindow.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/hud/MenuTab.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(GameMoneyShopAllWindow, MenuDialogBase) {
    FIELD(m_Scroll);
    OPTIONAL_FIELD(m_AdditionalText);
    OPTIONAL_FIELD(m_LegalObject);
    FIELD(m_TabRoot);
    FIELD(m_TabSaleObjects);
    FIELD(m_TabLimitObjects);
    HANDLER(OnCloseButton);
    HANDLER(OnTermsButton);
    HANDLER(OnFundsButton);
}

using MenuDefs::ShopType;
using Header = FullDialogHeaderController::SelectType;

namespace {

constexpr float BirthMonthPauseSeconds = 0.5f;

// NONE also marks the kinds that have no lineup to refresh: UpdateListAfterPurchase stops on it.
Header HeaderOf(ShopType type) {
    switch (type) {
    case ShopType::Recommend: return Header::OSUSUME;
    case ShopType::Benriitem: return Header::BENRI;
    case ShopType::Gem: return Header::DIAMOND;
    case ShopType::Coin: return Header::COIN;
    default: return Header::NONE;
    }
}

// Keeps the lineup's order and drops what cannot be bought. The caller passes the conversion, as
// each lineup has its own info type.
template <class Info>
std::vector<GameMoneyShopItemData> Listed(const std::vector<Info>& lineup,
                                          GameMoneyShopItemData (*toRow)(const Info&)) {
    std::vector<GameMoneyShopItemData> rows;
    for (const Info& info : lineup) {
        if (info.buy_enable) rows.push_back(toRow(info));
    }
    return rows;
}

std::vector<GameMoneyShopItemData> ListedPacks(ShopType type,
                                               const std::vector<MasterData::MasterGameMoneyShopItemsData>& packs) {
    std::vector<GameMoneyShopItemData> rows;
    for (const auto& pack : packs) {
        if (pack.BuyEnable) rows.push_back(GameMoneyShopItemData::FromPack(type, pack));
    }
    return rows;
}

} // namespace

void GameMoneyShopAllWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    // Open compares the tabs with the Category kept here, so it has to be stored by then for the
    // requested tab to open.
    m_CustomParam = *request;
    m_FullDialogHeader = request->FullDialogHeader;
    UpdateDataDisplay();
}

void GameMoneyShopAllWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    m_CloseParam = {};
    MenuDialogManager::Instance()->CloseDialog(MenuDialogId::LayoutMenu);
    for (const auto& tab : m_TabRoot->GetAllInChildren<GameMoneyCategoryTab>()) {
        m_TabList.push_back(tab);
        tab->Setup({this, &GameMoneyShopAllWindow::TabClickAction});
        // Just the tab of the requested category is opened; the others are only given their
        // callback.
        if (tab->Category() != m_CustomParam.Category) continue;
        TabClickAction(tab);
        tab->ChangeTabColor();
    }
    // While m_IsSetup is set, TabClickAction skips the AcceptTouch check, which lets Open choose a
    // tab without a touch. From here on a tab change needs an accepted touch.
    m_IsSetup = false;
    m_MenuTabList = m_TabRoot->GetAllInChildren<MenuTab>();
}

DialogValue GameMoneyShopAllWindow::Close() {
    MenuDialogBase::Close();
    return m_CloseParam;
}

void GameMoneyShopAllWindow::OnAndroidBackButton() {
    // The back button is ignored while a lineup loads or a purchase runs, so the window does not
    // close under a running routine.
    if (m_TouchActionDisable || m_IsPurchasing) return;
    OnCloseButton();
}

void GameMoneyShopAllWindow::OnCloseButton() {
    if (GameSceneController::AcceptTouch()) CloseSelf();
}

void GameMoneyShopAllWindow::UpdateDataDisplay() {
    if (m_FullDialogHeader) m_FullDialogHeader->UpdateContents();
}

void GameMoneyShopAllWindow::SetTabInteractive(bool isInteractive) {
    for (const auto& tab : m_TabList)
        tab->SetTabInteractive(isInteractive);
    for (const auto& tab : m_MenuTabList)
        tab->SetTabInteractive(isInteractive);
}

// The caller has to keep the returned Guard in a local: the touches come back when it is
// destroyed, which covers each early co_return as well. The lock is a flag and not a count, so the
// first Guard to go unlocks everything.
Guard GameMoneyShopAllWindow::LockTouches() {
    m_TouchActionDisable = true;
    SetTabInteractive(false);
    return Guard([this] {
        m_TouchActionDisable = false;
        SetTabInteractive(true);
    });
}

// Takes the same path as a tap, so it does nothing while touches are locked.
void GameMoneyShopAllWindow::ShowTabOf(ShopType type) {
    const auto tab = std::ranges::find_if(m_TabList, [type](const auto& each) { return each->Category() == type; });
    if (tab == m_TabList.end()) return;
    TabClickAction(*tab);
    (*tab)->ChangeTabColor();
}

void GameMoneyShopAllWindow::TabClickAction(Ref<GameMoneyCategoryTab> tab) {
    if (m_TouchActionDisable) return;
    if (!m_IsSetup && !GameSceneController::AcceptTouch()) return;
    if (!tab) return;
    // Set here and not left to the routine, so that a second tap is refused even before the
    // routine takes its lock. The null check comes first because only the started routine clears
    // the flag again.
    m_TouchActionDisable = true;
    m_ActiveTab = tab;
    m_CustomParam.Category = tab->Category();
    StartRoutine(GetLineupListTabClick());
}

Routine GameMoneyShopAllWindow::GetLineupListTabClick() {
    const Guard lock = LockTouches();
    co_await NextFrame();
    // Copied to a local so that the steps after each wait all work on the same kind.
    const ShopType type = m_CustomParam.Category;
    if (type == ShopType::Gem) {
        // The Gem tab needs a registered birth month. Without one the whole window closes, and no
        // lineup is requested.
        if (!co_await RegisterBirthMonth()) {
            CloseSelf();
            co_return;
        }
        co_await Seconds(BirthMonthPauseSeconds);
    }
    co_await RequestLineup(type);
    ShowTabMarks();
    if (m_FullDialogHeader) m_FullDialogHeader->Setup(HeaderOf(type), {}, false);
    co_await ListRows(type);
    ColourTabsOf(type);
}

// Reloads the rows in place: unlike a tab tap it leaves the header and the tab colours as they are
// and does not ask for the birth month.
Routine GameMoneyShopAllWindow::UpdateListAfterPurchase(ShopType type) {
    const Guard lock = LockTouches();
    if (HeaderOf(type) == Header::NONE) co_return;
    co_await RequestLineup(type);
    ShowTabMarks();
    co_await ListRows(type);
    co_await NextFrame();
}

RoutineOf<bool> GameMoneyShopAllWindow::RequestLineup(ShopType type) {
    // The marks are cleared before the request, so after a failure they are empty and ShowTabMarks
    // leaves the tabs as they were. The stored lineups are replaced only once an answer has
    // arrived.
    m_TabSale.clear();
    m_TabLimit.clear();
    if (type == ShopType::Recommend) {
        const auto answer = co_await Call<NetworkRequestRecommendShopLineup>();
        if (!answer) co_return false;
        m_RecommendLineupList = answer.recommend_lineup_list;
        m_SetContentsList = answer.recommend_set_contents;
        m_TabSale = answer.tab_sale;
        m_TabLimit = answer.tab_limit;
    } else if (type == ShopType::Benriitem) {
        const auto answer = co_await Call<NetworkRequestBenriitemShopLineup>();
        if (!answer) co_return false;
        m_BenriitemLineupList = answer.benriitem_lineup_list;
        m_TabSale = answer.tab_sale;
        m_TabLimit = answer.tab_limit;
    } else if (type == ShopType::Gem || type == ShopType::Coin) {
        const auto answer = co_await Call<NetworkRequestGlobalShopLineup>();
        if (!answer) co_return false;
        // One answer carries both gems and coins, so opening either tab refreshes both lists.
        GlobalShopPacks packs = GlobalShopPacks::Of(answer);
        m_GemDataList = std::move(packs.gem_lineup_list);
        m_CoinDataList = std::move(packs.coin_lineup_list);
        m_TabSale = answer.tab_sale;
        m_TabLimit = answer.tab_limit;
    }
    co_return true;
}

// A sale mark takes the place of a limit mark, so the limit loop has to run first. With limits {1,
// 1} and sales {1, 0}, both limit marks go on; then tab 0 shows its sale mark and loses its limit
// mark, while tab 1 keeps its limit mark. The shorter of marks and objects bounds each loop, and
// if either list is empty nothing changes.
void GameMoneyShopAllWindow::ShowTabMarks() {
    if (m_TabSale.empty() || m_TabLimit.empty()) return;
    for (size_t index = 0; index < std::min(m_TabLimitObjects.size(), m_TabLimit.size()); ++index) {
        m_TabLimitObjects[index]->SetActive(m_TabLimit[index] != 0);
    }
    for (size_t index = 0; index < std::min(m_TabSaleObjects.size(), m_TabSale.size()); ++index) {
        const bool isSale = m_TabSale[index] != 0;
        m_TabSaleObjects[index]->SetActive(isSale);
        if (isSale && index < m_TabLimitObjects.size()) m_TabLimitObjects[index]->SetActive(false);
    }
}

std::vector<GameMoneyShopItemData> GameMoneyShopAllWindow::RowsOf(ShopType type) {
    // A tab whose lineup never arrived shows nothing rather than the rows of the tab before.
    std::vector<GameMoneyShopItemData> rows;
    if (type == ShopType::Recommend && m_RecommendLineupList) {
        rows = Listed(*m_RecommendLineupList, &GameMoneyShopItemData::FromRecommend);
    } else if (type == ShopType::Benriitem && m_BenriitemLineupList) {
        rows = Listed(*m_BenriitemLineupList, &GameMoneyShopItemData::FromBenriitem);
    } else if (type == ShopType::Gem && m_GemDataList) {
        rows = ListedPacks(type, *m_GemDataList);
    } else if (type == ShopType::Coin && m_CoinDataList) {
        rows = ListedPacks(type, *m_CoinDataList);
    }
    // The callbacks are attached here because the conversions are free of the window. Only Gem
    // rows get a detail action, which opens the bonus page of their master id.
    for (GameMoneyShopItemData& row : rows) {
        row.ClickAction = {this, &GameMoneyShopAllWindow::ItemClickAction};
        if (type == ShopType::Gem) {
            row.DetailAction = {this, [this](int masterId) { StartRoutine(OnOtokuBonusDetailButton(masterId)); }};
        }
    }
    return rows;
}

Routine GameMoneyShopAllWindow::ListRows(ShopType type) {
    std::vector<GameMoneyShopItemData> rows = RowsOf(type);
    // Worked out before the rows are moved into the scroll, after which they can no longer be
    // read.
    const bool hasBonus = std::ranges::any_of(rows, [](const auto& row) { return row.BonusValue > 0; });
    m_Scroll->ScrollToStart();
    co_await NextFrame();
    m_Scroll->Initialize();
    co_await Frames(type == ShopType::Recommend || type == ShopType::Benriitem ? 2 : 1);
    m_Scroll->LoadData(std::move(rows));
    if (type == ShopType::Coin) m_Scroll->UpdateItems();
    const bool isGem = type == ShopType::Gem;
    // Other tabs hide the additional text, and Gem shows it if at least one row has a bonus. A Gem
    // list without a bonus leaves it as it stands.
    if (m_AdditionalText && (!isGem || hasBonus)) m_AdditionalText->SetActive(isGem);
    if (m_LegalObject) m_LegalObject->SetActive(isGem);
}

void GameMoneyShopAllWindow::ColourTabsOf(ShopType type) {
    for (const auto& tab : m_TabList) {
        if (tab->Category() == type) tab->ChangeTabColor();
    }
}

// The row's own kind picks the flow, not the active tab. Gems and coins share one flow; a kind
// without a flow does nothing.
void GameMoneyShopAllWindow::ItemClickAction(const GameMoneyShopItemData& row) {
    if (!GameSceneController::AcceptTouch()) return;
    if (m_TouchActionDisable || m_IsPurchasing) return;
    switch (row.ShopType) {
    case ShopType::Gem:
    case ShopType::Coin: StartRoutine(GemPurchaseFlow(row)); break;
    case ShopType::Benriitem: StartRoutine(BenriitemPurchaseFlow(row)); break;
    case ShopType::Recommend: StartRoutine(RecommendPurchaseFlow(row)); break;
    default: break;
    }
}

Routine GameMoneyShopAllWindow::OnTermsButton() {
    if (!GameSceneController::AcceptTouch()) co_return;
    co_await OpenWebView("特定商取引に基づく表示", NetWorkURL::GetURLNotice() + "terms.html");
}

Routine GameMoneyShopAllWindow::OnFundsButton() {
    if (!GameSceneController::AcceptTouch()) co_return;
    co_await OpenWebView("資金決済法に基づく表示", NetWorkURL::GetURLNotice() + "funds.html");
}

Routine GameMoneyShopAllWindow::OnOtokuBonusDetailButton(int masterId) {
    if (!GameSceneController::AcceptTouch()) co_return;
    // An id that the master data does not know opens no page.
    const auto* master = Master().GetMasterMoneyShopItemsData(masterId);
    if (!master) co_return;
    co_await OpenWebView("ヘルプ", NetWorkURL::GetURLNotice() + master->DetailUrl);
}

// The strings are taken by value so that they live in the routine's own frame across the wait.
// m_IsPlaying is held until the routine ends, so a second tap meanwhile opens no second page.
Routine GameMoneyShopAllWindow::OpenWebView(std::string name, std::string url) {
    if (m_IsPlaying) co_return;
    const Guard playing = Hold(m_IsPlaying);
    const WebViewDisplayWindow::OpenParameter page{.TitleName = name, .URL = url};
    co_await ShowDialog(MenuDialogId::WebView, DialogParameter::With(page));
}
