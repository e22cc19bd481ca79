#include "board/scene/map/symbols/GridSymbol.h"
#include "engine/scene/Describe.h"
#include "ui/screens/animation/FallInOut.h"

/// The barrier of a closed road. It drops from the sky and lands in a puff of dust.
class GridSymbolRoadClose : public GridSymbol {
public:
    void Initialize() override {
        m_FallControll->InitializeIn(FallSeconds, false);
        m_Fall = true;
    }

    bool onWakeUp() const override { return m_FallControll->MoveWait(); }

    void Update() override {
        if (!m_Fall || onWakeUp()) return;
        m_Fall = false;
        m_Effect->SetActive(true);
    }

private:
    DESCRIBED;

    static constexpr float FallSeconds = 0.4f;

    Ref<FallInOut> m_FallControll;
    Ref<Object> m_Effect;
    bool m_Fall = false;
};

DESCRIBE(GridSymbolRoadClose, Component) {
    FIELD(m_FallControll);
    FIELD(m_Effect);
}
