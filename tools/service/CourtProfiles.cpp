#include "tools/service/CourtProfiles.h"

#include <filesystem>

#include "tools/quorin-format/ToolError.h"
#include "tools/service/ServiceError.h"
#include "unicode/NearestName.h"

namespace service {

CourtProfiles ReadProfileFolder(const std::string& folder) {
  CourtProfiles profiles;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".json")
      profiles.emplace(it->path().stem().string(), tools::ProfileParameters(it->path().string()));
  if (error) throw tools::BadInput(messages::Say("batch.folder-unreadable", folder, error.message()));
  return profiles;
}

void ApplyProfile(FormatRequest& request, const CourtProfiles& profiles) {
  if (!request.profile) return;
  const auto found = profiles.find(*request.profile);
  if (found == profiles.end()) {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : profiles) names.push_back(name);
    if (const auto meant = unicode::NearestName(*request.profile, names))
      throw ServiceError(400, "bad request", messages::Say("service.unknown-profile-did-you-mean", *request.profile, *meant));
    throw ServiceError(400, "bad request", messages::Say("service.unknown-profile", *request.profile));
  }
  if (!request.styleinfo) request.styleinfo = found->second.styleinfo;
  if (!request.pageinfo) request.pageinfo = found->second.pageinfo;
  if (!request.otherinfo) request.otherinfo = found->second.otherinfo;
}

}  // namespace service
