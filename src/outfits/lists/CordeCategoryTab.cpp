/*
 * Labels a category tab, shows its marks and reports its slot when it is switched on. Initialize
 * clears the marks and must come before Setup, which stores the action and sets the new mark.
 */
#include "outfits/lists/CordeCategoryTab.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/MultiImageSelector.h"

DESCRIBE(CordeCategoryTab, Component) {
    FIELD(m_CategoryType);
    FIELD(m_TabNameText);
    FIELD(m_NewObject);
    OPTIONAL_FIELD(m_StateIconSelector);
    HANDLER(OnToggled);
}

using AvatarDefs::Parts;
using namespace MasterTextHomeDefine;

namespace {

// A slot that is missing here, such as Hair, leaves the tab's text as it is.
const std::map<Parts, int> TabNames = {
    {Parts::Head, CORDE_CATEGORY_HEAD}, {Parts::Eyeware, CORDE_CATEGORY_FACE},
    {Parts::Tops, CORDE_CATEGORY_TOPS}, {Parts::Bottom, CORDE_CATEGORY_BOTTOMS},
    {Parts::Hand, CORDE_CATEGORY_HAND}, {Parts::Accessary, CORDE_CATEGORY_OTHER},
    {Parts::Num, CORDE_CATEGORY_ALL},
};

const std::map<CordeCategoryTab::State, const char*> StateIcons = {
    {CordeCategoryTab::State::New, CordeCategoryTab::IconNew},
    {CordeCategoryTab::State::Sale, CordeCategoryTab::IconSale},
    {CordeCategoryTab::State::Limit, CordeCategoryTab::IconLimited},
};

} // namespace

void CordeCategoryTab::Initialize(bool isShop) {
    m_NewObject->SetActive(false);
    StateIconSetting(State::None);
    // In the shop the Num tab holds series, so it gets its own label instead of the one for all
    // parts.
    if (isShop && m_CategoryType == Parts::Num) return m_TabNameText->SetText("セット");
    if (TabNames.contains(m_CategoryType)) m_TabNameText->SetText(HomeText(TabNames.at(m_CategoryType)));
}

void CordeCategoryTab::Setup(Callback<void(Parts)> clickAction, bool isNew) {
    m_ClickAction = std::move(clickAction);
    m_NewObject->SetActive(isNew);
}

void CordeCategoryTab::StateIconSetting(State state) {
    if (!m_StateIconSelector) return;
    // None has no sprite in the map, and so hides the icon. The selector is optional, and a tab
    // without one ignores states.
    m_StateIconSelector->GetObject().SetActive(StateIcons.contains(state));
    if (StateIcons.contains(state)) m_StateIconSelector->Apply(StateIcons.at(state));
}

void CordeCategoryTab::OnToggled(bool isOn) {
    // A toggle also reports being switched off. Passing that on would load the list of the tab
    // that is being left.
    if (isOn) OnClickButton();
}
