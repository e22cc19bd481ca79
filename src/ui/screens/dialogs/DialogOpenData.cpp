/*
 * Leads one dialog from opening to its answer. DialogShow, DialogCover, DialogHide and DialogClose
 * make the requested changes of state, while DialogUpdate watches the animations and makes the
 * changes that depend on their end. A covered dialog rests in Show_Wait and comes back without a
 * second opening animation; a hidden one rests in Hide_Wait and appears anew. A closing one passes
 * through Hide and Close to End, which it does not leave.
 */
#include "ui/screens/dialogs/DialogOpenData.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/screens/MenuTransition.h"

namespace {

using PlayType = MenuTransition::AnimePlayType;

void Play(Object& dialog, PlayType type) {
    MenuTransition::MenuOpenCloseAnimationPlay(dialog, type);
    MenuTransition::MenuTransitionPlay(dialog, type);
    // A dialog on its way out takes no more presses, so that a double tap never acts twice.
    dialog.GetOrAdd<CanvasGroup>()->interactable = type == PlayType::Open;
}

bool IsPlaying(Object& dialog, PlayType type) {
    return MenuTransition::IsMenuTransitionPlay(dialog) || MenuTransition::IsMenuTransitionAnimationPlay(dialog, type);
}

// The reference is tested at each call, because an earlier operation may have destroyed the
// dialog.
template <class Operation, class... Arguments>
void Tell(const Ref<MenuDialogBehaviour>& dialog, Operation operation, const Arguments&... arguments) {
    if (dialog) RunGuarded("a dialog", [&] { std::invoke(operation, *dialog, arguments...); });
}

} // namespace

void MenuDialogManager::DialogOpenData::DialogOpen() {
    m_Dialog->GetObject().SetActive(true);
    m_Dialog->GetObject().SetAsLastSibling();
    Tell(m_Dialog, &MenuDialogBehaviour::Open, m_Parameter.AnyOpenParameter);
    // The dialog may have closed itself in Open, and then its state is no longer Open and it must
    // not be shown.
    if (m_State == State::Open) DialogShow();
}

void MenuDialogManager::DialogOpenData::DialogUpdate() {
    if (m_State == State::End) return;
    // The dialog has been destroyed from elsewhere, so the entry ends without an answer to its
    // callback.
    if (!m_Dialog) return DialogEnd();

    Object& dialog = m_Dialog->GetObject();
    switch (m_State) {
    case State::Show:
        if (IsPlaying(dialog, PlayType::Open)) break;
        m_State = State::Show_Loop;
        Tell(m_Dialog, &MenuDialogBehaviour::OnOpenAnimEnd);
        break;
    case State::Show_ForWait:
        // OnOpenAnimEnd is not called under cover; it follows when DialogShow has put the state
        // back to Show.
        if (!IsPlaying(dialog, PlayType::Open)) m_State = State::Show_Wait;
        break;
    case State::Show_Loop: Tell(m_Dialog, &MenuDialogBehaviour::OnUpdate); break;
    case State::Hide:
        if (!IsPlaying(dialog, PlayType::Close)) Vanish();
        break;
    case State::Close: Answer(); break;
    default: break;
    }
}

void MenuDialogManager::DialogOpenData::DialogShow() {
    if (m_IsClose || m_State == State::End || !m_Dialog) return;

    const State before = std::exchange(m_State, State::Show);
    // An entry that was already showing only gets its state set back to Show, so DialogUpdate
    // calls OnOpenAnimEnd again once no opening animation plays.
    if (before == State::Show || before == State::Show_ForWait || before == State::Show_Loop) return;

    m_Dialog->GetObject().SetActive(true);
    if (before != State::Show_Wait) Appear();
    // Only a dialog that comes back is told of the foreground, not one shown for the first time.
    if (before != State::Open) Tell(m_Dialog, &MenuDialogBehaviour::OnForeground);
    // OnForeground may have closed the dialog, which leaves the state at Hide and makes OnShow out
    // of place.
    if (m_State == State::Show) Tell(m_Dialog, &MenuDialogBehaviour::OnShow);
}

void MenuDialogManager::DialogOpenData::DialogCover() {
    if (m_State == State::Show_Loop) m_State = State::Show_Wait;
    if (m_State == State::Show) m_State = State::Show_ForWait;
}

void MenuDialogManager::DialogOpenData::DialogHide() {
    if (!m_Dialog || m_State == State::Close || m_State == State::End) return;
    m_State = State::Hide;
    Play(m_Dialog->GetObject(), PlayType::Close);
    MenuTransition::MenuTransitionPlay(m_Background, PlayType::Close);
    Tell(m_Dialog, &MenuDialogBehaviour::OnHide, Callback<void()>());
}

void MenuDialogManager::DialogOpenData::DialogClose() {
    Log(LogLevel::Info, "CloseDialog = " + EnumName(m_Parameter.DialogId));
    // From here on DialogShow refuses, and Vanish leads to Close instead of Hide_Wait. An entry
    // that is already hidden goes through Hide once more to get there.
    m_IsClose = true;
    DialogHide();
}

void MenuDialogManager::DialogOpenData::DialogEnd() {
    // Only the first call does the work, so ending an entry twice destroys nothing twice.
    if (std::exchange(m_State, State::End) == State::End) return;
    m_Parameter.OnDialogClose = nullptr;
    if (m_Background) m_Background->Destroy();
    if (!m_Dialog) return;
    if (m_IsDestroy) {
        m_Dialog->GetObject().Destroy();
    } else {
        m_Dialog->GetObject().SetActive(false);
    }
}

void MenuDialogManager::DialogOpenData::Appear() {
    Play(m_Dialog->GetObject(), PlayType::Open);
    if (!m_Background) return;
    m_Background->SetActive(m_IsDimmed);
    MenuTransition::MenuTransitionPlay(m_Background, PlayType::Open);
}

void MenuDialogManager::DialogOpenData::Vanish() {
    // Close is handled in the next DialogUpdate, so the dialog is already out of sight when it
    // gives its answer.
    m_State = m_IsClose ? State::Close : State::Hide_Wait;
    m_Dialog->GetObject().SetActive(false);
    if (m_Background) m_Background->SetActive(false);
}

void MenuDialogManager::DialogOpenData::Answer() {
    DialogValue result;
    // Each call has its own guard: if Close throws, the callback still gets an empty-constructed
    // result, and DialogEnd runs in either case.
    RunGuarded("a closing dialog", [&] { result = m_Dialog->Close(); });
    RunGuarded("a dialog's close callback", [&] { m_Parameter.OnDialogClose(result); });
    DialogEnd();
}
