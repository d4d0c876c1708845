/*
 * Fits the legal notice to the device: one component picks font sizes by locale and orientation,
 * the others set the height of their own rectangle. The text and aspect-ratio components act once,
 * in Awake. The other two subscribe to their rectangle's SizeChanged in Awake, drop it in
 * OnDestroy, and use m_IsResizing so that their own resize does not start another.
 */
#include "services/settings/legal/LegalLayout.h"

#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "platform/localization/service/ILocalizationService.h"

namespace Tavix::LegalRequirements::Popup {

using namespace Engine;

ENGINE_CLASS(AdjustTextBasedOnLocale, Component);

void AdjustTextBasedOnLocale::TextOverrideData::Describe(Fields<TextOverrideData>& fields) {
    fields.Optional("FontSize", &TextOverrideData::FontSize);
    fields.Optional("MinTextSize", &TextOverrideData::MinTextSize);
    fields.Optional("MaxTextSize", &TextOverrideData::MaxTextSize);
    fields.Optional("Orientation", &TextOverrideData::Orientation);
    fields.Optional("LocaleId", &TextOverrideData::LocaleId);
}

void AdjustTextBasedOnLocale::Describe(Fields<AdjustTextBasedOnLocale>& fields) {
    fields.Optional("_textToAdjust", &AdjustTextBasedOnLocale::_textToAdjust);
    fields.Optional("_overrideData", &AdjustTextBasedOnLocale::_overrideData);
}

bool AdjustTextBasedOnLocale::DeviceOrientationMatches(TextOrientationOptions orientation) {
    // A square screen counts as landscape, since portrait needs the width to be strictly smaller.
    const bool isPortrait = Screen::Width() < Screen::Height();
    return orientation == (isPortrait ? TextOrientationOptions::Portrait : TextOrientationOptions::Landscape);
}

// Best fit here reaches up to the font size, so the largest size of an override caps the font size.
void AdjustTextBasedOnLocale::Awake() {
    const auto service = Localization::Services::ILocalizationService::Find();
    if (!service || !service->GetLocale() || !_textToAdjust) return;
    const std::string id = service->GetLocale()->ID();
    for (const TextOverrideData& data : _overrideData) {
        // The first entry that matches both the locale identifier and the orientation wins, and
        // later ones are not looked at. With no match the label keeps the sizes it has.
        if (data.LocaleId != id || !DeviceOrientationMatches(data.Orientation)) continue;
        // With FontSize 40 and MaxTextSize 32 the label gets 32; a MaxTextSize of 0 sets no cap,
        // so it gets 40.
        const int largest = data.MaxTextSize > 0 ? std::min(data.FontSize, data.MaxTextSize) : data.FontSize;
        _textToAdjust->SetFontSize(static_cast<float>(largest));
        // The minimum is passed on only if the label already uses best fit; an override does not
        // turn it on.
        if (_textToAdjust->BestFit()) _textToAdjust->SetBestFit(true, static_cast<float>(data.MinTextSize));
        return;
    }
}

}  // namespace Tavix::LegalRequirements::Popup

namespace Tavix::LegalRequirements::Popup::UI {

using namespace Engine;

ENGINE_CLASS(AspectRatioHeightScaler, Component);
ENGINE_CLASS(RelativeHeightScaler, Component);
ENGINE_CLASS(UIScaleToParent, Component);

bool AspectRatioHeightScaler::IsEqualToScreenOrientation() {
    return Screen::Width() < Screen::Height();
}

void AspectRatioHeightScaler::Awake() {
    if (!IsEqualToScreenOrientation()) return;
    const auto rect = GetComponent<CanvasRect>();
    if (!rect) return;
    // A rectangle 200 high on a 1080 by 1920 screen becomes 200 * 1920 / 1080, about 355.6.
    const float height = rect->Size().y * static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    rect->SetSizeDelta({0.0f, height});
}

void RelativeHeightScaler::Describe(Fields<RelativeHeightScaler>& fields) {
    fields.Optional("m_ContainerRect", &RelativeHeightScaler::m_ContainerRect);
    fields.Optional("m_PercentOfContainer", &RelativeHeightScaler::m_PercentOfContainer);
}

void RelativeHeightScaler::CacheCurrentValues() {
    if (!m_RectTransform) m_RectTransform = GetComponent<CanvasRect>();
    // A container of zero height would mean a division by zero, so the earlier share is kept.
    if (!m_ContainerRect || !m_RectTransform || m_ContainerRect->Size().y == 0.0f) return;
    // A rectangle 150 high in a container 600 high gives 0.25; at a container height of 800 the
    // handler then sets 200.
    m_PercentOfContainer = m_RectTransform->Size().y / m_ContainerRect->Size().y;
}

void RelativeHeightScaler::Awake() {
    m_RectTransform = GetComponent<CanvasRect>();
    if (m_RectTransform) m_RectTransform->SizeChanged.Add(this, &RelativeHeightScaler::OnRectTransformDimensionsChange);
}

void RelativeHeightScaler::OnDestroy() {
    if (m_RectTransform) m_RectTransform->SizeChanged.RemoveAll(this);
}

void RelativeHeightScaler::OnRectTransformDimensionsChange() {
    // The exchange sets the flag and returns its former value, so a size change raised by the call
    // below ends here. The rectangles are tested first, so that returning for a missing one leaves
    // the flag unset.
    if (!m_ContainerRect || !m_RectTransform || std::exchange(m_IsResizing, true)) return;
    m_RectTransform->SetSizeWithCurrentAnchors(RectAxis::Vertical, m_ContainerRect->Size().y * m_PercentOfContainer);
    m_IsResizing = false;
}

void UIScaleToParent::Awake() {
    m_RectTransform = GetComponent<CanvasRect>();
    if (m_RectTransform) m_RectTransform->SizeChanged.Add(this, &UIScaleToParent::FitToParent);
}

void UIScaleToParent::OnDestroy() {
    if (m_RectTransform) m_RectTransform->SizeChanged.RemoveAll(this);
}

void UIScaleToParent::FitToParent() {
    if (!m_RectTransform || std::exchange(m_IsResizing, true)) return;
    if (const Ref<CanvasRect> parent = m_RectTransform->ParentRect()) {
        m_RectTransform->SetSizeWithCurrentAnchors(RectAxis::Vertical, parent->Size().y);
    }
    // Cleared without a parent too, or every later size change would be ignored.
    m_IsResizing = false;
}

}  // namespace Tavix::LegalRequirements::Popup::UI
