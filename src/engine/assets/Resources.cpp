/*
 * Forwards calls on assets to the ResourceStore held in AppState. Loads asked for ahead and the
 * release of unused memory are put off to the next frame and hand back an operation to wait on;
 * the other calls act at once.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Screens.h"

#include <malloc.h>

#include "engine/assets/loading/ResourceStore.h"
#include "engine/base/AppState.h"
#include "engine/scene/FrameLoop.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

std::shared_ptr<AssetRequest> AssetRequest::Start(std::string path, const std::type_info& type) {
    auto request = std::make_shared<AssetRequest>();
    // The lambda has the request only by a bare pointer, so the request itself is passed beside
    // it. A type_info lasts as long as the program, so its address can be kept.
    FrameLoop::RunNextFrame({request, [self = request.get(), path = std::move(path), type = &type] {
                                 self->m_Result = Resources::Load(path, *type);
                                 self->Finish();
                             }});
    return request;
}

Ref<Object> Resources::Load(std::string_view path, const std::type_info& type) {
    return AppState<ResourceStore>().Load(path, type);
}

bool Resources::Exists(std::string_view path) {
    return AppState<ResourceStore>().Exists(path);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    return AppState<ResourceStore>().List(folder);
}

std::string Resources::FileOf(std::string_view path, std::string_view extension) {
    return AppState<ResourceStore>().FileOf(path, extension);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    return AsyncOperation::NextFrame([] {
        // Both releases come before the trim, which can return only pages that are already free.
        AppState<ResourceStore>().ReleaseUnusedMemory();
        ReleaseIdleVideoModule();
        // What was just freed lies in the allocator's heaps in pieces too small to map apart; their pages go back too.
        malloc_trim(0);
    });
}

void Resources::UnloadAsset(Ref<Asset> asset) {
    if (asset) asset->ReleaseUnusedMemory();
}

void Resources::ReplaceScreens() {
    AppState<ResourceStore>().ReplaceScreens();
}

int Resources::ScreenGeneration() {
    // With no store to ask, the count is 0.
    const ResourceStore* store = FindAppState<ResourceStore>();
    return store ? store->ScreenGeneration() : 0;
}

}  // namespace Engine
