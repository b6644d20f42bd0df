// Web addresses: the check, the desktop opener (xdg-open) and the recording double.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "platform/services/web_opener.h"

extern char** environ;

namespace lb {

namespace {

constexpr std::size_t kMaxAddress = 8192;

bool hostChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; }

// host[:port], where host is a name or a bracketed IPv6 address. No user part: "a@b" shows one
// host and opens another.
bool validAuthority(std::string_view a) {
  std::string_view host = a, port;
  if (!a.empty() && a.front() == '[') {
    auto close = a.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    for (unsigned char c : a.substr(1, close - 1))
      if (!(std::isxdigit(c) || c == ':' || c == '.')) return false;
    std::string_view rest = a.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return false;
    port = rest.empty() ? rest : rest.substr(1);
    if (!rest.empty() && port.empty()) return false;
  } else {
    auto colon = a.find(':');
    if (colon != std::string_view::npos) {
      host = a.substr(0, colon);
      port = a.substr(colon + 1);
      if (port.empty()) return false;
    }
    if (host.empty() || !std::all_of(host.begin(), host.end(), [](unsigned char c) { return hostChar(c); }))
      return false;
    if (host.front() == '.' || host.front() == '-') return false;
  }
  return port.size() <= 5 && std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

bool isWebAddress(const std::string& url) {
  if (url.size() > kMaxAddress) return false;
  // Printable ASCII only: no spaces, no control characters, nothing a terminal or opener could
  // read differently.
  if (!std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; })) return false;
  std::string_view rest = url;
  if (rest.starts_with("https://"))
    rest.remove_prefix(8);
  else if (rest.starts_with("http://"))
    rest.remove_prefix(7);
  else
    return false;
  return validAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

namespace {

// Starts `xdg-open URL` from the search path, without a shell and without waiting for it.
class DesktopOpener : public WebOpener {
 public:
  ~DesktopOpener() override { reapFinished(); }

  bool open(const std::string& url) override {
    reapFinished();
    if (!isWebAddress(url)) return false;
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    children_.push_back(pid);
    return true;
  }

 private:
  std::vector<pid_t> children_;

  // Collects the openers that have exited, so that no zombie stays behind.
  void reapFinished() {
    std::erase_if(children_, [](pid_t pid) {
      int status = 0;
      pid_t r = ::waitpid(pid, &status, WNOHANG);
      return r == pid || r < 0;
    });
  }
};

}  // namespace

std::unique_ptr<WebOpener> makeDesktopOpener() { return std::make_unique<DesktopOpener>(); }

bool RecordingOpener::open(const std::string& url) {
  if (!isWebAddress(url)) return false;
  opened.push_back(url);
  return true;
}

}  // namespace lb
