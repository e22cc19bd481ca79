#pragma once

#include "data/defs/DecopartsDefs.h"
#include "data/user/UserDecopartsData.h"
#include "deco/menus/DecoPartsItemData.h"
#include "deco/menus/DecoPartsSortWindow.h"
#include "ui/screens/DialogParameter.h"

namespace engine {
class Animator;
class Button;
class Text;
class Toggle;
} // namespace engine
namespace MasterData {
struct MasterDecopartsData;
}

class DecoPartsCategoryTab;
class DecoPartsItem;
class DecoPartsScroll;

/// The panel of the decoration phase that lists the player's decorations: the stored ones by decoration and level,
/// ready to be placed, or the placed ones by decoration. A tap on a stored group starts its placement, a long press
/// shows its detail, and a selected group can be sold.
class DecoPartsListController : public Component {
public:
    /// From this rarity on, a sale asks first.
    static constexpr int CheckRarityMin = 3;
    using SortType = DecoPartsSortWindow::SortType;

    /// The answer of the sell window.
    struct SaleParameter : DialogParameter::CloseParameter {
        int ID = 0; ///< What was sold.
        int Price = 0;
    };

    // Called by the footer on entering the decoration phase, in this order, before Open.
    void Initialize();
    void SetActive(bool isActive);
    void Setup();

    Routine Open();
    Routine Close();
    bool IsOpen() const { return m_IsOpen; }
    /// The height of the panel's top edge on the screen, as it stands now: low when the panel is shut, and on its way
    /// while it opens or closes.
    float ShownTop() const;

    /// Re-binds the cells, or with `isRemove` or `isClose` drops the selection and rebuilds the list.
    void UpdateDecoPartsList(const MasterData::MasterDecopartsData* decoData, int level, bool isRemove, bool isClose);
    DecoPartsSelectData GetSelectItemData() const { return m_SelectItemData; }

    void OnOpenButton();
    void OnSellButton();
    void OnChangeToHaveListButton();
    void OnChangeToPutListButton();
    void OnSortButton();

    void ClickAction(Ref<DecoPartsItem> item);
    void LongPressAction(int decoId, int level);
    void TabAction(Ref<DecoPartsCategoryTab> tab);

private:
    DESCRIBED;

    DecopartsDefs::Category ActiveCategory() const;
    void SetDispData(DecopartsDefs::Category category);
    Routine UpdateDispData(DecopartsList sorted);
    void SortList(DecopartsList& list) const;
    void RebuildList() { SetDispData(ActiveCategory()); }
    void ShowEmptyNote();
    void RebindCells();
    void OpenLayoutMenu(const UserDecopartsData& decoration);
    void OnLayoutMenuClosed(int decoId, int level);
    void ReleaseSelectData();
    void SetButtonActive(const Ref<Button>& button, bool isShown) const;
    void ListModeChangeButtonOnOpenDisp();
    void ListModeChangeButtonOnCloseDisp();
    void SwitchListMode(bool isHaveList);
    Routine ChooseSortOrder();

    Routine SaleFlow(int decopartsId, int level);
    RoutineOf<bool> OpenCanNotSellWindow(const MasterData::MasterDecopartsData& master);
    RoutineOf<bool> OpenSellCheckWindow();
    Routine OpenSellWindow(std::shared_ptr<UserDecopartsData> copy);
    bool IsSaleFlowEnd() const;
    Routine OpenSellResult();

    Ref<Animator> m_Animator;
    Ref<DecoPartsScroll> m_Scroll;
    Ref<Text> m_HaveNumText;
    Ref<Button> m_SellButton;
    Ref<Button> m_ChangeToHaveListButton;
    Ref<Button> m_ChangeToPutListButton;
    Ref<Text> m_SortButtonText;
    Ref<Object> m_CategoryRoot;
    Ref<Toggle> m_AllTabButton;
    /// Says why the row is empty, in place of an empty frame.
    Ref<Text> m_EmptyNote;
    bool m_IsOpen = false;
    bool m_IsPlaying = false;
    bool m_IsHaveListDisplay = true;
    Ref<DecoPartsCategoryTab> m_ActiveTab;
    std::vector<Ref<DecoPartsCategoryTab>> m_TabList;
    SortType m_SortType = SortType::AcquisitionDesc;
    std::optional<SaleParameter> m_SaleParam;
    DecoPartsSelectData m_SelectItemData;
    bool m_IsOpenLayoutMenu = false;
    bool m_IsSaleFlow = true;
    RoutineHandle m_Rebuild;
    RoutineHandle m_Sale;
};
