#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "foundation/Engine.h"

class UIRingMenu;

/// A button on a ring menu. A drag across it turns the ring.
class UIRingMenuChild : public Component,
                        public IPointerDownHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    enum class State { Open, Opened, Close, Closed };
    enum class SelectStatus { Normal, Selected, Deselected };

    /// Degrees, and canvas units, a second.
    static constexpr float AngleNextSpeed = 400;
    static constexpr float DistanceMoveSpeed = 2500;

    void Initialize();
    /// On a ring that closes in from outside, it starts at `openAngle` and then turns to its own.
    void Open(float openAngle);
    void Close();
    bool isAnimeEnded() const { return m_State == State::Opened || m_State == State::Closed; }

    void SetSelectStatus(SelectStatus status);
    bool disabled() const { return m_Disabled; }
    void SetDisabled(bool isDisabled);
    void UpdatePosition();
    /// Puts it on the open ring at once.
    void UpdatePositionForce();

    void Update() override;
    void OnPointerDown(PointerEvent&) override { m_IsClickCheck = true; }
    void OnPointerClick(PointerEvent&) override { OnRingMenuClick(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    float m_Angle = 0;
    /// The menu that opens when this button is selected.
    Ref<UIRingMenu> m_RingMenuNext;
    /// A tap is only reported.
    bool m_NonSelected = false;
    float CurrentAngle = 0;

private:
    DESCRIBED;

    void OnRingMenuClick();
    void UpdateDisabled();
    void SetAlpha(float alpha);

    Ref<UIRingMenu> m_RingMenuParent;
    State m_State = State::Close;
    bool m_Disabled = false;
    bool m_IsClickCheck = true;
    float m_ToAngle = 0;
    float m_CurrentDistance = 0;
    float m_ToDistance = 0;
};
