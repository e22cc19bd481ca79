/*
 * Advances the topmost of a stack of routines and removes it when its step reports the end. Tasks
 * are held by shared pointer, so a running one may change the stack.
 */
#include "board/scene/TaskStack.h"

void TaskStack::Push(engine::AnyRoutine task) {
    m_Tasks.push_back(std::make_shared<engine::SteppedRoutine>(std::move(task)));
}

void TaskStack::Pop() {
    if (m_Tasks.empty()) return;
    // A dropped task's guards may use the stack, so it goes only once the stack is in order.
    const auto dropped = std::move(m_Tasks.back());
    m_Tasks.pop_back();
}

void TaskStack::PopThrough(std::string_view kind) {
    bool isFound = false;
    while (!isFound && !m_Tasks.empty()) {
        // The kind is read before Pop removes the entry, and the matching entry goes too.
        isFound = m_Tasks.back()->Kind() == kind;
        Pop();
    }
}

void TaskStack::Step() {
    if (m_Tasks.empty()) return;
    // This copy keeps the routine alive if its own step pops it.
    const auto current = m_Tasks.back();
    if (!current->Step()) Pop();
}

std::string_view TaskStack::WaitingIn() const {
    return m_Tasks.empty() ? std::string_view() : m_Tasks.back()->InnermostKind();
}

std::vector<std::string_view> TaskStack::Waits() const {
    std::vector<std::string_view> kinds;
    for (const auto& task : m_Tasks) {
        kinds.push_back(task->InnermostKind());
    }
    return kinds;
}
