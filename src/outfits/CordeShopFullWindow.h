/*
 * Declares a menu dialog that opens with a list of banners and keeps the shop lineup, a list of
 * rows and the current category as its own state. The avatar preview, the scroll list and the cart
 * are separate components that it reaches through references. Taps on a part and on a series have
 * their own handlers. Loading and the cart window are Routines, so button presses can arrive while
 * one of them is suspended.
 */
#pragma once

#include "data/master/records/MasterCordeShopItemsData.h"
#include "data/wire/BannerInfo.h"
#include "outfits/lists/CordeItemData.h"
#include "ui/screens/MenuDialogBase.h"

class CordeAvatarPreview;
class CordeCategoryTab;
class CordeItemScroll;
class CordeShopCart;
class FullDialogHeaderController;
class UIRawImageDownload;

namespace MasterData {
struct MasterCordeData;
}

/// The outfit shop. A tapped part or series is tried on the avatar and goes into the cart; the cart window buys.
class CordeShopFullWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        // The wardrobe passes its own banners on here when it closes toward the shop.
        std::vector<BannerInfo> Banners{};
    };

    void Initialize() override;
    void SetCustomParam(const DialogValue& arg) override;
    void Open(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    // The back button takes the same path as the close button, so a condition put into
    // OnCloseButton holds for both.
    void OnAndroidBackButton() override { OnCloseButton(); }

    void OnPurchaseButton();
    void OnCordeWindowButton();
    void OnCloseButton();

private:
    DESCRIBED;

    void CreateHeader();
    Routine LoadShopLineupData();
    void CreateScrollList();
    void LoadCordeDataList(AvatarDefs::Parts category);
    // Takes the rows by value: they live in the routine's frame and stay valid across a
    // suspension, whatever the caller does with its vector.
    Routine LoadCordeDataRoutine(std::vector<CordeItemData> rows);
    void CordeSelectAction(const CordeItemData& row);
    void SeriesSelectAction(const CordeItemData& row);
    void CordeSelect(const MasterData::MasterCordeData* takeOff, const MasterData::MasterCordeData* putOn,
                     bool playMotion);
    bool IsSelectingCorde(int id) const;
    std::vector<CordeItemData> GetSeriseDataList(int seriesId) const;
    const CordeItemData* FindRow(int id) const;
    std::vector<int> UnownedPartsOf(const CordeItemData& series) const;
    Routine CordeLongPressAction(CordeItemData row);
    void OpenCartFullWindow();
    Routine OpenCartWindow();
    void RemoveWearingPartsAll();
    void RemoveWearingParts(int partId);
    void DispDataUpdate();
    void ShowBanners();

    Ref<FullDialogHeaderController> m_FullDialogHeaderController;
    Ref<CordeAvatarPreview> m_AvatarPreview;
    Ref<Object> m_CategoryTabRoot;
    Ref<CordeItemScroll> m_Scroll;
    Ref<CordeShopCart> m_MyCart;
    Ref<Object> m_ListEmptyText;
    std::vector<Ref<UIRawImageDownload>> m_BannerDisplayObjects;

    bool m_IsOpen = false;
    std::vector<CordeItemData> m_CordeDataList;
    std::vector<Ref<CordeCategoryTab>> m_CategoryTabList;
    // Num is no slot. On a shop tab it stands for the series, so that is the category before a tab
    // is chosen.
    AvatarDefs::Parts m_NowCategory = AvatarDefs::Parts::Num;
    std::vector<MasterData::MasterCordeShopItemsData> m_ShopItemsLineup;
    /// A lineup load runs: rows, the purchase, the wardrobe and the close button wait.
    bool m_IsListUpdating = false;
    std::vector<BannerInfo> m_Banners;
};
