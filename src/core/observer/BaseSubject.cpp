/*
 * Keeps an ordered list of observers that may change while it is being walked: leaving blanks a
 * place, and blank places are swept out only by a registration made when no walk is running.
 */
#include "core/observer/BaseSubject.h"

using namespace Engine;

void BaseSubject::RegisterObserver(Ref<IObserver> observer) {
    if (m_WalksUnderWay == 0) std::erase(m_ObserverList, nullptr);
    if (observer && std::ranges::count(m_ObserverList, observer) == 0) m_ObserverList.push_back(observer);
}

void BaseSubject::UnregisterObserver(Ref<IObserver> observer) {
    // Erasing here would shift the later observers under a running walk's index, and one of them
    // would be skipped.
    std::ranges::replace(m_ObserverList, observer, Ref<IObserver>());
}

void BaseSubject::NotifyObservers(const Value& args) {
    struct Walk {
        Ref<BaseSubject> registry;  // an observer may destroy it
        ~Walk() {
            if (registry) --registry->m_WalksUnderWay;
        }
    } const walk{this};

    ++m_WalksUnderWay;
    for (size_t i = 0; walk.registry && i < m_ObserverList.size(); ++i) {
        if (const Ref<IObserver> observer = m_ObserverList[i]) observer->OnNotify(m_Subject, args);
    }
}

void BaseSubject::Clear() {
    m_ObserverList.clear();
}
