#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace Engine {

class Value;
template <class Class>
class Fields;

/// The base of scene objects, components and assets: what content can make, describe and refer to.
class Object : public Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A component goes by the name of its scene object.
    virtual const std::string& Name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }
    /// Unique among the application's objects.
    int InstanceId() const { return m_InstanceId; }
    /// The actual class, without its namespace.
    const std::string& ClassName() const;

    /// Runs once the fields have been read from content or copied from an original, before anything wakes.
    virtual void OnAfterLoad() {}
    /// Runs after a clip or timeline has written fields by name.
    virtual void OnFieldsChanged() {}
    /// Run by the content check alone, on loaded content that never wakes. Throw or log an error for a name that leads
    /// nowhere.
    virtual void OnValidate() {}

protected:
    Object();

private:
    friend class Lifetimes;

    std::string m_Name;
    int m_InstanceId;
    bool m_IsBeingDestroyed = false;
};

/// Destroys a scene object with all below it, a component or a run-time asset at the end of the frame. Until then it
/// works as before. Nothing happens to an empty reference or to a packaged asset.
void Destroy(Ref<Object> object);
/// The same, after some scaled seconds.
void Destroy(Ref<Object> object, float delaySeconds);
/// Runs the disable and destroy steps now, and empties all references. The memory lasts until the frame ends, so an
/// object may do this to itself.
void DestroyImmediate(Ref<Object> object);

}  // namespace Engine
