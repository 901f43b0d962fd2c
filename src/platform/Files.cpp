#include "platform/Files.h"

#include <QFile>
#include <QSaveFile>

bool ReadWholeFile(const QString& FileName, QByteArray& Data, qint64 MaxBytes, QString* Error)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    if (File.size() > MaxBytes) {
        if (Error)
            *Error = QStringLiteral("The file is too large.");
        return false;
    }
    Data = File.readAll();
    if (File.error() != QFileDevice::NoError) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    return true;
}

bool WriteFileAtomically(const QString& FileName, const QByteArray& Data, QString* Error)
{
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly) || File.write(Data) != Data.size() || !File.commit()) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    return true;
}
