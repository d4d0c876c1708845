#pragma once

#include "core/observer/Subject.h"

/// A component that registers with its authored subjects when it starts.
class Observer : public Engine::Component, public IObserver {
public:
    static void Describe(Engine::Fields<Observer>& fields);

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override {}

protected:
    void Start() override { RegisterSubjectsList(); }
    virtual void RegisterSubjectsList();

    std::vector<Engine::Ref<Subject>> m_SubjectsList;
};
