/*
 * Looks up optional content on disk; a missing folder, a missing file and a file system error all
 * come out as an empty string rather than an exception. The folder found here is handed back in
 * with each file stem. findContentFile does not check the stem itself, so a caller runs
 * safeContentName on it first.
 */
#include "platform/sdl/content.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace lb::sdl {

namespace {

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace

std::string findContentFolder() {
  if (const char* env = std::getenv("LOCKBOX_CONTENT"); env && *env && isFolder(env)) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  fs::path dir = exe.parent_path();
  // For /opt/a/build/game this tries /opt/a/build/content, then /opt/a/content.
  for (const fs::path& candidate : {dir / "content", dir.parent_path() / "content"})
    if (isFolder(candidate)) return candidate.string();
  return "";
}

bool safeContentName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string findContentFile(const std::string& folder, const std::string& stem,
                            std::initializer_list<const char*> extensions) {
  if (folder.empty()) return "";
  for (const char* ext : extensions) {
    fs::path p = fs::path(folder) / (stem + ext);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return "";
}

}  // namespace lb::sdl
