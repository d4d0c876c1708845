/*
 * Keeps the start event in AppState rather than in a source, so records can subscribe before any
 * source is registered.
 */
#include "persistence/config/IConfigurationSource.h"

#include "engine/base/AppState.h"

namespace TavixStudios::Configurations {
namespace {

struct SourceEvents {
    Engine::Event<> initialized;
};

}  // namespace

Engine::Event<>& IConfigurationSource::OnDataServerInitialized() {
    return Engine::AppState<SourceEvents>().initialized;
}

}  // namespace TavixStudios::Configurations
