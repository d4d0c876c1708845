#pragma once

#include "engine/base/Callback.h"

/// The first read of the cloud's copy after an installation, which may replace saved values.
namespace CloudRead {

bool IsReadComplete();
/// Calls back once: now when the read has happened, in this launch or an earlier one, and otherwise after it.
void WhenReadComplete(const Engine::Action<>& callback);
/// For cloud saving, once it has applied the reply.
void MarkReadComplete();

}  // namespace CloudRead
