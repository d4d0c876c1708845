/*
 * Keeps one registered component that holds the reachability last reported by the native plugin
 * and raises an event when it changes. Instance() creates the object on demand; Awake registers
 * it, keeps it across scene loads and starts the plugin, whose answers arrive through the method
 * bound in Describe. OnDestroy frees the slot, so a later Instance() can make another.
 */
#include "core/web/TavixInternetReachability.h"

#include "engine/base/AppState.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/SceneManager.h"

namespace {

struct Registered {
    Engine::Ref<TavixInternetReachability> instance;
};

Engine::Ref<TavixInternetReachability>& Current() {
    return Engine::AppState<Registered>().instance;
}

}  // namespace

ENGINE_CLASS(TavixInternetReachability, Engine::Component);

void TavixInternetReachability::Describe(Engine::Fields<TavixInternetReachability>& fields) {
    fields.Method("InternetIsReachableCallback", &TavixInternetReachability::InternetIsReachableCallback);
}

Engine::Ref<TavixInternetReachability> TavixInternetReachability::Instance() {
    if (IsInstanceNull())
        Engine::GameObject::Create("TavixInternetReachability")->AddComponent<TavixInternetReachability>();
    // Relies on Awake having run by now, since that is what fills the slot.
    return Current();
}

bool TavixInternetReachability::IsInstanceNull() {
    return !Current();
}

void TavixInternetReachability::Awake() {
    if (IsInstanceNull()) Current() = this;
    Engine::DontDestroyOnLoad(Current()->GetGameObject());
    Engine::NativeBridge::Call("com.NativeUtilities.NetworkReachability.NetworkReachability",
                               "InitializeReachabilityWrapper", {Name()});
}

void TavixInternetReachability::OnDestroy() {
    m_ReachabilityChangedEvents.Clear();
    StopAllRoutines();
    // A second component that is destroyed must not empty the slot of the registered one.
    if (Current() == this) Current() = nullptr;
}

// The desktop has no carrier, and knows of its network only what the plugin finds out.
TavixInternetReachability::eNetworkReachability TavixInternetReachability::NetworkReachability() const {
    return m_IsInternetReachable ? eNetworkReachability::ReachableViaLocalAreaNetwork
                                 : eNetworkReachability::NotReachable;
}

void TavixInternetReachability::RegisterCallback(const Engine::Action<bool>& callback) {
    m_ReachabilityChangedEvents.Remove(callback);
    m_ReachabilityChangedEvents.Add(callback);
}

void TavixInternetReachability::InternetIsReachableCallback(std::string_view isReachable) {
    const bool state = isReachable == "true";
    // The exchange stores the new state and yields the old one, so a repeated report raises
    // nothing, nor does a first "false". Listeners already read the new value.
    if (std::exchange(m_IsInternetReachable, state) != state) m_ReachabilityChangedEvents.Raise(state);
}
