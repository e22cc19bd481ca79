#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "ui/widgets/ring/UIRingMenuBackground.h"
#include "ui/widgets/ring/UIRingMenuChild.h"

/// Buttons on a circle that a drag turns. Selecting one may turn it to the right-hand side and open a menu from it.
/// Angles are degrees, counter-clockwise.
class UIRingMenu : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class State { Open, Opened, Close, Closed, SelectCentering, Selected, SelectEnd };
    using Children = std::vector<Ref<UIRingMenuChild>>;
    using RingMenuOpenEvent = Event<Children>;
    using RingMenuCloseEvent = Event<>;
    using RingMenuSelectedEvent = Event<Ref<UIRingMenuChild>>;
    using RingMenuDeselectedEvent = Event<Ref<UIRingMenuChild>>;

    struct AngleLimit {
        float Min = 0;
        float Max = 0;
        FIELDS(Min, Max)
    };

    static constexpr float AutoNextSpeed = 192;
    static constexpr float BaseAngleOffset = -90;
    static constexpr float OpenAnimeTime = 0.125f;
    static constexpr float SelectedAnimeTime = 0.33f;

    bool IsOpened() const { return m_State == State::Opened; }
    bool IsSelected() const { return m_State == State::Selected; }
    float CurrentAngle() const { return m_CurrentAngle; }
    Vec3 OriginalPosition() const { return m_OriginalLocalPosition; }

    void Open(Vec3 openPosition, float openAngle);
    void Open(float openAngle) { Open(m_OriginalLocalPosition, openAngle); }
    void Close(bool isForceClosehide);
    void OpenChild(std::string_view childName);
    void SetSelectedState(Ref<UIRingMenuChild> child);
    /// Ends the selection, or moves it to another button.
    void SetSelectEndState(Ref<UIRingMenuChild> child);
    void SetParentRingMenu(Ref<UIRingMenu> parent) { m_ParentRingMenu = std::move(parent); }
    void UpdateRotation();

    void OnCreated() override;
    void Update() override;
    // The menu's own object hears the presses that miss every button.
    void OnPointerDown(PointerEvent& event) override { OnRingMenuPointerDown(event); }
    void OnPointerUp(PointerEvent& event) override { OnRingMenuPointerUp(event); }

    /// A vertical scroll view, whose top is the least angle.
    Ref<ScrollView> m_ScrollRect;
    float m_ScrollRectMag = 1;
    float m_ClickDisableDragDistance = 32;
    Ref<UIRingMenuBackground> m_Background;
    float m_ChildDistance = 200;
    /// The radius from which the buttons come, and to which they go.
    float m_ChildOpenDistance = 200;
    float m_StartAngle = 0;
    AngleLimit m_LimitAngle;
    /// While it has no width, m_LimitAngle holds for opening too.
    AngleLimit m_LimitOpenAngle;
    bool m_IsSelectedCentering = false;
    bool m_IsClickClose = false;
    bool m_IsClosedHide = false;
    Vec3 m_SelectedLocalPositionOffset{0};
    float m_SelectedScale = 1;
    float m_DeselectedScale = 1;
    bool m_IsChildAngleLink = true;
    bool m_IsNextMenuOpenPositionClickChild = false;

    RingMenuOpenEvent onOpened;
    RingMenuCloseEvent onClosed;
    RingMenuSelectedEvent onChildSelected;
    RingMenuDeselectedEvent onChildDeselected;

private:
    struct Move {
        Vec3 from;
        Vec3 to;
        float seconds = 0;
        float elapsed = 0;
    };

    Children AllChildren() const;
    bool IsAtRest() const;
    void MoveTo(Vec3 position, float seconds);
    void StepMove();
    void StepState();
    void OpenNextMenu();
    void FitScrollContent();
    void OnScrollRectValueChange(Vec2 position);
    void OnRingMenuPointerDown(const PointerEvent& event);
    /// A tap beside the buttons closes a menu that closes on a click.
    void OnRingMenuPointerUp(const PointerEvent& event);

    State m_State = State::Close;
    Vec3 m_OriginalLocalPosition{0};
    Vec3 m_InitLocalPosition{0};
    Vec3 m_NextMenuOpenPosition{0};
    float m_ScrollBaseY = 100;
    float m_CurrentAngle = 0;
    float m_ToAngle = 0;
    std::optional<Move> m_Move;
    Ref<UIRingMenuChild> m_SelectedChild;
    Ref<UIRingMenu> m_ParentRingMenu;
    Ref<UIRingMenu> m_NextMenu;
    bool m_IsForceCloseHide = false;
    /// Scaled to base-screen units.
    Vec2 m_PointerDownPosition{0};
    bool m_IsPointerDown = false;
};
