/*
 * Shows an object to underage players only and switches a text between its authored key and that
 * key with a suffix.
 */
#include "services/settings/agegate/AgeTextToggle.h"

#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/widgets/localized/LocalizedText.h"

using namespace Engine;

ENGINE_CLASS(AgeTextToggle, Component);

void AgeTextToggle::Describe(Fields<AgeTextToggle>& fields) {
    fields.Optional("m_ToggleObject", &AgeTextToggle::m_ToggleObject);
    fields.Optional("m_ToggleText", &AgeTextToggle::m_ToggleText);
    fields.Optional("m_OverageKeySuffix", &AgeTextToggle::m_OverageKeySuffix);
}

void AgeTextToggle::Refresh() {
    Toggle(Tavix::Advertisements::AdvertisementHelper::IsUnderage());
}

void AgeTextToggle::Toggle(bool isUnderage) {
    if (m_ToggleObject) m_ToggleObject->SetActive(isUnderage);
    if (!m_ToggleText) return;

    // Remembered once, because later the text may already hold the suffixed key: "TERMS" would
    // grow to "TERMS_14UP_14UP".
    if (!m_AuthoredKey) m_AuthoredKey = m_ToggleText->Key();
    m_ToggleText->SetKey(isUnderage ? *m_AuthoredKey : *m_AuthoredKey + m_OverageKeySuffix);
}
