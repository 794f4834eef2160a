// Files for the tests of saving: one that cannot be written, even by root (its mode is made
// read-only, and where the tests run as root, who may write any file whatever its mode, it is
// also made immutable, which stops root as well; on Windows the read-only attribute stops every
// writer), and files written and read whole.
#pragma once

#include <QByteArray>
#include <QString>

// Makes the file at `path` hold exactly `bytes`; false if it could not.
[[nodiscard]] bool WriteWholeFile(const QString &path, const QByteArray &bytes);

// What the file at `path` holds; empty if it cannot be read.
QByteArray ReadWholeFile(const QString &path);

class TReadOnlyFile {
public:
    TReadOnlyFile() = default;
    ~TReadOnlyFile();
    TReadOnlyFile(const TReadOnlyFile &) = delete;
    TReadOnlyFile &operator=(const TReadOnlyFile &) = delete;

    // Makes the existing file at `path` read-only; false, with Why() set, where that cannot be
    // done (an immutable file needs a file system that has the flag).
    [[nodiscard]] bool Make(const QString &path);
    QString Why() const { return why_; }

    // Makes it writable again, so that its folder can be removed.
    void Release();

private:
    QString path_;
    bool immutable_ = false;
    QString why_;
};
