#pragma once

#include "data/wire/BannerInfo.h"
#include "outfits/lists/CordeItemData.h"
#include "ui/screens/MenuDialogBase.h"

class CordeAvatarPreview;
class CordeBonusListDisplay;
class CordeItemScroll;
class FullDialogHeaderController;
class MultiButton;
class UIRawImageDownload;
class WearPartsListDisplay;

/// The wardrobe, where the player makes three outfit sets of the parts that they own. The set that is shown when it
/// closes becomes the worn one.
class CordeWindowFullDialog : public MenuDialogBase {
public:
    struct OpenParameter {
        std::vector<BannerInfo> Banners{};
        /// Parts just bought, which the avatar puts on when the wardrobe opens. Nothing is saved until the player says.
        std::vector<int> WearParts{};
    };

    void Initialize() override;
    void Open(const DialogValue& arg) override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { StartRoutine(Leave(false)); }
    DialogValue Close() override;

private:
    DESCRIBED;

    void CreateHeader();
    void CollectOwnedParts();
    void SetUpTabs();
    void LoadCordeDataList(AvatarDefs::Parts slot);
    void DispDataUpdate();
    void PutOn(const std::vector<int>& parts);
    bool NeedsCheck(const MasterData::MasterCordeData& part, const MasterData::MasterCordeData* covering) const;
    Routine CordeTapAction(CordeItemData item);
    Routine CordeLongPressAction(CordeItemData item);
    Routine OnCordeBonusDetailButton();
    Routine OnSaveButton();
    Routine OnMoveToShop() { return Leave(true); }
    Routine Leave(bool toShop);
    Routine OfferToSave();

    Ref<FullDialogHeaderController> m_FullDialogHeaderController;
    Ref<CordeAvatarPreview> m_AvatarPreview;
    Ref<CordeItemScroll> m_Scroll;
    Ref<WearPartsListDisplay> m_WearPartsListDisp;
    Ref<CordeBonusListDisplay> m_BonusListDisp;
    Ref<MultiButton> m_SaveButton;
    Ref<Object> m_CategoryTabRoot;
    std::vector<Ref<UIRawImageDownload>> m_BannerDisplayObjects;

    std::vector<CordeItemData> m_CordeDataList;
    AvatarDefs::Parts m_NowCategory = AvatarDefs::Parts::Num;
    std::vector<BannerInfo> m_Banners;
    std::vector<int> m_WearParts;
    bool m_IsOpen = false;
    bool m_OpenShop = false;
    bool m_IsSavingCorde = false; ///< During a save, and from the start of leaving on.
};
