/*
 * Turns the cities of a region into buttons. LoadData gives the rows the same callback, a cell
 * keeps a copy of its row, and a click hands that copy back, so the receiver learns which city was
 * meant.
 */
#include "board/items/window/SelectCityScroll.h"

#include "board/items/window/UsableItems.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

#include <optional>

/// One city of a SelectCityScroll.
class SelectCityTableView : public UITableViewCell<SelectCityData> {
public:
    void UpdateContent(const SelectCityData& row) override {
        // Copied because the click comes later, when the reference may no longer hold.
        m_ItemData = row;
        m_NameText->SetText(row.SelectCity);
        m_Button->interactable = UsableItems::CanWarpTo(row.SelectCityID);
    }

private:
    DESCRIBED;

    void OnButtonClick() {
        // A click on a cell not yet filled, or on a row without a callback, does nothing.
        if (m_ItemData && m_ItemData->Callback) m_ItemData->Callback(*m_ItemData);
    }

    Ref<Text> m_NameText;
    Ref<Button> m_Button;
    std::optional<SelectCityData> m_ItemData;
};

DESCRIBE(SelectCityTableView, TableViewCellBase) {
    FIELD(m_NameText);
    FIELD(m_Button);
    HANDLER(OnButtonClick);
}

DESCRIBE(SelectCityScroll, TableView) {}

void SelectCityScroll::LoadData(AreaDefs::Region region, engine::Callback<void(const SelectCityData&)> callback) {
    std::vector<SelectCityData> rows;
    for (const auto* city : Master().GetMasterCityDataListFromRegion(region)) {
        rows.push_back({city->Name, city->Id, callback});
    }
    SetRows(std::move(rows));
}
