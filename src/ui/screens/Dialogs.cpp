/*
 * Turns the callbacks of the dialog stack into routines that can be awaited. OpenAndWait gives the
 * stack a callback that writes into a shared slot, waits until the stack has dropped that
 * callback, and returns what the slot holds. ShowDialog and ShowDialogInstead differ only in the
 * open operation they pass to it, and the yes/no and message helpers reduce its answer to a bool.
 */
#include "ui/screens/Dialogs.h"

#include "ui/screens/MenuDialogDecide.h"

namespace {

/// Catches a dialog's answer. The wait is over when the stack lets go of the callback, called or not.
class AwaitedAnswer {
public:
    MenuDialogManager::OnDialogClose Receiver() const {
        // The callback owns a share of the slot, so it can still write safely if the waiting
        // routine has gone.
        return MenuDialogManager::OnDialogClose::Unowned([slot = m_Slot](const DialogValue& given) { *slot = given; });
    }

    Until Settled() const {
        // The count is 2 or more while a callback exists and 1 once only this object holds the
        // slot. The predicate keeps `this`, so the object must outlive the wait; OpenAndWait holds
        // it in its own frame.
        return Until([this] { return m_Slot.use_count() == 1; });
    }

    DialogValue Get() const { return *m_Slot; }

private:
    std::shared_ptr<DialogValue> m_Slot = std::make_shared<DialogValue>();
};

using OpenOperation = decltype(&MenuDialogManager::OpenDialog);

RoutineOf<DialogValue> OpenAndWait(OpenOperation open, MenuDialogId id, DialogValue arg, bool isBackgroundShow) {
    const AwaitedAnswer answer;
    // Without a stack no receiver is made, so the count is already 1 and the result is an empty
    // value, which reads as No.
    if (const auto& stack = MenuDialogManager::Instance()) {
        std::invoke(open, *stack, id, answer.Receiver(), std::move(arg), isBackgroundShow);
    }
    co_await answer.Settled();
    co_return answer.Get();
}

/// The text hangs from the top of the window, as in every notice and question of the game.
DialogParameter::OpenParameter Message(std::string title, std::string message, DialogValue custom = {}) {
    auto parameter = DialogParameter::With(std::move(custom), std::move(title), std::move(message));
    parameter.textAnchor = Alignment::UpperCenter;
    return parameter;
}

} // namespace

RoutineOf<DialogValue> ShowDialog(MenuDialogId id, DialogValue arg, bool isBackgroundShow) {
    return OpenAndWait(&MenuDialogManager::OpenDialog, id, std::move(arg), isBackgroundShow);
}

RoutineOf<DialogValue> ShowDialogInstead(MenuDialogId id, DialogValue arg, bool isBackgroundShow) {
    return OpenAndWait(&MenuDialogManager::OpenDialog_CurrentDialogHide, id, std::move(arg), isBackgroundShow);
}

RoutineOf<bool> AskYesNo(std::string title, std::string question) {
    const DialogValue answer = co_await ShowDialog(MenuDialogId::YesNo, Message(title, question));
    co_return answer.IsYes();
}

RoutineOf<bool> ShowMessage(std::string title, std::string message, std::string buttonName) {
    const MenuDialogDecide::OpenParameter custom{.ButtonName = buttonName};
    const DialogValue answer = co_await ShowDialog(MenuDialogId::Decide, Message(title, message, custom));
    co_return answer.IsYes();
}

Routine CloseAllDialogs() {
    const Ref<MenuDialogManager> stack = MenuDialogManager::Instance();
    if (!stack) co_return;
    // Shared with the callback, which may outlive this routine.
    const auto isDone = std::make_shared<bool>(false);
    stack->CloseAllDialog(Callback<void()>::Unowned([isDone] { *isDone = true; }));
    // The stack itself may vanish before it reports back, and that also ends the wait.
    co_await Until([&] { return *isDone || !stack; });
}

void OpenMessage(std::string title, std::string message, MenuDialogManager::OnDialogClose onClose) {
    // Without a stack the message is dropped and onClose is not called.
    if (const auto& stack = MenuDialogManager::Instance()) {
        stack->OpenDialog(MenuDialogId::Decide, std::move(onClose), Message(std::move(title), std::move(message)));
    }
}
