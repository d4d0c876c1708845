#pragma once

#include "core/observer/Subject.h"

/// Both at once: it has observers of its own, and registers with its authored subjects when it starts.
class SubjectObserver : public Subject, public IObserver {
public:
    static void Describe(Engine::Fields<SubjectObserver>& fields);

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override {}

protected:
    void Start() override { RegisterSubjectsList(); }
    virtual void RegisterSubjectsList();

    std::vector<Engine::Ref<Subject>> m_SubjectsList;
};
