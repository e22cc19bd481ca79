/*
 * Runs a stack of coroutines as one routine: m_Root is the outermost frame, m_Leaf the one to
 * resume, and the caller pointers link them. Advance resumes the leaf until something calls
 * WaitFor or the chain is done. Awaiting another routine calls Enter, which makes it the new leaf,
 * and finishing returns to its caller. Frames are destroyed while suspended, so Stop on a running
 * chain merely sets a flag that Advance acts on afterwards.
 */
#include "engine/scene/RoutineChain.h"

#include "engine/core/Log.h"
#include "engine/scene/Waits.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::weak_ptr<RoutineChain>> g_Chains;
uint64_t g_WaitCount = 0;

void ForgetEndedChains() {
    std::erase_if(g_Chains, [](const auto& chain) { return chain.expired(); });
}

} // namespace

std::shared_ptr<RoutineChain> RoutineChain::Create(RoutineFrame* root) {
    // Sweeping when the list is full reuses expired slots before the vector has to grow.
    if (g_Chains.size() == g_Chains.capacity()) ForgetEndedChains();
    auto chain = std::make_shared<RoutineChain>(root);
    g_Chains.push_back(chain);
    return chain;
}

void RoutineChain::DropOrphansEverywhere() {
    ForgetEndedChains();
    // Goes through a copy, because destroying frames can run code that creates chains and so
    // changes the list.
    for (const auto& entry : std::vector(g_Chains)) {
        const auto chain = entry.lock();
        if (chain && !chain->m_IsRunning) chain->DropOrphans();
    }
}

RoutineChain::RoutineChain(RoutineFrame* root) : m_Root(root) {
    if (!root) return;
    m_Kind = root->kind;
    Enter(m_Root);
}

RoutineChain::~RoutineChain() {
    FreeFrames();
}

void RoutineChain::Advance() {
    if (m_IsRunning || IsDone()) return;
    // The resumed code may drop the last outside pointer to this chain.
    const auto keepAlive = shared_from_this();
    DropOrphans();
    if (IsDone()) return;

    m_IsRunning = true;
    try {
        if (!m_Wait || m_Wait->IsOver()) RunToNextWait();
    } catch (...) {
        LogCurrentException(InnermostKind());
        m_IsStopped = true;
    }
    m_IsRunning = false;
    if (m_IsStopped) FreeFrames();
}

void RoutineChain::Stop() {
    m_IsStopped = true;
    if (m_IsRunning) return;
    const auto keepAlive = shared_from_this();
    FreeFrames();
}

bool RoutineChain::WaitsForEndOfFrame() const {
    return m_Wait && m_Wait->IsForEndOfFrame();
}

void RoutineChain::Enter(RoutineFrame*& callee) {
    callee->chain = this;
    callee->caller = m_Leaf;
    // Points at the caller's own variable, or at m_Root for the outermost frame, so that
    // DropOrphans can clear it.
    callee->holder = &callee;
    callee->ownerMemory = callee->owner.lock();
    m_Leaf = callee;
}

void RoutineChain::WaitFor(Wait& wait) {
    m_Wait = &wait;
    m_WaitOrder = ++g_WaitCount;
}

void RoutineChain::RunToNextWait() {
    m_Wait = nullptr;
    while (!m_Wait && !IsDone()) {
        m_Leaf->handle.resume();
        // If the resumed frame has just awaited another routine, m_Leaf is already that new frame,
        // which is not done and is resumed in the next round.
        if (m_Leaf->handle.done()) LeaveFinishedFrame();
        if (!m_Wait) DropOrphans();
    }
}

void RoutineChain::LeaveFinishedFrame() {
    // The error goes to Advance, which logs it and ends the whole chain; the calling coroutines do
    // not get to catch it.
    if (m_Leaf->error) std::rethrow_exception(m_Leaf->error);
    // The finished frame is not destroyed here, since its caller still reads the result from it.
    m_Leaf = m_Leaf->caller;
    if (!m_Leaf) m_IsStopped = true;
}

// The caller of a dropped frame goes on, as if that routine had returned.
void RoutineChain::DropOrphans() {
    RoutineFrame* outermost = nullptr;
    // The last match is the outermost. If A awaits B, B awaits C, and the owners of B and C are
    // gone, B is dropped, C goes with it through its holder, and A becomes the leaf.
    for (RoutineFrame* frame = m_Leaf; frame; frame = frame->caller) {
        if (frame->ownerLife && !*frame->ownerLife) outermost = frame;
    }
    if (!outermost) return;

    m_Leaf = outermost->caller;
    m_Wait = nullptr;
    const bool wasRunning = std::exchange(m_IsRunning, true); // The frame's guards may stop this chain.
    // The holder is cleared first, so that it does not destroy the frame again.
    std::exchange(*outermost->holder, nullptr)->handle.destroy();
    m_IsRunning = wasRunning;
    if (m_IsStopped && !m_IsRunning) FreeFrames();
}

void RoutineChain::FreeFrames() {
    m_Leaf = nullptr;
    m_Wait = nullptr;
    if (RoutineFrame* root = std::exchange(m_Root, nullptr)) root->handle.destroy();
}

} // namespace engine
