/*
 * Destroys its whole game object during Awake, not just this component.
 */
#include "core/rendering/EditorOnly.h"

#include "engine/assets/Fields.h"

ENGINE_CLASS(EditorOnly, Engine::Component);

void EditorOnly::Awake() {
    Engine::DestroyImmediate(GetGameObject());
}
