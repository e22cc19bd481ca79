#pragma once

#include "shops/gacha/list/GachaItemData.h"
#include "ui/widgets/UITableViewCell.h"

namespace engine {
class Animator;
class Text;
} // namespace engine
class GachaBuyButton;
class UIRawImageDownload;

/// One gacha of the list: its banner, its end date and its buy buttons.
class GachaItem : public UITableViewCell<GachaItemData> {
public:
    enum class BuyButtonType { Button1, Button2, Button3, Button4 };

    void UpdateContent(const GachaItemData& data) override;
    void OnDetailButton();
    void OnDestroyed() override;

private:
    DESCRIBED;

    void Setup(const GachaItemData& data);
    Routine ShowBannerWhenLoaded();

    Ref<Animator> m_Animator; ///< The sparkle of a rare gacha.
    Ref<UIRawImageDownload> m_PickupRawImage;
    std::vector<Ref<GachaBuyButton>> m_Buttons;
    Ref<Object> m_EventDateRoot;
    Ref<Text> m_EventDateText;
    Ref<Object> m_BonusText;
    GachaItemData m_GachaData;
    RoutineHandle m_BannerWait;
};
