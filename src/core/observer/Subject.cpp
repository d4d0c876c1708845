/*
 * Declares Subject to the engine, with Engine::Component as its base.
 */
#include "core/observer/Subject.h"

#include "engine/assets/Fields.h"

ENGINE_CLASS(Subject, Engine::Component);
