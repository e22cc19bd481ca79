#pragma once

#include "data/defs/MenuDefs.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
namespace QMLib {
class ImageSelector;
}

/// A currency's icon, with the amounts before and after a payment.
class ResourcesBeforeAfterDisplay : public Component {
public:
    void Setup(MenuDefs::ItemType itemType, int beforeValue, int afterValue);
    void SetItemIcon(MenuDefs::ItemType itemType);

private:
    DESCRIBED;

    Ref<QMLib::ImageSelector> m_Icon;
    Ref<Text> m_BeforeText;
    Ref<Text> m_AfterText;
};
