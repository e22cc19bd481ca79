#pragma once

#include "app/steps/StepSubBase.h"
#include "foundation/SingletonComponent.h"

/// The driver of a scene: it owns one step at a time, from step 0 on, and replaces it when it names the next.
template <class Driver>
class StepMainBase : public App::SingletonComponent<Driver> {
public:
    int GetStep() const { return m_StepMain; }

    void ChangeStep(int retStep) {
        if (retStep == StepSubBase::RETURN_LOOP) return;
        if (m_StepSubBase) m_StepSubBase->Destroy();
        m_StepSubBase = CreateStep(retStep);
        m_StepMain = retStep;
        if (m_StepSubBase) m_StepSubBase->Init();
    }

    void Update() override {
        if (m_StepSubBase) ChangeStep(m_StepSubBase->SubStep());
    }

protected:
    void OnAwake() override { ChangeStep(0); }

    /// Usually `return CreateSubClass<First, Second, ...>(step);`.
    virtual Ref<StepSubBase> CreateStep(int step) = 0;

    /// Adds the class at position `step` of the list to the driver's object. Empty past its end.
    template <class First, class... Others>
    Ref<StepSubBase> CreateSubClass(int step) {
        if (step == 0) return this->GetObject().template Add<First>();
        if constexpr (sizeof...(Others) > 0) return CreateSubClass<Others...>(step - 1);
        return {};
    }

private:
    int m_StepMain = 0;
    Ref<StepSubBase> m_StepSubBase;
};
