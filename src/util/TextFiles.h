// Plain text files read and written a whole file at a time as a list of lines. Every
// settings and list file of the program goes through here.
//
// Writing: UTF-8, no byte-order mark, every line (the last one too) ended by CR LF.
// Reading: a byte-order mark (UTF-8, UTF-16 LE or BE, UTF-32 LE or BE) chooses the
// encoding and is dropped; without one the text is UTF-8 when it is valid UTF-8, else
// Windows-1252 (what the program's files held before they were UTF-8). CR LF, LF and a lone
// CR all end a line; a line end at the very end of the text does not start another line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The largest text file the program reads; a list or settings file is far smaller.
constexpr qint64 MaxTextFileBytes = qint64(16) << 20;

// The lines of a text in any of the encodings above.
QStringList DecodeTextLines(const QByteArray& Data);

// The bytes of a text file holding Lines.
QByteArray EncodeTextLines(const QStringList& Lines);

// Reads a text file into Lines. Fails (False, Lines emptied, a message in Error) when the
// file cannot be read or is larger than MaxBytes.
bool ReadTextFile(const QString& FileName, QStringList& Lines, QString* Error = nullptr,
    qint64 MaxBytes = MaxTextFileBytes);

// Writes Lines atomically. Fails (False, with the reason in Error) when the file cannot be
// written; the old file then stays as it was.
bool WriteTextFile(const QString& FileName, const QStringList& Lines, QString* Error = nullptr);

// Whether Text holds a CR or LF, which would split it over two lines of a file.
bool HasLineBreak(const QString& Text);
