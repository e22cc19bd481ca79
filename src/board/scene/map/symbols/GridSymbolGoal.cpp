#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/symbols/GridSymbol.h"
#include "board/turn/hud/GameMenuController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Describe.h"

namespace {

/// How far, in screen pixels, `drawn` sinks to clear each of `parts` that it overlaps, and those that it meets on its
/// way down; at most `deepest`.
float SinkBelow(const Rect& drawn, const std::vector<Rect>& parts, float deepest) {
    float sink = 0;
    for (bool hasSunk = true; hasSunk && sink < deepest;) {
        hasSunk = false;
        const Rect sunk{drawn.x, drawn.y - sink, drawn.width, drawn.height};
        for (const Rect& part : parts) {
            if (!part.Overlaps(sunk)) continue;
            sink = std::max(sink, drawn.Max().y - part.Min().y);
            hasSunk = true;
        }
    }
    return std::min(sink, deepest);
}

} // namespace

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
        if (!m_Rest) return;
        GetObject().SetLocalPosition(*m_Rest);
        const auto camera = GameCameraController::Instance();
        const auto hud = GameMenuController::Instance();
        if (!camera || !hud || !m_Balloon || !m_Balloon->sprite) return;

        const Rect drawn = DrawnAtFullSize(*camera);
        if (!drawn.Overlaps(Rect::FromCorners(Vec2(0), Service<Screen>().Size()))) return;
        const Vec3 station = GetObject().Parent()->WorldPosition();
        const float stationY = camera->GetWorld2Screen(station.x, station.y).y;
        // The balloon, and the way down that it may sink.
        const Rect way = Rect::FromCorners({drawn.x, std::min(stationY, drawn.y)}, drawn.Max());
        const float sink = SinkBelow(drawn, hud->HeaderPictures(way), std::max(drawn.y - stationY, 0.0f));
        if (sink <= 0) return;
        const float units = camera->GetScreen2World(0, sink).y / GetObject().Parent()->WorldScale().y;
        GetObject().SetLocalPosition(*m_Rest - Vec3(0, units, 0));
    }

    /// On the screen, the balloon once it has popped up, wherever its animation has it now.
    Rect DrawnAtFullSize(const GameCameraController& camera) const {
        const SpriteLayout& layout = m_Balloon->sprite->Layout();
        const Vec2 size = m_Balloon->sprite->WorldSize() * Vec2(GetObject().WorldScale());
        const Vec3 pivot = m_Balloon->GetObject().WorldPosition();
        const Vec2 lowerLeft = Vec2(pivot) - size * layout.pivot;
        return Rect::FromCorners(camera.GetWorld2Screen(lowerLeft.x, lowerLeft.y),
                                 camera.GetWorld2Screen(lowerLeft.x + size.x, lowerLeft.y + size.y));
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
