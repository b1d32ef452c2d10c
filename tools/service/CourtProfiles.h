#pragma once
// The court profiles a service offers by name (serve --profile-dir): each DIR/NAME.json, compiled
// once when the service starts, so that a broken profile stops the start, not a clerk's run.

#include <map>
#include <string>

#include "tools/quorin-format/ParameterFiles.h"
#include "tools/service/FormatRequest.h"

namespace service {

using CourtProfiles = std::map<std::string, tools::RunParameters>;  // by name: the file's stem

// Every *.json of `folder`. Throws tools::BadInput for a folder that cannot be read or a profile
// that does not compile.
CourtProfiles ReadProfileFolder(const std::string& folder);

// The request's strings: those of its profile where it names one, each replaced by a string the
// request gives itself. Throws ServiceError 400 for a profile the service does not offer.
void ApplyProfile(FormatRequest& request, const CourtProfiles& profiles);

}  // namespace service
