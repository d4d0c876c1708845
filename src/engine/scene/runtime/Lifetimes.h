#pragma once

#include <map>

#include "engine/scene/Asset.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

/// Holds the memory of all scene objects and assets, and is the one place where they are destroyed.
class Lifetimes {
public:
    ~Lifetimes();

    template <class T>
    T& Keep(std::unique_ptr<T> object) {
        T& kept = *object;
        m_Objects.emplace(kept.InstanceId(), std::move(object));
        return kept;
    }
    void Enable(Asset& asset);

    void DestroyAtFrameEnd(Ref<Object> object) { m_Doomed.push_back(object); }
    void DestroyAfter(Ref<Object> object, float seconds) { m_Delayed.push_back({object, seconds}); }
    /// All disable steps run, then all destroy steps, and only then do references empty.
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyContents(Scene& scene);
    /// The scenes' objects, then templates and assets, the newest first.
    void DestroyEverything();

    void EndFrame();

    /// Scene objects, templates and assets.
    size_t ObjectCount() const { return m_Objects.size(); }

private:
    struct Delayed {
        Ref<Object> object;
        float secondsLeft;
    };

    void Collect(Object& object, std::vector<Ref<Object>>& batch);
    static void Disable(Object& object);
    static void Finish(Object& object);
    void Bury(Object& object);
    void FreeBuried();

    std::map<int, std::unique_ptr<Object>> m_Objects;
    std::vector<Ref<Object>> m_Doomed;
    std::vector<Delayed> m_Delayed;
    std::vector<std::unique_ptr<Object>> m_Buried;  // no reference reaches them, but their methods may still be running
    bool m_IsShuttingDown = false;
};

}  // namespace Engine
