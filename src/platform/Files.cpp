#include "platform/Files.h"
#include "platform/PictureMemory.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

bool OpenFileForReading(QFile& File, const QString& FileName, qint64 MaxBytes, QString* Error)
{
    File.setFileName(FileName);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    if (File.size() > MaxBytes) {
        if (Error)
            *Error = QStringLiteral("The file is too large.");
        return false;
    }
    return true;
}

bool ReadWholeFile(const QString& FileName, QByteArray& Data, qint64 MaxBytes, QString* Error)
{
    QFile File;
    if (!OpenFileForReading(File, FileName, MaxBytes, Error))
        return false;
    // One read into a buffer of the file's size; a large buffer may take huge pages, which
    // makes filling it many times cheaper than page by page.
    const qint64 Size = File.size();
    Data = QByteArray(static_cast<qsizetype>(Size), Qt::Uninitialized);
    AdviseHugePages(Data.data(), static_cast<std::size_t>(Size));
    qint64 Got = 0;
    while (Got < Size) {
        const qint64 Part = File.read(Data.data() + Got, Size - Got);
        if (Part <= 0)
            break;
        Got += Part;
    }
    Data.truncate(static_cast<qsizetype>(Got));
    // A file whose size the system does not know (a pipe, say) is read to its end.
    while (Size == 0 && Data.size() <= MaxBytes) {
        const QByteArray Part = File.read(qint64(1) << 20);
        if (Part.isEmpty())
            break;
        Data += Part;
    }
    if (Data.size() > MaxBytes) {
        if (Error)
            *Error = QStringLiteral("The file is too large.");
        return false;
    }
    if (File.error() != QFileDevice::NoError) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    return true;
}

bool WriteFileAtomically(const QString& FileName, const QByteArray& Data, QString* Error)
{
    return WriteFileAtomically(
        FileName, [&Data](QIODevice& Device, QString*) { return Device.write(Data) == Data.size(); }, Error);
}

namespace {

// The temporary files of a save of Name: hidden, beside the target, with a mark of their own,
// so that what a killed save left behind can be told from any file of the user's.
QString TemporaryPattern(const QString& Name)
{
    return u'.' + Name + QStringLiteral(".vimlo-save-");
}

// Removes what earlier saves of Target that were killed part-way left behind.
void RemoveLeftTemporaries(const QFileInfo& Target)
{
    QDir Folder = Target.absoluteDir();
    const QStringList Left = Folder.entryList(
        { TemporaryPattern(Target.fileName()) + u'*' }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& Name : Left)
        Folder.remove(Name);
}

} // namespace

bool WriteFileAtomically(const QString& FileName, const TFileWriter& Write, QString* Error)
{
    const auto Fail = [Error](const QString& Text) {
        if (Error)
            *Error = Text;
        return false;
    };
    // A link is followed: the file it names gets the new content.
    QFileInfo Target(FileName);
    if (Target.isSymLink() && Target.exists())
        Target = QFileInfo(Target.canonicalFilePath());
    if (Target.isDir())
        return Fail(QStringLiteral("%1 is a folder.").arg(FileName));
    // The whole content goes to a temporary file beside the target, which then takes the
    // target's name in one step: the old file stays whole until the new one is complete.
    QTemporaryFile Temporary(
        Target.absolutePath() + u'/' + TemporaryPattern(Target.fileName()) + QStringLiteral("XXXXXX"));
    if (!Temporary.open())
        return Fail(Temporary.errorString());
    QString Reason;
    if (!Write(Temporary, &Reason))
        return Fail(
            Temporary.error() != QFileDevice::NoError || Reason.isEmpty() ? Temporary.errorString() : Reason);
    if (!Temporary.flush())
        return Fail(Temporary.errorString());
    if (::fsync(Temporary.handle()) != 0)
        return Fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (Target.exists())
        Temporary.setPermissions(QFile::permissions(Target.absoluteFilePath()));
    else
        Temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
            | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray From = QFile::encodeName(Temporary.fileName());
    const QByteArray To = QFile::encodeName(Target.absoluteFilePath());
    if (::rename(From.constData(), To.constData()) != 0)
        return Fail(QString::fromLocal8Bit(std::strerror(errno)));
    Temporary.setAutoRemove(false);
    RemoveLeftTemporaries(Target);
    return true;
}

bool WriteNewFile(const QString& FileName, const QByteArray& Data, bool* Existed, QString* Error)
{
    const auto Fail = [Error](const QString& Text) {
        if (Error)
            *Error = Text;
        return false;
    };
    if (Existed)
        *Existed = false;
    if (QFileInfo::exists(FileName)) {
        if (Existed)
            *Existed = true;
        return Fail(QStringLiteral("The file exists."));
    }
    // Written whole beside the target first, then given the name by a hard link, which fails
    // when the name is taken: the name is checked and taken in one step.
    QTemporaryFile Temporary(QFileInfo(FileName).absolutePath() + QStringLiteral("/.vimlo-new-XXXXXX"));
    if (!Temporary.open())
        return Fail(Temporary.errorString());
    if (Temporary.write(Data) != Data.size() || !Temporary.flush())
        return Fail(Temporary.errorString());
    ::fsync(Temporary.handle());
    const QByteArray From = QFile::encodeName(Temporary.fileName());
    const QByteArray To = QFile::encodeName(FileName);
    if (::link(From.constData(), To.constData()) == 0)
        return true;
    const int Reason = errno;
    if (Reason == EEXIST) {
        if (Existed)
            *Existed = true;
        return Fail(QStringLiteral("The file exists."));
    }
    if (Reason != EPERM && Reason != EOPNOTSUPP && Reason != ENOSYS && Reason != EXDEV)
        return Fail(QString::fromLocal8Bit(std::strerror(Reason)));
    // A file system without hard links: the file is made with its own name, only if it is new.
    QFile Target(FileName);
    if (!Target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(FileName) && Existed)
            *Existed = true;
        return Fail(Target.errorString());
    }
    if (Target.write(Data) != Data.size() || !Target.flush()) {
        const QString Text = Target.errorString();
        Target.close();
        Target.remove(); // a part-written new file is no file of the user's
        return Fail(Text);
    }
    return true;
}
