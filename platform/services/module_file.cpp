/*
 * Examines a module file through one open descriptor and gives the first problem found as text.
 * The checks run from the file's type to its header, its program header table and its loadable
 * segments, and each step relies on sizes and offsets the earlier ones have accepted. Each problem
 * text starts with a verb, so that the path put before it makes a sentence.
 */
#include "platform/services/module_file.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace lb {

namespace {

constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kNativeData = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// Loops because pread may return fewer bytes than asked or be interrupted by a signal. Reaching
// the end of the file early counts as failure.
bool readAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
  auto* p = static_cast<char*>(into);
  while (size > 0) {
    ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

// Whether [offset, offset + size) lies inside a file of `fileSize` bytes, without overflow.
bool inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  // Testing the size first keeps the subtraction from wrapping. In a file of 100 bytes, 40 bytes
  // at offset 60 fit and at 61 they do not.
  return size <= fileSize && offset <= fileSize - size;
}

std::string pastTheEnd(const std::string& what, std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  std::string end = offset > UINT64_MAX - size ? "beyond 2^64" : std::to_string(offset + size);
  return "is cut short: " + what + " ends at byte " + end + ", past the end of the file (" +
         std::to_string(fileSize) + " bytes)";
}

std::optional<std::string> problemOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::string("cannot be examined: ") + std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return std::string("is not a regular file");
  const auto fileSize = static_cast<std::uint64_t>(st.st_size);

  ElfW(Ehdr) header{};
  // A short file is read as far as it goes, so 20 bytes that start with the ELF mark are reported
  // as cut short, while 3 bytes are not an ELF file.
  const std::size_t headerPart = fileSize < sizeof header ? std::size_t(fileSize) : sizeof header;
  if (!readAt(fd, &header, headerPart, 0)) return std::string("could not be read whole");
  if (headerPart < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
    return std::string("is not an ELF file");
  if (headerPart < sizeof header)
    return "is cut short: " + std::to_string(fileSize) + " bytes, less than an ELF header (" +
           std::to_string(sizeof header) + ")";
  // Must come before any wider field is used, since class and byte order decide how the rest of
  // the header is laid out.
  if (header.e_ident[EI_CLASS] != kNativeClass || header.e_ident[EI_DATA] != kNativeData)
    return std::string("is an ELF file of another kind of machine");
  if (header.e_phentsize != sizeof(ElfW(Phdr)))
    return "has program headers of " + std::to_string(header.e_phentsize) + " bytes, not " +
           std::to_string(sizeof(ElfW(Phdr)));

  // The count is a 16-bit field, so the widened product cannot overflow and the vector below stays
  // small.
  const std::uint64_t tableSize = std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr));
  if (!inside(header.e_phoff, tableSize, fileSize))
    return pastTheEnd("its program header table", header.e_phoff, tableSize, fileSize);
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!readAt(fd, segments.data(), tableSize, header.e_phoff)) return std::string("could not be read whole");
  int loadable = 0;
  for (const auto& segment : segments) {
    if (segment.p_type != PT_LOAD) continue;
    ++loadable;
    // Only the bytes taken from the file count; a segment may be larger in memory, where the rest
    // is filled with zeros.
    if (!inside(segment.p_offset, segment.p_filesz, fileSize))
      return pastTheEnd("its loadable segment " + std::to_string(loadable), segment.p_offset, segment.p_filesz,
                        fileSize);
  }
  // Also catches a table with no entries, for which the loop does not run.
  if (loadable == 0) return std::string("has no loadable segment");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> moduleFileProblem(const std::string& path) {
  // Non-blocking, so that a FIFO in the module's place cannot hold the open; nothing is read
  // from anything but a regular file.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "cannot open " + path + ": " + std::strerror(errno);
  std::optional<std::string> problem = problemOf(fd);
  ::close(fd);
  if (problem) return path + " " + *problem;
  return std::nullopt;
}

}  // namespace lb
