/*
 * Works out what a ticket offers and shows it as rows. CreateItemData builds ExchangeItemData or
 * RemoveAreaData objects, held by shared pointers to their common base; a cell passes its row to
 * the info display, where SelectItemInfoDisplay finds the real type and writes the fitting name. A
 * click hands the row itself to the callback, so the receiver can tell the two kinds apart in the
 * same way.
 */
#include "board/items/window/SelectExchangeItemScroll.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/ScrollItemInfoDisplay.h"

namespace {

using namespace MasterBoarditemsDefine;

/// The board items that an exchange ticket offers, from first to last.
struct Exchange {
    int ticket;
    int first;
    int last;
};

// Each number from first to last becomes a row, so the ids of a range must follow one another
// without gaps: a range from 11 to 16, for example, would give six rows.
constexpr Exchange Exchanges[] = {
    {BOARDITEM_EXCHANGE_DICE, BOARDITEM_DICE_1, BOARDITEM_DICE_6},
    {BOARDITEM_EXCHANGE_WARP, BOARDITEM_WARP_HOKKAIDO, BOARDITEM_WARP_KYUSYU},
    {BOARDITEM_EXCHANGE_WARP_RANDOM, BOARDITEM_WARP_RANDOM_HOKKAIDO, BOARDITEM_WARP_RANDOM_KYUSYU},
};

} // namespace

/// The name of what a row stands for.
class SelectItemInfoDisplay : public ScrollItemInfoDisplay {
public:
    void Setup(const std::any& row) override {
        // The any must hold exactly a SelectItemRow; the cast gives null for another type, and the
        // old name then stays.
        const auto* shared = std::any_cast<SelectItemRow>(&row);
        if (!shared || !*shared) return;
        // Both are tried, and the one whose type does not match leaves the name alone.
        SetupByExchangeData(**shared);
        SetupByRemoveData(**shared);
    }

private:
    DESCRIBED;

    void SetupByExchangeData(const SelectItemData& row) {
        const auto* exchange = dynamic_cast<const ExchangeItemData*>(&row);
        if (exchange && m_ItemName) m_ItemName->SetText(MenuUtility::GetRewardItemName(exchange->ItemId));
    }

    void SetupByRemoveData(const SelectItemData& row) {
        const auto* removal = dynamic_cast<const RemoveAreaData*>(&row);
        if (removal && m_ItemName)
            m_ItemName->SetText(Master().GetText(TextCategory::AreaName, static_cast<int>(removal->AreaID)));
    }

    Ref<Text> m_ItemName;
};

/// One row of a SelectExchangeItemScroll.
class SelectItem : public UITableViewCell<SelectItemRow> {
public:
    void UpdateContent(const SelectItemRow& row) override {
        // Shares the row rather than copying the object, which keeps its derived type intact and
        // keeps it alive until the click.
        m_ItemData = row;
        if (m_InfoDisplay) m_InfoDisplay->Setup(row);
    }

private:
    DESCRIBED;

    void OnClickButton() {
        if (m_ItemData && m_ItemData->Callback) m_ItemData->Callback(*m_ItemData);
    }

    Ref<ScrollItemInfoDisplay> m_InfoDisplay;
    SelectItemRow m_ItemData;
};

DESCRIBE(SelectItemInfoDisplay, Component) {
    FIELD(m_ItemName);
}

DESCRIBE(SelectItem, TableViewCellBase) {
    FIELD(m_InfoDisplay);
    HANDLER(OnClickButton);
}

DESCRIBE(SelectExchangeItemScroll, TableView) {}

void SelectExchangeItemScroll::LoadData(int ticket, SelectItemData::ClickCallback callback) {
    if (ticket < 1) return;
    std::vector<SelectItemRow> rows = CreateItemData(ticket, callback);
    if (!rows.empty()) SetRows(std::move(rows));
}

std::vector<SelectItemRow> SelectExchangeItemScroll::CreateItemData(int ticket,
                                                                    const SelectItemData::ClickCallback& callback) {
    std::vector<SelectItemRow> rows;
    if (ticket == BOARDITEM_DECO_REMOVE_AREA) {
        // The regions are walked as numbers, both ends included, so the values from Hokkaido to
        // Kyusyu must all be regions that can be cleared.
        for (int region = static_cast<int>(AreaDefs::Region::Hokkaido);
             region <= static_cast<int>(AreaDefs::Region::Kyusyu); ++region) {
            rows.push_back(std::make_shared<RemoveAreaData>(AreaDefs::Region(region), callback));
        }
        return rows;
    }
    const auto* exchange = std::ranges::find(Exchanges, ticket, &Exchange::ticket);
    if (exchange == std::end(Exchanges)) return rows;
    for (int item = exchange->first; item <= exchange->last; ++item) {
        rows.push_back(std::make_shared<ExchangeItemData>(item, callback));
    }
    return rows;
}
