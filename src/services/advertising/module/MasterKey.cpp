#include "services/advertising/module/MasterKey.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "persistence/json/TavixJson.h"

namespace Tavix::Advertisements {

MasterKey::MasterKey(const std::string& path) {
    if (path.empty() || !Engine::Resources::Exists(path)) return;
    const Engine::Ref<Engine::TextAsset> text = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!text) return;
    const Engine::Value parsed = TavixStudios::JsonUtilities::TavixJson::jsonDecode(text->Text());
    const Engine::Table* table = parsed.TryAs<Engine::Table>();
    KeyInfo info;
    if (table) {
        if (const Engine::List* ids = table->Get("ids").TryAs<Engine::List>(); ids && !ids->empty()) {
            for (const Engine::Value& id : *ids) info.m_IDs.push_back(id.ToString());
        }
        if (const std::string* hash = table->Get("hash").TryAs<std::string>(); hash && !hash->empty())
            info.m_Hash = *hash;
    }
    m_LiveKeysInfo = std::move(info);
}

std::string MasterKey::SaltFor(const std::string& path) {
    std::string salt = Engine::Strings::ToUpper(path);
    std::ranges::reverse(salt);
    return salt;
}

void MasterKey::Load(const std::string& salt) {
    if (!m_LiveKeysInfo || m_LiveKeysInfo->m_IDs.empty()) return;
    std::string joined;
    for (const std::string& id : m_LiveKeysInfo->m_IDs) joined += id;
    m_ComputedHash = AdKeyEncryption::SHA1HashStringForUTF8String(salt, joined);
}

bool MasterKey::SecuritySignMatch() const {
    if (!m_LiveKeysInfo || m_LiveKeysInfo->m_Hash.empty()) return false;
    return m_ComputedHash == m_LiveKeysInfo->m_Hash;
}

const std::vector<std::string>& MasterKey::AppKeys() const {
    static const std::vector<std::string> kNone;
    return m_LiveKeysInfo ? m_LiveKeysInfo->m_IDs : kNone;
}

std::string AdKeyEncryption::SHA1HashStringForUTF8String(const std::string& salt, const std::string& data) {
    return Engine::Crypto::ToHex(Engine::Crypto::Sha512(data + salt));
}

}  // namespace Tavix::Advertisements
