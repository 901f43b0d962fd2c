// Whole-file reading and atomic writing.
#pragma once

#include <QByteArray>
#include <QString>

// Reads the whole file into Data. Fails (False, with a message in Error) when the file
// cannot be opened or is larger than MaxBytes.
bool ReadWholeFile(const QString& FileName, QByteArray& Data, qint64 MaxBytes = qint64(2) << 30,
    QString* Error = nullptr);

// Writes Data to FileName atomically: the old file stays whole until the new one is complete.
// Fails (False, with the system's message in Error) when anything goes wrong.
bool WriteFileAtomically(const QString& FileName, const QByteArray& Data, QString* Error = nullptr);
