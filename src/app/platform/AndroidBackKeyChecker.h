#pragma once

#include "foundation/SingletonComponent.h"

namespace engine {
class NativeQuestion;
} // namespace engine

/// Turns the back key into the question whether to quit. It is for scenes without the system canvas, which routes that
/// key by itself: with both, both would answer.
class AndroidBackKeyChecker : public App::SingletonComponent<AndroidBackKeyChecker> {
public:
    using EventHandlerOpen = Callback<void()>;
    /// Its argument is false, whatever the answer was.
    using EventHandlerClose = Callback<void(bool)>;

    static bool EnableQuit();
    static void SetEnableQuit(bool enable);
    static void AddHandler(EventHandlerOpen open, EventHandlerClose close);
    /// Removes the handlers that belong to `owner`.
    static void DeleteHandler(const Tracked* owner);

    void OnStarted() override;
    void Update() override;

private:
    void OnOpenDialog();
    void OnCloseDialog();
    void OnResult(bool isYes);

    Ref<NativeQuestion> m_Question;
    bool m_enableQuit = false;
    bool m_nowOpen = false;
    Event<> m_openHandler;
    Event<bool> m_closeHandler;
};
