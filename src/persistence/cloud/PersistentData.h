#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace com::tavix::saving::cloud {

/// The installation's two identities and a small string store over the save manager. The private id is made once on
/// the device and proves the account to the cloud server; the public id is the account id that the server hands out.
namespace PersistentData {

inline constexpr std::string_view PRIVATE_SAVE_KEY = "TAVIX_UNIQUE_USER_ID";
inline constexpr std::string_view PUBLIC_SAVE_KEY = "CloudSaveId";

/// Loads both ids once per process, then calls back; a later call calls back at once.
void LoadData(const Engine::Action<>& loadComplete);
const std::string& PrivateId();
const std::string& PublicId();
/// A private id was made in this process.
bool NewPrivateId();
bool IsLoadInProgress();
bool IsLoaded();
void SavePublicId(std::string_view value);

void LoadString(std::string_view key, const Engine::Action<const std::string&>& loaded);
void SaveString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// The first characters of an id and stars, for the log.
std::string Masked(std::string_view id);

}  // namespace PersistentData
}  // namespace com::tavix::saving::cloud
