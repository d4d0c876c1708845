/*
 * Keeps its object's active state in step with the reachability service, from Awake until
 * OnDestroy.
 */
#include "ui/widgets/buttons/ToggleInternet.h"

#include "core/web/TavixInternetReachability.h"

ENGINE_CLASS(ToggleInternet, Engine::Component);

void ToggleInternet::OnDestroy() {
    if (!TavixInternetReachability::IsInstanceNull())
        TavixInternetReachability::Instance()->UnRegisterCallback({this, &ToggleInternet::OnInternetStatusChanged});
}

void ToggleInternet::Awake() {
    const auto reachability = TavixInternetReachability::Instance();
    reachability->RegisterCallback({this, &ToggleInternet::OnInternetStatusChanged});
    // Applies the present state at once instead of waiting for the first callback.
    OnInternetStatusChanged(reachability->IsInternetReachable());
}
