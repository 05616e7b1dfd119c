// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing settings files. The file is opened without blocking and
// checked by its descriptor, so a FIFO or a device is refused at once and a
// file swapped after the check cannot slip through.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "settings/core/Settings.h"

namespace settings {
namespace {

// The texts of this file, translated in the context "settings".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(settings)
};

// Closes the descriptor unless a QFile took it over.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace

ReadResult ReadSettingsFile(const QString& path, std::string_view program) {
  const QString shown = QFileInfo(path).fileName();
  const QByteArray native = QFile::encodeName(path);
  Descriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR)
      return {std::nullopt, Text::tr("The file %1 does not exist.").arg(shown)};
    if (error == EACCES || error == EPERM)
      return {std::nullopt, Text::tr("The file %1 cannot be read: no permission.").arg(shown)};
    return {std::nullopt, Text::tr("The file %1 cannot be opened.").arg(shown)};
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0)
    return {std::nullopt, Text::tr("The file %1 cannot be opened.").arg(shown)};
  if (S_ISDIR(status.st_mode))
    return {std::nullopt, Text::tr("%1 is a folder, not a settings file.").arg(shown)};
  if (!S_ISREG(status.st_mode))
    return {std::nullopt, Text::tr("%1 is not an ordinary file.").arg(shown)};
  if (status.st_size > kMaxFileBytes)
    return {std::nullopt,
            Text::tr("The file %1 is too large for a settings file (more than 1 MiB).").arg(shown)};
  QFile file;
  if (!file.open(fd.Release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    return {std::nullopt, Text::tr("The file %1 cannot be opened.").arg(shown)};
  // The file may grow after the check: never read more than the limit.
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  if (bytes.size() > kMaxFileBytes)
    return {std::nullopt,
            Text::tr("The file %1 is too large for a settings file (more than 1 MiB).").arg(shown)};
  return ParseSettings(bytes, program);
}

QString WriteSettingsFile(const QString& path, const Settings& settings) {
  QSaveFile file(path);
  const QByteArray json = ToJson(settings);
  if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
    return Text::tr("The settings cannot be saved to %1: %2.")
        .arg(QFileInfo(path).fileName(), file.errorString());
  return {};
}

}  // namespace settings
