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
    /// The currency and the price, which turns red during a sale.
    struct CordePrice {
        void Setup(const CordeItemData& row);
        void SetSinglePrice(const CordeItemData& row);
        /// A series costs as much as those of its parts that are still for sale.
        void SetSerisePrice(const CordeItemData& row);
        void SetSellingPrice(int price, bool isSale);

        Ref<QMLib::ImageSelector> Icon;
        Ref<Text> DefaultPriceText;
        Ref<Text> SellingPriceText;
        FIELDS(Icon, DefaultPriceText, SellingPriceText)

    private:
        void ShowIcon(std::optional<MenuDefs::PaymentType> currency) const;

        std::optional<Color> m_UsualPriceColor;
    };

    void Setup(const CordeItemData& row);

private:
    DESCRIBED;

    Ref<MultiImageSelector> m_ImageSelecter;
    Ref<Text> m_NameText;
    Ref<Object> m_NewObject;
    Ref<Object> m_LimitedObject;
    Ref<Object> m_SaleObject;
    Ref<Object> m_WearingIcon;
    CordePrice m_Price;
};
