#include "board/scene/map/symbols/BalloonClearance.h"
#include "board/scene/map/symbols/GridSymbol.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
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

    /// Called once the symbol has placed it.
    void Initialize() override { m_Rest = GetObject().LocalPosition(); }

    void Update() override {
        if (!m_Hide && IsIn("Standby")) m_Animator->Play("Start");
        if (m_Term && (!IsIn("End") || m_Animator->NormalizedTime() >= 1)) GetObject().Destroy();
    }

    void LateUpdate() override { KeepClearOfTheHeader(); }

private:
    DESCRIBED;

    bool IsIn(std::string_view state) const { return m_Animator->StateName() == state; }

    // Near the top of the screen the balloon would lie under the header. It sinks until it clears the header's parts,
    // at most until its tip rests on the station.
    void KeepClearOfTheHeader() {
        if (!m_Rest || !m_Balloon) return;
        GetObject().SetLocalPosition(*m_Rest);
        const float station = GetObject().Parent()->WorldPosition().y;
        const Vec2 pivot(m_Balloon->GetObject().WorldPosition());
        const float sink = SinkUnderTheHeader(*m_Balloon, pivot, Vec2(GetObject().WorldScale()), station);
        if (sink <= 0) return;
        GetObject().SetLocalPosition(*m_Rest - Vec3(0, sink / GetObject().Parent()->WorldScale().y, 0));
    }

    Ref<Animator> m_Animator;
    Ref<SpriteRenderer> m_Balloon;
    /// Where the symbol placed it.
    std::optional<Vec3> m_Rest;
    bool m_Term = false;
    bool m_Hide = false;
};

DESCRIBE(GridSymbolGoal, Component) {
    FIELD(m_Animator);
    FIELD(m_Balloon);
}
