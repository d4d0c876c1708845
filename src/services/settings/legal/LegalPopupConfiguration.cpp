/*
 * Turns the document's parsed table into the fields that the notice reads, with a default given
 * for each lookup. Links that are not tables are skipped.
 */
#include "services/settings/legal/LegalPopupConfiguration.h"

namespace Tavix::LegalRequirements::Popup {

using namespace Engine;
namespace Hashtable = TavixStudios::Extensions::HashtableExtensions;

ENGINE_CLASS(LegalPopupConfiguration, TavixStudios::Configurations::SwrveDynamicConfiguration);

PopupItem::PopupItem(const Table& item) : m_Text(Hashtable::GetValue<std::string>(item, "Text", "")) {
    // A URL that is not a table leaves the map empty, and GetUrl then gives the built-in default
    // address.
    if (const Table* urls = item.Get("URL").TryAs<Table>()) m_UrlMap.Load(*urls);
    m_UseAgeGate = Hashtable::GetValue(item, "UseAgeGate", true);
}

const LegalPopupConfiguration::ExternalLogo& LegalPopupConfiguration::Defaults::ESRB() {
    static const ExternalLogo logo{.Show = true, .CanTap = true, .Url = "", .UseAgeGate = true};
    return logo;
}

void LegalPopupConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // A document without content leaves the values of the previous load in place.
    if (!ContainsContent(document)) return;
    const Table& values = document.Values();
    m_Enabled = Hashtable::GetValue(values, "Enabled", false);
    m_TitleKey = Hashtable::GetValue<std::string>(values, "TitleKey", "");
    m_MessageKey = Hashtable::GetValue<std::string>(values, "MessageKey", "");
    // LegalView loads the same object again at each opening, so without this the links would pile
    // up.
    m_Links.clear();
    if (const List* links = values.Get("Links").TryAs<List>()) {
        for (const Value& link : *links) {
            if (const Table* item = link.TryAs<Table>()) m_Links.emplace_back(*item);
        }
    }
    m_ShowESRB = Hashtable::GetValue(values, "ShowESRB", true);
    m_ShowCloseButton = Hashtable::GetValue(values, "ShowCloseButton", false);
    m_InternalForceShow = Hashtable::GetValue(values, "InternalForceShow", false);
    // The logo is read as JSON text. The default is turned into text as well, so both cases go
    // through the same FromJson call.
    const std::string logo = Hashtable::GetValue<std::string>(values, "ESRB", Defaults::ESRB().ToJson());
    m_ESRBLogo = ExternalLogo::FromJson(logo, Defaults::ESRB());
}

}  // namespace Tavix::LegalRequirements::Popup
