#pragma once

#include "outfits/lists/CordeItemData.h"

namespace engine {
class Text;
} // namespace engine
namespace QMLib {
class ImageSelector;
} // namespace QMLib
class MultiImageSelector;

/// Shows a row's picture, name, badge, mark and price. A template may leave out any of them.
class CordeDataDisplay : public Component {
public:
    void Setup(const CordeItemData& row);

private:
    DESCRIBED;

    /// A series costs as much as those of its parts that are still for sale.
    void SetSerisePrice(const CordeItemData& row);
    void ShowPrice(std::optional<MenuDefs::PaymentType> currency, int price, bool isSale);

    Ref<MultiImageSelector> m_ImageSelecter;
    Ref<Text> m_NameText;
    Ref<Object> m_NewObject;
    Ref<Object> m_LimitedObject;
    Ref<Object> m_SaleObject;
    Ref<Object> m_WearingIcon;
    Ref<QMLib::ImageSelector> m_PriceIcon;
    Ref<Text> m_DefaultPriceText;
    Ref<Text> m_SellingPriceText;
    std::optional<Color> m_UsualPriceColor;
};
