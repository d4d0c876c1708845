/*
 * Tries out content ahead of play: a temporary log listener gathers the error lines while every
 * listed path that can stand alone is loaded.
 */
#include "engine/assets/loading/ContentCheck.h"

#include <algorithm>
#include <mutex>

#include "engine/assets/Node.h"
#include "engine/assets/Resources.h"
#include "engine/assets/loading/ResourceStore.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

namespace {

// With `params` of size 2 and icon null this is true, as null marks a param without a default.
bool NeedsArguments(const Node& file) {
    const Node* parameters = file.Find("params");
    return parameters && std::ranges::any_of(parameters->Items(), &Node::IsNull);
}

}  // namespace

std::vector<std::string> LoadEveryFile() {
    std::mutex mutex;
    std::vector<std::string> errors;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        if (level >= LogLevel::Error) errors.emplace_back(line);
    });
    ResourceStore& store = AppState<ResourceStore>();
    for (const std::string& path : Resources::List("")) {
        const Node* file = store.FindNode(path);
        if (!file || NeedsArguments(*file)) continue;
        Guarded([&] {
            // A load can return null without logging, so the path is reported here.
            if (!Resources::Load<Object>(path)) Log::Error("{}: could not be loaded", path);
        });
    }
    // The listener refers to this call's locals and must be gone before they are.
    Log::RemoveListener(listener);
    return errors;
}

}  // namespace Engine
