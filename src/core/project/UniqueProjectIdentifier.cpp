/*
 * Reads the project's identifier from an asset at a fixed resource path.
 */
#include "core/project/UniqueProjectIdentifier.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

ENGINE_CLASS(UniqueProjectIdentifier, Engine::Asset);

void UniqueProjectIdentifier::Describe(Engine::Fields<UniqueProjectIdentifier>& fields) {
    fields.Optional("m_UniqueIdentifier", &UniqueProjectIdentifier::m_UniqueIdentifier);
}

std::string UniqueProjectIdentifier::GlobalIdentifier() {
    const auto record = Engine::Resources::Load<UniqueProjectIdentifier>("ProjectNaming/UniqueProjectIdentifier");
    // The text is returned by value, so it does not depend on the record staying loaded.
    return record ? record->Identifier() : "";
}
