#pragma once
// LibreOffice kept from the network: its own settings never update or load a linked resource,
// and where the system allows it, it runs in a network namespace of its own, which has no
// interface but a loopback that is down.

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// Writes into the profile folder `profile` (LibreOffice's -env:UserInstallation) the settings
// that never update links on loading (Writer's Content/Update/Link "never") and block linked
// resources of documents from untrusted places (BlockUntrustedRefererLinks).
void WriteOfficeSettings(const std::filesystem::path& profile);

// `command` run through `unshare` in a network namespace of its own (mapping the user to root
// in a user namespace when not root), when a trial run of `unshare` succeeds; else `command`. The
// trial runs once per process. QUORIN_SOFFICE_NETWORK=shared skips it (to show that the settings
// hold on their own, as where containers forbid namespaces).
std::vector<std::string> WithoutNetwork(std::vector<std::string> command);

}  // namespace tools
