// Whole-file reading and atomic writing.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

// Opens FileName in File for reading, unbuffered (the callers read in large pieces). Fails
// (False, with a message in Error) when the file cannot be opened or is larger than MaxBytes.
bool OpenFileForReading(QFile& File, const QString& FileName, qint64 MaxBytes, QString* Error = nullptr);

// Reads the whole file into Data. Fails (False, with a message in Error) when the file
// cannot be opened or is larger than MaxBytes.
bool ReadWholeFile(
    const QString& FileName, QByteArray& Data, qint64 MaxBytes = qint64(2) << 30, QString* Error = nullptr);

// Writes Data to FileName atomically: the old file stays whole until the new one is complete.
// Fails (False, with the system's message in Error) when anything goes wrong.
bool WriteFileAtomically(const QString& FileName, const QByteArray& Data, QString* Error = nullptr);

// Writes FileName atomically through Write, which writes the whole content to the device it is
// given and returns False (with a reason) when it cannot. The old file stays whole unless all of
// it was written; a failure of the device itself is reported with the system's message.
using TFileWriter = std::function<bool(QIODevice& Device, QString* Error)>;
bool WriteFileAtomically(const QString& FileName, const TFileWriter& Write, QString* Error = nullptr);

// Writes Data to a new file FileName: the file appears whole or not at all, and a file of that
// name is never replaced. When the name is taken (also by a file that appeared meanwhile) it
// fails with Existed set; any other failure leaves Existed False, with the system's message in
// Error.
bool WriteNewFile(
    const QString& FileName, const QByteArray& Data, bool* Existed = nullptr, QString* Error = nullptr);
