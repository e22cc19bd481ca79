#pragma once

#include "board/turn/BoardMessages.h"
#include "foundation/SingletonComponent.h"

namespace engine {
class Camera;
} // namespace engine
namespace SoundControl {
class SoundPlayer;
} // namespace SoundControl
class DiceController;

/// The dice of a turn, whose values were decided before the throw. It spins them while the roll button is held, throws
/// them, spends the move, and hands the values to the turn once all have landed and the server has agreed.
class DiceShotManager : public App::SingletonComponent<DiceShotManager>, public ISugorokuDiceRequestHandler {
public:
    /// How one, two or three dice are laid out.
    struct DiceOffsetParam {
        std::vector<Vec3> Offset;
        float Scale = 1;
        /// Each further die flies this much less far.
        float posScale = 0;
        FIELDS(Offset, Scale, posScale)
    };

    /// `type` is a GameDefs::DiceType; several dice are always plain.
    void InitializeDices(int type, const std::vector<int>& values);
    /// The dice answer the roll button only while this is set.
    void SetDiceWaitState(bool state) { m_IsDiceWait = state; }
    bool DiceReady() const { return !m_DiceControllers.empty(); }
    Vec3 GetDiceWorldPosition() const { return GetObject().WorldPosition(); }
    Vec3 GetDiceScreenPosition() const { return DiceDispPos2D; }

    void OnRoll() override;
    void OnShot() override;
    void OnCancel() override;
    void SetItem(int) override {}
    void OnDestroyDice() override;
    void OnDrawOff() override { SetDrawn(false); }
    void OnDrawOn() override { SetDrawn(true); }

    void LateUpdate() override;
    void OnDestroyed() override;

    /// The screen point of the roll button, where the dice wait.
    Vec3 DiceDispPos2D{0};

private:
    DESCRIBED;

    bool AnswersButton() const { return m_IsDiceWait && DiceReady(); }
    Routine Spin();
    Routine Throw();
    /// Each die's landing.
    void OnDecideDice(int value);
    void StopSpinning();
    void ShowWaitEffect();
    Ref<Object> CreateEffect(std::string_view name) const;
    void SetDrawn(bool isDrawn);

    Ref<Object> m_DiceObject;
    std::vector<DiceOffsetParam> OffsetParams;
    std::vector<Ref<DiceController>> m_DiceControllers;
    std::vector<int> m_Values;
    Ref<Camera> m_DiceCamera;
    Ref<Object> m_rollEffect;
    Ref<Object> m_waitEffect;
    Ref<SoundControl::SoundPlayer> m_rollSE;
    RoutineHandle m_Spin;
    bool m_IsDiceWait = false;
};
