#include "engine/core/Callback.h"
#include "engine/core/Guard.h"
#include "engine/scene/World.h"
#include "tests/support/FaultWatch.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> g_Trace;

struct Actor : Component {
    void OnCreated() override { g_Trace.push_back("created"); }
    void OnStarted() override { g_Trace.push_back("started"); }
    void Update() override { g_Trace.push_back("update"); }
    void LateUpdate() override { g_Trace.push_back("late"); }
    void OnDestroyed() override { g_Trace.push_back("destroyed"); }
};

struct Worker : Component {
    bool isBusy = false;

    Routine Tick(std::string name) {
        for (;;) {
            co_await NextFrame();
            g_Trace.push_back(name);
        }
    }

    Routine AfterDrawing() {
        co_await EndOfFrame();
        g_Trace.push_back("end of frame");
    }

    RoutineOf<int> Slow(int answer) {
        const auto busy = Hold(isBusy);
        co_await Seconds(0.5);
        co_return answer;
    }

    Routine Rest() {
        const auto busy = Hold(isBusy);
        co_await Seconds(100);
    }

    Routine Ask() { g_Trace.push_back(std::to_string(co_await Slow(42))); }

    Routine Visit(Ref<Worker> other) {
        co_await other->Rest();
        g_Trace.push_back("back");
    }

    Routine DestroySelf() {
        const auto busy = Hold(isBusy);
        co_await NextFrame();
        GetObject().DestroyNow();
        g_Trace.push_back("still on the stack");
        co_await NextFrame();
        g_Trace.push_back("never");
    }

    Routine Follow(Ref<Worker> other) {
        co_await NextFrame();
        other->isBusy = true;
    }
};

class RoutineTest : public testing::Test {
protected:
    RoutineTest() { g_Trace.clear(); }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world.RunFrame(1.0f / 30);
        }
    }

    World world;
    Ref<Worker> worker = Object::Create("worker")->Add<Worker>();
};

Routine DropOwnHolder(std::unique_ptr<SteppedRoutine>* holder) {
    const auto note = Finally([] { g_Trace.push_back("freed"); });
    holder->reset();
    g_Trace.push_back("dropped");
    co_await NextFrame();
}

} // namespace

TEST_F(RoutineTest, AFrameRunsInOrder) {
    world.AddToPhase(Phase::Drawing, [] { g_Trace.push_back("drawing"); });
    world.AddToPhase(Phase::Animation, [] { g_Trace.push_back("animation"); });
    world.AddToPhase(Phase::Input, [] { g_Trace.push_back("input"); });
    worker->StartRoutine(worker->AfterDrawing());
    worker->StartRoutine(worker->Tick("routine"));
    const auto actor = Object::Create("actor")->Add<Actor>();
    world.AddToPhase(Phase::Layout, [actor] { actor->GetObject().Destroy(); });
    Run(1);
    EXPECT_THAT(g_Trace, ElementsAre("created", "input", "started", "update", "routine", "animation", "late", "drawing",
                                     "end of frame", "destroyed"));
    EXPECT_FALSE(actor);
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderInWhichTheyLastWaited) {
    worker->StartRoutine(worker->Tick("old"));
    world.AddToPhase(Phase::Input, [this, once = true]() mutable {
        if (std::exchange(once, false)) worker->StartRoutine(worker->Tick("new"));
    });
    Run(2);
    EXPECT_THAT(g_Trace, ElementsAre("old", "new", "old"));
}

TEST_F(RoutineTest, ANestedRoutineGivesItsResultOnTime) {
    const RoutineHandle handle = worker->StartRoutine(worker->Ask());
    EXPECT_TRUE(worker->isBusy);
    worker->SetEnabled(false);
    Run(14);
    EXPECT_TRUE(handle.IsRunning());
    Run(1);
    EXPECT_THAT(g_Trace, ElementsAre("42"));
    EXPECT_FALSE(worker->isBusy);
}

TEST_F(RoutineTest, SwitchingOffEndsItAndGivesGuardsBack) {
    const RoutineHandle handle = worker->StartRoutine(worker->Ask());
    worker->GetObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(worker->isBusy);
}

TEST_F(RoutineTest, ItMayDestroyItsOwnObject) {
    worker->StartRoutine(worker->DestroySelf());
    Run(3);
    EXPECT_THAT(g_Trace, ElementsAre("still on the stack"));
}

TEST_F(RoutineTest, ACallerGoesOnWhenTheCalleesObjectIsDestroyed) {
    const auto other = Object::Create("other")->Add<Worker>();
    worker->StartRoutine(worker->Visit(other));
    other->GetObject().Destroy();
    Run(2);
    EXPECT_THAT(g_Trace, ElementsAre("back"));
}

TEST_F(RoutineTest, AnEmptyRefEndsOnlyThatRoutine) {
    ExpectedFaults faults;
    worker->StartRoutine(worker->Follow(nullptr));
    worker->StartRoutine(worker->Tick("goes on"));
    Run(1);
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("Worker::Follow")));
    EXPECT_THAT(g_Trace, ElementsAre("goes on"));
}

TEST_F(RoutineTest, ASteppedRoutineKnowsItsKindAndMayDropItself) {
    EXPECT_EQ(SteppedRoutine(worker->Tick("a")).Kind(), worker->Tick("b").Kind());
    EXPECT_NE(worker->Tick("a").Kind(), worker->Ask().Kind());

    std::unique_ptr<SteppedRoutine> holder;
    holder = std::make_unique<SteppedRoutine>(DropOwnHolder(&holder));
    EXPECT_FALSE(holder->Step());
    EXPECT_THAT(g_Trace, ElementsAre("dropped", "freed"));
}

TEST_F(RoutineTest, AListenerFallsSilentWithItsOwner) {
    Event<int> event;
    event.Add(worker, [this](int) { worker->GetObject().DestroyNow(); });
    event.Add(worker, [](int) { g_Trace.push_back("too late"); });
    event.Invoke(1);
    EXPECT_TRUE(g_Trace.empty());
}
