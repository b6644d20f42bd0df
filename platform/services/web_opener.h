// Opens a web page in the desktop's browser. Only http:// and https:// addresses are opened; the
// opener is started with an argument vector, never through a shell.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lb {

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // false when the address is refused or the opener could not be started.
  virtual bool open(const std::string& url) = 0;
};

// "http://" or "https://" (lower case), then a host: a name of letters, digits, '.' and '-', or
// a bracketed IPv6 address, optionally ":port"; no user part ("user@"). The whole address is
// printable ASCII (no spaces, no control characters) and at most 8192 bytes.
bool isWebAddress(const std::string& url);
// Starts `xdg-open URL` from the search path with posix_spawnp and does not wait for it; openers
// that have exited are collected on later calls and when the opener is destroyed.
std::unique_ptr<WebOpener> makeDesktopOpener();

// Records the addresses it would open (refused ones are not recorded).
class RecordingOpener : public WebOpener {
 public:
  bool open(const std::string& url) override;
  std::vector<std::string> opened;
};

}  // namespace lb
