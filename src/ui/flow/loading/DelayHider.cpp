/*
 * Listens to the flow manager's news and switches a cover on and off on low-tier devices. Each
 * notification is a table that pairs a reaction time with a view; OnNotify matches the pairs
 * against the configured keys and calls OnStart or OnStop, which the subclass fills in with a
 * loading animation. A running flag keeps the two calls in alternation.
 */
#include "ui/flow/loading/DelayHider.h"

#include "presentation/quality/LODManager.h"
#include "ui/flow/loading/LoadingScreenAnimator.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

ENGINE_CLASS(DelayHider, Observer);
ENGINE_CLASS(CountryCodeGetterDelay, DelayHider);

void DelayHider::Describe(Fields<DelayHider>& fields) {
    fields.Optional("m_UseFlowManager", &DelayHider::m_UseFlowManager);
    fields.Optional("m_OnStartActionKey", &DelayHider::m_OnStartActionKey);
    fields.Optional("m_OnStartActivationTime", &DelayHider::m_OnStartActivationTime);
    fields.Optional("m_OnStopActionKey", &DelayHider::m_OnStopActionKey);
    fields.Optional("m_OnStopActivationTime", &DelayHider::m_OnStopActivationTime);
    fields.Optional("m_ForceStopKeys", &DelayHider::m_ForceStopKeys);
}

void DelayHider::Awake() {
    if (m_UseFlowManager) FlowManager::Instance()->RegisterObserver(this);
}

void DelayHider::OnDestroy() {
    Observer::OnDestroy();
    // The manager may already be gone when this object is destroyed, so it is checked first.
    if (m_UseFlowManager && !FlowManager::IsInstanceNull()) FlowManager::Instance()->UnregisterObserver(this);
}

void DelayHider::OnNotify(Ref<ISubject>, const Value& args) {
    const Table* news = args.TryAs<Table>();
    if (!news || !m_UseFlowManager || !LOD::LODManager::IsLowTierDevice()) return;

    for (const auto& [key, value] : *news) {
        if (value.IsNull()) continue;
        const std::string text = value.ToString();
        // Both halves have to match: with the key "Shop" and the time TO, an entry FROM "Shop"
        // does not start it.
        const bool starts = text == m_OnStartActionKey && key == EnumName(m_OnStartActivationTime);
        // A force-stop key counts under either reaction time, unlike the normal stop key.
        const bool stops = (text == m_OnStopActionKey && key == EnumName(m_OnStopActivationTime)) ||
                           std::ranges::count(m_ForceStopKeys, text) > 0;
        if (!m_IsRunning && starts) {
            OnStart();
            m_IsRunning = true;
            // Returning here limits one notification to one change, so a table that holds both a
            // start and a stop does not do both.
            return;
        }
        if (m_IsRunning && stops) {
            OnStop();
            m_IsRunning = false;
            return;
        }
    }
}

void CountryCodeGetterDelay::Describe(Fields<CountryCodeGetterDelay>& fields) {
    fields.Optional("m_AnimatorObject", &CountryCodeGetterDelay::m_AnimatorObject);
}

void CountryCodeGetterDelay::OnStart() {
    // Without an animator nothing is shown, yet the base still tracks the running state.
    if (!m_AnimatorObject) return;
    m_AnimatorObject->GetGameObject()->SetActive(true);
    m_AnimatorObject->StartAnimation(nullptr);
}

void CountryCodeGetterDelay::OnStop() {
    if (!m_AnimatorObject) return;
    m_AnimatorObject->EndAnimationSequence(nullptr);
    m_AnimatorObject->GetGameObject()->SetActive(false);
}
