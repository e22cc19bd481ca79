/*
 * Shows the player's happy points in a dialog whose lines look up their own name and points when
 * they are created, so the window passes them nothing.
 */
#include "data/master/MasterDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuDialogBase.h"

/// Lists the player's happy points. Its lines fill themselves.
class HappyPointWindow : public MenuDialogBase {
public:
    void OnAndroidBackButton() override { CloseSelf(); }
};

/// The happy points of one region, or of the whole country.
class HappyPointDataDisplay : public Component {
public:
    void OnCreated() override {
        const int region = static_cast<int>(m_Region);
        // Non stands for the total here: its value is also the index under which the points are
        // read below, while the name is a fixed text instead of a table entry.
        const bool isTotal = m_Region == AreaDefs::Region::Non;
        m_RegionNameText->SetText(isTotal ? "全国" : Master().GetText(TextCategory::AreaName, region));
        m_HappyPointText->SetText(std::to_string(MyProfile().m_HappyPoint.at(region)));
    }

private:
    DESCRIBED;

    AreaDefs::Region m_Region = AreaDefs::Region::Non;
    Ref<Text> m_RegionNameText;
    Ref<Text> m_HappyPointText;
};

DESCRIBE(HappyPointWindow, MenuDialogBase) {}

DESCRIBE(HappyPointDataDisplay, Component) {
    FIELD(m_Region);
    FIELD(m_RegionNameText);
    FIELD(m_HappyPointText);
}
