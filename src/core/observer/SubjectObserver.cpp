/*
 * Does for a component that is itself a subject what Observer does for a plain one: it registers
 * with the authored subjects that are set.
 */
#include "core/observer/SubjectObserver.h"

#include "engine/assets/Fields.h"

ENGINE_CLASS(SubjectObserver, Subject);

void SubjectObserver::Describe(Engine::Fields<SubjectObserver>& fields) {
    fields.Optional("m_SubjectsList", &SubjectObserver::m_SubjectsList);
}

void SubjectObserver::RegisterSubjectsList() {
    for (const Engine::Ref<Subject>& subject : m_SubjectsList) {
        if (subject) subject->RegisterObserver(this);
    }
}
