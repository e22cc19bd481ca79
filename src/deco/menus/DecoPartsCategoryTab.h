#pragma once

#include "data/defs/DecopartsDefs.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
class Toggle;
} // namespace engine

/// One category tab of the decoration list. Its label is the category's name.
class DecoPartsCategoryTab : public Component {
public:
    using ClickCallback = Callback<void(Ref<DecoPartsCategoryTab>)>;

    void Setup(ClickCallback clickCallback);
    void OnClickButton();

    DecopartsDefs::Category CategoryType() const { return m_CategoryType; }
    /// Shows the tab as the chosen one without telling anybody.
    void ShowSelected();

private:
    DESCRIBED;

    DecopartsDefs::Category m_CategoryType = DecopartsDefs::Category::All;
    Ref<Text> m_TabTextName;
    /// The tab widget on the same object, when the template names none.
    Ref<Toggle> m_TabButton;
    ClickCallback m_ClickCallback;
};
