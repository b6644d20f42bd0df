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

bool isWebAddress(const std::string& url);
std::unique_ptr<WebOpener> makeDesktopOpener();

class RecordingOpener : public WebOpener {
 public:
  bool open(const std::string& url) override;
  std::vector<std::string> opened;
};

}  // namespace lb
