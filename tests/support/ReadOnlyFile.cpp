/*
 * Makes a file refuse writing for a while, and writes and reads whole files. Make takes away the
 * write permissions and, for root, sets the immutable flag as well. Release takes these back in
 * the opposite order, and the destructor calls it, so the file does not outlive the object locked.
 */
#include "ReadOnlyFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Sets or clears the file's immutable flag, as chattr does; false with errno set on failure.
bool SetImmutable(const QString &path, bool immutable) {
    // Reading is enough for the flag calls, and an immutable file could not be opened for writing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // The set call replaces all the flags, so the others are read first and kept.
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // close may change errno, which Make turns into the text of Why().
    const int error = errno;
    ::close(fd);
    errno = error;
    return done;
}

// Root writes a file whatever its mode; only the immutable flag stops it too.
bool NeedsImmutable() {
    return ::geteuid() == 0;
}

} // namespace

#else

namespace {

// Windows' read-only attribute stops every writer, administrators included.
bool NeedsImmutable() {
    return false;
}

bool SetImmutable(const QString &, bool) {
    errno = ENOTSUP;
    return false;
}

} // namespace

#endif

bool WriteWholeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadWholeFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TReadOnlyFile::~TReadOnlyFile() {
    Release();
}

bool TReadOnlyFile::Make(const QString &path) {
    // Kept before the first step that can fail, so that Release also restores the mode after a
    // failed Make.
    path_ = path;
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)) {
        why_ = QStringLiteral("cannot make %1 read-only").arg(path);
        return false;
    }
    if (!NeedsImmutable())
        return true;
    if (!SetImmutable(path, true)) {
        why_ = QStringLiteral("running as root, and %1 cannot be made immutable: %2")
                   .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    immutable_ = true;
    return true;
}

void TReadOnlyFile::Release() {
    if (path_.isEmpty())
        return;
    // The flag goes first, because an immutable file refuses a change of mode too.
    if (immutable_)
        SetImmutable(path_, false);
    immutable_ = false;
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    // With the path empty, a second Release, such as the destructor's, does nothing.
    path_.clear();
}
