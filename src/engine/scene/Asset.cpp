/*
 * Hands run-time assets to the application's Lifetimes, which keeps and enables them, and makes
 * the copies behind Clone.
 */
#include "engine/scene/Asset.h"

#include "engine/assets/fields/ClassInfo.h"
#include "engine/base/AppState.h"
#include "engine/scene/runtime/Lifetimes.h"

namespace Engine::Detail {

void AdoptAsset(std::unique_ptr<Asset> asset) {
    Lifetimes& lifetimes = AppState<Lifetimes>();
    lifetimes.Enable(lifetimes.Keep(std::move(asset)));
}

Ref<Asset> CloneAsset(const Asset& original) {
    const ClassInfo& info = ClassInfo::Of(original);
    std::unique_ptr<Asset> copy = info.Make<Asset>();
    // Taken now, because the move below leaves `copy` empty.
    const Ref<Asset> result = copy.get();
    copy->SetName(original.Name() + "(Clone)");
    info.CopyFields(*copy, original, RefMap());
    // Runs once the fields are copied and before the asset is enabled.
    copy->OnAfterLoad();
    AdoptAsset(std::move(copy));
    return result;
}

}  // namespace Engine::Detail
