// The desktop's reachability plugin. The internet counts as reachable while the data server answers, unless the
// platform says how things stand.

#include "engine/base/AppState.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Host {
namespace {

// Tells one named game object whether the internet is reachable, and again whenever that changes.
// The native call hands the object's name to a single shared plugin, whose routine then runs
// without end, taking the platform's word or probing the data server. The constant is both the
// probe's timeout and the pause after it, so a silent server is tried about every six seconds.
constexpr float kProbeSeconds = 3.0f;

class ReachabilityPlugin final : public Engine::Tracked {
public:
    void ReportTo(std::string objectName) {
        // The old routine stops before the name changes, so only one watches at a time. Clearing
        // the last report makes sure that a new listener hears the present state even if it has
        // not changed.
        m_Watching.Stop();
        m_ObjectName = std::move(objectName);
        m_LastReport.reset();
        m_Watching = Engine::StartRoutine(this, Watch());
    }

private:
    Engine::Routine Watch() {
        for (;;) {
            // Waiting at the top keeps the branch that continues from spinning within one frame.
            co_await Engine::WaitForNextFrame();
            const Engine::Platform& platform = Engine::Platform::Current();
            // The test asks whether the platform has said anything, not whether it said yes: a
            // stated false is reported without a probe. With no statement and no server the answer
            // is false.
            if (platform.isOnline || platform.services.dataServer.empty()) {
                Report(platform.isOnline.value_or(false));
                continue;
            }

            const auto probe = Engine::WebRequest::Get(platform.services.dataServer);
            probe->SetTimeout(kProbeSeconds);
            const std::shared_ptr<Engine::AsyncOperation> sent = probe->Send();
            co_await sent;
            Report(!probe->IsNetworkError());
            // Real seconds pass even while the game's time is paused or scaled.
            co_await Engine::WaitForRealSeconds(kProbeSeconds);
        }
    }

    void Report(bool isReachable) {
        // The exchange stores the new state and returns the old one. An empty last report equals
        // neither true nor false, so the first report always goes through.
        if (std::exchange(m_LastReport, isReachable) == isReachable) return;
        if (const auto listener = Engine::GameObject::Find(m_ObjectName)) {
            listener->SendMessage("InternetIsReachableCallback", isReachable ? "true" : "false");
        }
    }

    std::string m_ObjectName;
    std::optional<bool> m_LastReport;
    Engine::RoutineHandle m_Watching;
};

Engine::Value InitializeReachabilityWrapper(const Engine::List& arguments) {
    Engine::AppState<ReachabilityPlugin>().ReportTo(arguments.at(0).ToString());
    return {};
}

ENGINE_NATIVE_METHOD("com.NativeUtilities.NetworkReachability.NetworkReachability", "InitializeReachabilityWrapper",
                     &InitializeReachabilityWrapper);

}  // namespace
}  // namespace Host
