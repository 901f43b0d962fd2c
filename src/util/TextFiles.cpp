/*
 * Turns whole text files into lines and back. Reading runs ReadTextFile, then ReadWholeFile, then
 * DecodeTextLines. DecodeText picks the encoding by byte-order mark, or else by a UTF-8 test with
 * a Windows-1252 fallback, and SplitLines then breaks the text at CR LF, LF or CR. Writing runs
 * EncodeTextLines into WriteFileAtomically.
 */
#include "util/TextFiles.h"

#include "platform/Files.h"

#include <QStringDecoder>

#include <array>

namespace {

// The characters Windows-1252 puts at 0x80..0x9F; the five holes stay as the C1 controls.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

QString FromCp1252(QByteArrayView Data)
{
    QString Text;
    Text.reserve(Data.size());
    for (const char Byte : Data) {
        const auto Code = static_cast<unsigned char>(Byte);
        // Bytes outside 0x80..0x9F keep their own code point, as in Latin-1: byte 0xE6 becomes
        // U+00E6.
        Text.append(Code >= 0x80 && Code <= 0x9F ? QChar(Cp1252High[Code - 0x80]) : QChar(char16_t(Code)));
    }
    return Text;
}

QString Decode(QByteArrayView Data, QStringConverter::Encoding Encoding)
{
    // Stateless: the whole data is decoded in one call, and no state carries over between calls.
    QStringDecoder Decoder(Encoding, QStringConverter::Flag::Stateless);
    return Decoder.decode(Data);
}

bool StartsWith(QByteArrayView Data, std::initializer_list<unsigned char> Mark)
{
    // Shorter data cannot hold the mark, and this check also keeps Data[I] in range below.
    if (Data.size() < qsizetype(Mark.size()))
        return false;
    qsizetype I = 0;
    for (const unsigned char Byte : Mark) {
        if (static_cast<unsigned char>(Data[I++]) != Byte)
            return false;
    }
    return true;
}

QString DecodeText(QByteArrayView Data)
{
    // UTF-32 LE starts like UTF-16 LE, so it is tested first.
    if (StartsWith(Data, { 0xFF, 0xFE, 0x00, 0x00 }))
        return Decode(Data.sliced(4), QStringConverter::Utf32LE);
    if (StartsWith(Data, { 0x00, 0x00, 0xFE, 0xFF }))
        return Decode(Data.sliced(4), QStringConverter::Utf32BE);
    if (StartsWith(Data, { 0xEF, 0xBB, 0xBF }))
        return Decode(Data.sliced(3), QStringConverter::Utf8);
    if (StartsWith(Data, { 0xFF, 0xFE }))
        return Decode(Data.sliced(2), QStringConverter::Utf16LE);
    if (StartsWith(Data, { 0xFE, 0xFF }))
        return Decode(Data.sliced(2), QStringConverter::Utf16BE);
    QStringDecoder Utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString Text = Utf8.decode(Data);
    // One invalid UTF-8 sequence anywhere sends the whole text to Windows-1252, which decodes
    // every byte.
    return Utf8.hasError() ? FromCp1252(Data) : Text;
}

QStringList SplitLines(const QString& Text)
{
    QStringList Lines;
    qsizetype Start = 0;
    const qsizetype Size = Text.size();
    for (qsizetype I = 0; I < Size; ++I) {
        const QChar C = Text[I];
        if (C != u'\r' && C != u'\n')
            continue;
        Lines.append(Text.mid(Start, I - Start));
        if (C == u'\r' && I + 1 < Size && Text[I + 1] == u'\n')
            ++I;
        Start = I + 1;
    }
    // Text after the last break becomes the last line; empty text gives no lines.
    if (Start < Size)
        Lines.append(Text.mid(Start));
    return Lines;
}

} // namespace

QStringList DecodeTextLines(const QByteArray& Data)
{
    return SplitLines(DecodeText(Data));
}

QByteArray EncodeTextLines(const QStringList& Lines)
{
    QByteArray Data;
    for (const QString& Line : Lines) {
        Data.append(Line.toUtf8());
        // Every line gets CR LF, the last one too, so an empty list gives no bytes.
        Data.append("\r\n", 2);
    }
    return Data;
}

bool ReadTextFile(const QString& FileName, QStringList& Lines, QString* Error, qint64 MaxBytes)
{
    // Cleared first so that a failed read leaves no old lines behind.
    Lines.clear();
    QByteArray Data;
    if (!ReadWholeFile(FileName, Data, MaxBytes, Error))
        return false;
    Lines = DecodeTextLines(Data);
    return true;
}

bool WriteTextFile(const QString& FileName, const QStringList& Lines, QString* Error)
{
    return WriteFileAtomically(FileName, EncodeTextLines(Lines), Error);
}

bool HasLineBreak(const QString& Text)
{
    return Text.contains(u'\r') || Text.contains(u'\n');
}
