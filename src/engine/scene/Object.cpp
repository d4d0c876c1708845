/*
 * Numbers objects from one app-wide counter as they are constructed, and hands their destruction
 * to Lifetimes, ignoring empty references.
 */
#include "engine/scene/Object.h"

#include "engine/base/AppState.h"
#include "engine/base/TypeName.h"
#include "engine/scene/runtime/Lifetimes.h"

namespace Engine {
namespace {

struct InstanceIds {
    int last = 0;
};

}  // namespace

// Incremented before it is read, so the first object gets 1.
Object::Object() : m_InstanceId(++AppState<InstanceIds>().last) {}

const std::string& Object::ClassName() const {
    return TypeName(typeid(*this));
}

void Destroy(Ref<Object> object) {
    if (object) AppState<Lifetimes>().DestroyAtFrameEnd(object);
}

void Destroy(Ref<Object> object, float delaySeconds) {
    if (object) AppState<Lifetimes>().DestroyAfter(object, delaySeconds);
}

void DestroyImmediate(Ref<Object> object) {
    if (object) AppState<Lifetimes>().DestroyNow({object});
}

}  // namespace Engine
