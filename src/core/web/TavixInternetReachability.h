#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Whether the internet can be reached, as the native plugin last reported it.
class TavixInternetReachability final : public Engine::Component {
public:
    enum class eNetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

    static void Describe(Engine::Fields<TavixInternetReachability>& fields);
    /// Makes one where there is none.
    static Engine::Ref<TavixInternetReachability> Instance();
    static bool IsInstanceNull();
    /// Reachable as last reported; false while there is none, which this does not make.
    static bool IsOnline() { return !IsInstanceNull() && Instance()->IsInternetReachable(); }

    TavixInternetReachability() : Component(Passive{}) {}

    /// False until the first report, which never comes in the frame of the creation.
    bool IsInternetReachable() const { return m_IsInternetReachable; }
    eNetworkReachability NetworkReachability() const;

    /// Hears each change. A callback is held once; registering it again moves it to the end.
    void RegisterCallback(const Engine::Action<bool>& callback);
    void UnRegisterCallback(const Engine::Action<bool>& callback) { m_ReachabilityChangedEvents.Remove(callback); }

    /// The plugin's message. Only exactly "true" is reachable.
    void InternetIsReachableCallback(std::string_view isReachable);

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Event<bool> m_ReachabilityChangedEvents;
    bool m_IsInternetReachable = false;
};
