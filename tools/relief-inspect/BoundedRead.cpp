// SPDX-License-Identifier: MIT
#include "tools/relief-inspect/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

// Closes the descriptor however the read ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : FFd(fd) {}
  ~FileDescriptor() {
    if (FFd >= 0) close(FFd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return FFd; }

 private:
  int FFd;
};

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw std::runtime_error(path + ": " + what);
}

}  // namespace

std::vector<std::uint8_t> ReadBounded(const std::string& path, std::size_t maxBytes) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) Fail(path, std::string("cannot open: ") + std::strerror(errno));
  struct stat info {};
  if (fstat(file.Get(), &info) != 0) Fail(path, std::string("cannot read: ") + std::strerror(errno));
  if (S_ISDIR(info.st_mode)) Fail(path, "is a directory, not a scene file");
  const auto tooLarge = [&] {
    Fail(path, "holds more than " + std::to_string(maxBytes) + " bytes, the most accepted (see --max-bytes)");
  };
  // A regular file says its size: too large is known before anything is read.
  if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > maxBytes) tooLarge();

  std::vector<std::uint8_t> bytes;
  // A regular file fits as it is (and the one byte more that would make it too large); other
  // inputs grow as they come, to at most twice what they hold.
  if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
  std::vector<std::uint8_t> chunk(kChunk);
  for (;;) {
    // One byte past the limit tells an input of exactly the limit from a larger one.
    const std::size_t room = std::min(kChunk, maxBytes + 1 - bytes.size());
    const ssize_t n = read(file.Get(), chunk.data(), room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(path, std::string("cannot read: ") + std::strerror(errno));
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    if (bytes.size() > maxBytes) tooLarge();
  }
  return bytes;
}
