#pragma once

#include "foundation/SingletonComponent.h"
#include "foundation/qmlib/www/WWWTask.h"

#include <list>

namespace QMLib {

/// Steps routines once a frame, in the order in which they were added. It takes its object with it when it goes.
template <class T>
class WWWTaskRunner : public App::SingletonComponent<T> {
public:
    void Update() override {
        for (auto task = tasks.begin(); task != tasks.end();) {
            task = task->Step() ? std::next(task) : tasks.erase(task);
        }
    }

    void OnDestroyed() override {
        App::SingletonComponent<T>::OnDestroyed();
        this->GetObject().Destroy();
    }

protected:
    std::list<SteppedRoutine> tasks;
};

/// Runs tasks through scene switches.
class WWWTaskController : public WWWTaskRunner<WWWTaskController> {
public:
    void Add(std::shared_ptr<WWWTask> task) { tasks.emplace_back(Run(std::move(task))); }

private:
    static Routine Run(std::shared_ptr<WWWTask> task) { co_await task->Resume(); }

    void OnAwake() override { GetObject().KeepAcrossScenes(); }
};

/// Runs any routines for as long as its scene lasts.
class WWWTaskManager : public WWWTaskRunner<WWWTaskManager> {
public:
    void RegisterTask(Routine routine) { tasks.emplace_back(std::move(routine)); }
};

} // namespace QMLib
