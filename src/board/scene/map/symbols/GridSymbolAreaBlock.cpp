#include "board/scene/map/symbols/GridSymbol.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"

/// The cloud on a road into a closed region. It parts in sparkles when the region opens.
class GridSymbolAreaBlock : public GridSymbol {
public:
    void Terminate() override {
        m_Term = true;
        m_OpenEffect->SetActive(true);
        m_BlockEffect->Play(PartingState);
    }

    bool gotoDead() const override { return m_Term; }

    void Update() override {
        if (!m_Term) return;
        if (m_BlockEffect->StateName() != PartingState || m_BlockEffect->NormalizedTime() >= 1) GetObject().Destroy();
    }

private:
    DESCRIBED;

    static constexpr std::string_view PartingState = "EF_AreaBlock_dead";

    Ref<Animator> m_BlockEffect;
    Ref<Object> m_OpenEffect;
    bool m_Term = false;
};

DESCRIBE(GridSymbolAreaBlock, Component) {
    FIELD(m_BlockEffect);
    FIELD(m_OpenEffect);
}
