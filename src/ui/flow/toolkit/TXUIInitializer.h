#pragma once

#include <map>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "persistence/config/SwrveDynamicConfiguration.h"

namespace Engine {
class CanvasRect;
class Sprite;
class Texture;
}  // namespace Engine

namespace TavixStudios::TavixUI::ButtonEffects::JSON {

/// The remote settings of one button effect, by the effect's configuration id.
class ButtonEffectsSettings {
public:
    ButtonEffectsSettings() = default;
    explicit ButtonEffectsSettings(const Engine::Table* table);

    const std::string& FlowAction() const { return m_FlowAction; }
    /// Replaces the caller's value when the setting is present.
    void UseAgeGate(bool& value) const {
        if (m_UseAgeGate) value = *m_UseAgeGate;
    }
    std::optional<bool> UseAgeGateSetting() const { return m_UseAgeGate; }

private:
    std::string m_FlowAction;
    std::optional<bool> m_UseAgeGate;
};

}  // namespace TavixStudios::TavixUI::ButtonEffects::JSON

namespace TavixStudios::TavixUI::Configurations {

/// The toolkit's document "TavixUI".
class TavixUIConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "TavixUI";
    struct Keys {
        static constexpr std::string_view BUTTON_EFFECTS = "ButtonEffects";
    };
    struct Defaults {
        static inline const std::map<std::string, TavixStudios::TavixUI::ButtonEffects::JSON::ButtonEffectsSettings>
            BUTTON_EFFECTS;
    };

    std::string Key() const override { return std::string(CONFIG_FILENAME); }
    /// By the effects' configuration ids.
    const std::map<std::string, TavixStudios::TavixUI::ButtonEffects::JSON::ButtonEffectsSettings>&
    ButtonEffectsSettings() const {
        return m_ButtonEffectsSettings;
    }
    /// Calls the handler with the member under the key, or with null when that is not a table; nothing without it.
    static void LoadSection(const Engine::Table& table, std::string_view rootKey,
                            const std::function<void(const Engine::Table*)>& handler);

private:
    void LoadFromJsonFile(const TavixStudios::Configurations::JSONFile& document) override;
    void LoadButtonEffectsSection(const Engine::Table* section);

    std::map<std::string, TavixStudios::TavixUI::ButtonEffects::JSON::ButtonEffectsSettings> m_ButtonEffectsSettings =
        Defaults::BUTTON_EFFECTS;
};

}  // namespace TavixStudios::TavixUI::Configurations

namespace TavixStudios::TavixUI::Initialization {

/// Loads the toolkit's configuration when the application starts and passes its updates on.
class TXUIInitializer {
public:
    static constexpr std::string_view OVERRIDE_CONFIG_PATH = "DynamicConfigs/TavixUI";

    /// Null before start-up.
    static Engine::Ref<Configurations::TavixUIConfiguration> Configuration();
    /// Raised with every update of the record.
    static Engine::Event<Engine::Ref<Configurations::TavixUIConfiguration>>& ConfigurationUpdated();

    static void OnApplicationLaunch();
    static void LaunchActions();
    /// The record asset at that path, named after its file; else a new empty record named after its class. Either
    /// then loads its document by its key.
    template <class T>
    static Engine::Ref<T> Load(std::string_view overrideResourcePath);

private:
    static void OnConfigurationUpdated(TavixStudios::Configurations::DynamicConfiguration& configuration);
};

}  // namespace TavixStudios::TavixUI::Initialization

namespace TavixStudios::TavixUI::Extensions {

struct Color32Extensions {
    /// Red, green and blue become 255 minus their value; alpha too when asked.
    static Engine::Color32 Invert(Engine::Color32 color, bool includeAlpha);
};

struct ColorExtensions {
    /// Red, green and blue become 1 minus their value; alpha too when asked.
    static Engine::Color Invert(Engine::Color color, bool includeAlpha);
};

struct SceneObjectExtensions {
    template <class T>
    static Engine::Ref<T> GetOrAddComponent(const Engine::Ref<Engine::GameObject>& gameObject) {
        return gameObject->template GetOrAddComponent<T>();
    }
};

struct ObjectExtensions {
    /// Destroyed at the end of the frame; nothing for none.
    static void SafeDestroy(const Engine::Ref<Engine::Object>& target);
    static void SafeDestroyImmediate(const Engine::Ref<Engine::Object>& target);
};

struct Texture2DExtensions {
    /// A sprite over the whole texture, pivot in the middle, at 100 pixels a unit; none for none.
    static Engine::Owned<Engine::Sprite> ToSprite(const Engine::Ref<Engine::Texture>& texture,
                                                  float pixelsPerUnit = 100);
};

}  // namespace TavixStudios::TavixUI::Extensions

namespace TavixStudios::TavixUI::Layouts::Extensions {

struct RectTransformExtensions {
    /// Width, then height, each keeping the anchors; nothing for none.
    static void SetSize(const Engine::Ref<Engine::CanvasRect>& rect, Engine::Vector2 size);
};

}  // namespace TavixStudios::TavixUI::Layouts::Extensions
