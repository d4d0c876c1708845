/*
 * Registers the component with each authored subject that is set; repeating the call adds nothing,
 * since the subject's registry ignores duplicates.
 */
#include "core/observer/Observer.h"

#include "engine/assets/Fields.h"

ENGINE_CLASS(Observer, Engine::Component);

void Observer::Describe(Engine::Fields<Observer>& fields) {
    fields.Optional("m_SubjectsList", &Observer::m_SubjectsList);
}

void Observer::RegisterSubjectsList() {
    for (const Engine::Ref<Subject>& subject : m_SubjectsList) {
        if (subject) subject->RegisterObserver(this);
    }
}
