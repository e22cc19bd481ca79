#include "missions/windows/MissionItemFixText.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(MissionItemFixText, Component) {
    FIELD(m_Category);
    FIELD(m_TextId);
}

/// Before the game's texts are loaded the template's own words stay.
void MissionItemFixText::OnCreated() {
    const auto master = MasterDataManager::Instance();
    if (!master || m_TextId <= 0 || !master->IsInitialize(DataCategory::Game)) return;
    if (const auto text = GetObject().Get<Text>()) text->SetText(master->GetText(m_Category, m_TextId));
}
