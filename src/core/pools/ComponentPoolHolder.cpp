/*
 * Declares the holder to the engine; its work is done in its Init template.
 */
#include "core/pools/ComponentPoolHolder.h"

#include "engine/assets/Fields.h"

ENGINE_CLASS(ComponentPoolHolder, Engine::Component);
