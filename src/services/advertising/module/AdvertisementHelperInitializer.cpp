// The module's records, which only content names.
#include "core/initialization/ModuleInitializer.h"
#include "services/advertising/front/AdvertisementHelper.h"

using namespace Tavix::Initialization;

namespace Tavix::Advertisements {

class AdvertisementHelperSettings final : public ModuleSettings {};

class AdvertisementHelperInitializer final : public ModuleInitializer<AdvertisementHelperSettings> {
    void InitializeModule() override {
        AdvertisementHelper::Initialize();
        OnSuccess();
    }
    bool IsModuleInitialized() const override { return AdvertisementHelper::Initialized(); }
};

ENGINE_CLASS(AdvertisementHelperSettings, ModuleSettings);
ENGINE_CLASS(AdvertisementHelperInitializer, ModuleInitializer<AdvertisementHelperSettings>);

}  // namespace Tavix::Advertisements
