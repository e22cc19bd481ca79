/*
 * Makes the model for a symbol type and hands calls on to its GridSymbol. Terminate() starts the
 * model's ending, and Update() destroys the whole object as soon as gotoDead() no longer holds it
 * back.
 */
#include "board/scene/map/GridPanelSymbol.h"

#include "board/items/BoardItemManager.h"
#include "board/scene/map/symbols/GridSymbol.h"
#include "engine/scene/Describe.h"

DESCRIBE(GridPanelSymbol, Component) {
    FIELD(m_Model);
}

void GridPanelSymbol::InitializeGrid(SymbolType symType, GridPanel* panelData, Vec3 offset) {
    m_SymbolType = symType;
    m_Panel = panelData;
    const Ref<Object> model = Instantiate(m_Model.at(static_cast<int>(symType)), &GetObject());
    model->SetLocalPosition(offset);
    m_Compo = model->Get<GridSymbol>();
    m_Compo->Initialize();

    const auto& items = BoardItemManager::Instance();
    if (symType == SymbolType::Goal && items && items->IsHideGoalItem()) Hide();
}

void GridPanelSymbol::Terminate() {
    // A second call must not start the ending again.
    if (m_Compo && !m_Suicide) m_Compo->Terminate();
    m_Suicide = true;
}

void GridPanelSymbol::Show() {
    if (m_Compo) m_Compo->Show();
}

void GridPanelSymbol::Hide() {
    if (m_Compo) m_Compo->Hide();
}

bool GridPanelSymbol::IsIdle() const {
    return m_Compo && m_Compo->isIdle();
}

void GridPanelSymbol::Update() {
    // With no model, or one that has no ending to play, the object goes at the next update.
    if (m_Suicide && !(m_Compo && m_Compo->gotoDead())) GetObject().Destroy();
}
