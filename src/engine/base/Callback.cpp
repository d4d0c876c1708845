/*
 * Stores a callback's body together with its owner and code address, and compares callbacks by
 * these.
 */
#include "engine/base/Callback.h"

namespace Engine {

CallbackBase::Body::~Body() = default;

void CallbackBase::Adopt(Body* body, CallbackOwner owner, const void* code, size_t codeSize) {
    m_Body.reset(body);
    body->owner = std::move(owner);
    if (code) std::memcpy(body->code.data(), code, std::min(codeSize, body->code.size()));
}

bool CallbackBase::operator==(const CallbackBase& other) const {
    if (m_Body == other.m_Body) return true;
    // An empty callback equals one whose owner is gone.
    if (!m_Body || !other.m_Body) return !*this && !other;
    // All-zero code marks a lambda, which is equal only to a copy sharing its body.
    const bool isLambda = m_Body->code == decltype(Body::code){};
    return !isLambda && m_Body->code == other.m_Body->code && m_Body->owner == other.m_Body->owner;
}

}  // namespace Engine
