#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasRect.h"

namespace Tavix::LegalRequirements::Popup {

/// Sizes of the notice's texts that differ by language and by the screen's orientation.
class AdjustTextBasedOnLocale final : public Engine::Component {
public:
    enum class TextOrientationOptions { Landscape, Portrait };

    struct TextOverrideData {
        static void Describe(Engine::Fields<TextOverrideData>& fields);

        int FontSize = 0;
        int MinTextSize = 0;
        int MaxTextSize = 0;
        TextOrientationOptions Orientation = TextOrientationOptions::Landscape;
        std::string LocaleId;
    };

    AdjustTextBasedOnLocale() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AdjustTextBasedOnLocale>& fields);

    static bool DeviceOrientationMatches(TextOrientationOptions orientation);

private:
    void Awake() override;

    Engine::Ref<Engine::CanvasLabel> _textToAdjust;
    std::vector<TextOverrideData> _overrideData;
};
ENGINE_ENUM(AdjustTextBasedOnLocale::TextOrientationOptions, Landscape, Portrait);

}  // namespace Tavix::LegalRequirements::Popup

namespace Tavix::LegalRequirements::Popup::UI {

/// Taller in portrait, by the screen's height over its width.
class AspectRatioHeightScaler final : public Engine::Component {
public:
    AspectRatioHeightScaler() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AspectRatioHeightScaler>& fields) {}
    static bool IsEqualToScreenOrientation();

private:
    void Awake() override;
};

/// Keeps its height the share of a container's height that it had when it was authored.
class RelativeHeightScaler final : public Engine::Component {
public:
    RelativeHeightScaler() : Component(Passive{}) {}
    static void Describe(Engine::Fields<RelativeHeightScaler>& fields);
    /// An authoring step: the share that the rectangle has now.
    void CacheCurrentValues();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange();

    Engine::Ref<Engine::CanvasRect> m_ContainerRect;
    Engine::Ref<Engine::CanvasRect> m_RectTransform;
    float m_PercentOfContainer = 1.0f;
    bool m_IsResizing = false;
};

/// Keeps its height that of its parent.
class UIScaleToParent final : public Engine::Component {
public:
    UIScaleToParent() : Component(Passive{}) {}
    static void Describe(Engine::Fields<UIScaleToParent>& fields) {}
    void FitToParent();

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::CanvasRect> m_RectTransform;
    bool m_IsResizing = false;
};

}  // namespace Tavix::LegalRequirements::Popup::UI
