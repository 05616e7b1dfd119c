// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading settings files. The file is opened without blocking and checked by
// its descriptor, so a FIFO or a device is refused at once and a file swapped
// after the check cannot slip through.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "settings/core/Settings.h"

namespace settings {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

ReadResult Refuse(const char* text, const std::string& name) {
  return {std::nullopt, Say(text, {Verbatim(name)})};
}

// At most `limit` bytes; a read that fails ends the bytes where it failed.
std::string ReadAtMost(int fd, std::size_t limit) {
  std::string bytes;
  char buffer[65536];
  while (bytes.size() < limit) {
    const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

}  // namespace

ReadResult ReadSettingsFile(const std::string& path, std::string_view program) {
  // The name as messages show it: the last part of the path.
  const std::string shown = path.substr(path.rfind('/') + 1);
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR)
      return Refuse(QT_TRANSLATE_NOOP("settings", "The file %1 does not exist."), shown);
    if (error == EACCES || error == EPERM)
      return Refuse(QT_TRANSLATE_NOOP("settings", "The file %1 cannot be read: no permission."),
                    shown);
    return Refuse(QT_TRANSLATE_NOOP("settings", "The file %1 cannot be opened."), shown);
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0)
    return Refuse(QT_TRANSLATE_NOOP("settings", "The file %1 cannot be opened."), shown);
  if (S_ISDIR(status.st_mode))
    return Refuse(QT_TRANSLATE_NOOP("settings", "%1 is a folder, not a settings file."), shown);
  if (!S_ISREG(status.st_mode))
    return Refuse(QT_TRANSLATE_NOOP("settings", "%1 is not an ordinary file."), shown);
  const char* const tooLarge = QT_TRANSLATE_NOOP(
      "settings", "The file %1 is too large for a settings file (more than 1 MiB).");
  if (status.st_size > kMaxFileBytes) return Refuse(tooLarge, shown);
  // The file may grow after the check: never read more than the limit.
  const std::string bytes = ReadAtMost(fd.Get(), static_cast<std::size_t>(kMaxFileBytes) + 1);
  if (bytes.size() > static_cast<std::size_t>(kMaxFileBytes)) return Refuse(tooLarge, shown);
  return ParseSettings(bytes, program);
}

}  // namespace settings
