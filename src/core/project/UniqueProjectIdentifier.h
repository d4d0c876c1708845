#pragma once

#include <string>

#include "engine/scene/Asset.h"

/// Tells one variant of the game from another, in the names of documents and in queries to the data server.
class UniqueProjectIdentifier final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<UniqueProjectIdentifier>& fields);
    /// Empty when the project has no such record.
    static std::string GlobalIdentifier();

    const std::string& Identifier() const { return m_UniqueIdentifier; }

private:
    std::string m_UniqueIdentifier;
};
