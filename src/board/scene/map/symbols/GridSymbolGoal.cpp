#include "board/scene/map/symbols/GridSymbol.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"

/// The balloon over a destination. Its animator falls back to the unseen "Standby" whenever the panels are hidden.
class GridSymbolGoal : public GridSymbol {
public:
    void Terminate() override {
        m_Term = true;
        Hide();
    }

    void Show() override {
        if (!m_Hide || m_Term) return;
        m_Hide = false;
        m_Animator->Play("Start");
    }

    void Hide() override {
        m_Hide = true;
        if (!IsIn("Standby")) m_Animator->Play("End");
    }

    bool onWakeUp() const override { return !m_Hide && (IsIn("Standby") || IsIn("Start")); }
    bool gotoDead() const override { return m_Term; }

    void Update() override {
        if (!m_Hide && IsIn("Standby")) m_Animator->Play("Start");
        if (m_Term && (!IsIn("End") || m_Animator->NormalizedTime() >= 1)) GetObject().Destroy();
    }

private:
    DESCRIBED;

    bool IsIn(std::string_view state) const { return m_Animator->StateName() == state; }

    Ref<Animator> m_Animator;
    bool m_Term = false;
    bool m_Hide = false;
};

DESCRIBE(GridSymbolGoal, Component) {
    FIELD(m_Animator);
}
