#pragma once

// The operating system's name and version as the diagnostics show it: the distribution's
// pretty name from os-release when there is one, then the kernel's name and release.

#include <string>
#include <string_view>

namespace app {

// The distribution's name from the text of an os-release file: PRETTY_NAME, else NAME and
// VERSION; empty when the text names none.
std::string OsReleaseName(std::string_view text);

// The text of /etc/os-release, else of /usr/lib/os-release; empty when neither is there.
std::string ReadOsRelease();

// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64"; the kernel part alone when no
// os-release file names the distribution.
std::string OsVersionText();

// The same from given texts: an os-release file's content and uname's system name and
// release (either may be empty).
std::string OsVersionText(const std::string& osRelease, const std::string& kernelName,
                          const std::string& kernelRelease);

}  // namespace app
