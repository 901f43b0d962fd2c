/*
 * Decides a picture file's kind from its extension through one table, KindTable, and reads the
 * file by that kind. The kind lookup, the masks, the extension list and the case-free patterns all
 * walk that table in its order, so a new row reaches all of them. LoadPictureFile checks that the
 * file exists, then dispatches on PictureKindOf to a reader that honours How.MaxFileBytes. The
 * JPEG, PNG and icon readers assign Target only after decoding succeeds.
 */
#include "util/PictureFiles.h"

#include "platform/Files.h"
#include "platform/IcoCodec.h"
#include "platform/JpegCodec.h"
#include "platform/PngCodec.h"
#include "util/AlmenX.h"

#include <QFileInfo>

namespace {

struct TKindRow
{
    const char* Extension;
    TPictureKind Kind;
};

constexpr TKindRow KindTable[] = {
    { "bmp", TPictureKind::Bmp },
    { "jpg", TPictureKind::Jpeg },
    { "jpeg", TPictureKind::Jpeg },
    { "ico", TPictureKind::Ico },
    { "png", TPictureKind::Png },
};

// Sets Error only when one is given and always returns false, so a caller can return Fail(...)
// directly.
bool Fail(QString* Error, const QString& Text)
{
    if (Error)
        *Error = Text;
    return false;
}

bool LoadJpeg(const QString& FileName, TBitmap& Target, const TPictureReading& How, QString* Error)
{
    QImage Image;
    if (!ReadJpegFile(FileName, Image, Error, How.MaxFileBytes))
        return false;
    Target.AssignImage(Image);
    return true;
}

bool LoadPng(const QString& FileName, TBitmap& Target, const TPictureReading& How, QString* Error)
{
    QImage Image;
    if (!ReadPngFile(FileName, Image, Error, How.MaxFileBytes))
        return false;
    Target.AssignImage(Image);
    return true;
}

// The icon's colour image, with its transparent pixels in How.IconTransparent.
bool LoadIco(const QString& FileName, TBitmap& Target, const TPictureReading& How, QString* Error)
{
    QByteArray Data;
    TIconImages Icon;
    // ReadIco runs only after the whole file was read within the size limit. Either failure leaves
    // its message in Error.
    if (!ReadWholeFile(FileName, Data, How.MaxFileBytes, Error) || !ReadIco(Data, Icon, Error))
        return false;
    const QRgb Transparent = ToQRgb(How.IconTransparent);
    for (int Y = 0; Y < Icon.Color.height(); ++Y) {
        // Both rows are read as 32-bit pixels. This relies on ReadIco giving 32-bit colour and
        // mask images, with the mask at least as large as the colour image.
        auto* Color = reinterpret_cast<QRgb*>(Icon.Color.scanLine(Y));
        const auto* Mask = reinterpret_cast<const QRgb*>(Icon.Mask.constScanLine(Y));
        for (int X = 0; X < Icon.Color.width(); ++X)
            if ((Mask[X] & 0xFFFFFF) == 0xFFFFFF && (Color[X] & 0xFFFFFF) == 0)
                Color[X] = Transparent;
    }
    Target.AssignImage(Icon.Color);
    return true;
}

} // namespace

TPictureKind PictureKindOf(const QString& FileName)
{
    // The first matching row wins, and "jpg" and "jpeg" both map to Jpeg.
    for (const TKindRow& Row : KindTable)
        if (HasExt(FileName, Row.Extension))
            return Row.Kind;
    return TPictureKind::None;
}

QStringList PictureFileMasks()
{
    QStringList Masks;
    for (const TKindRow& Row : KindTable)
        Masks << QStringLiteral("*.") + QLatin1String(Row.Extension);
    return Masks;
}

QStringList PictureExtensions()
{
    QStringList Result;
    for (const TKindRow& Row : KindTable)
        Result << QString::fromLatin1(Row.Extension);
    return Result;
}

QString CaseFreePattern(const QString& Extension)
{
    QString Result = QStringLiteral("*.");
    for (const QChar C : Extension) {
        if (C.isLetter())
            Result += u'[' + C.toLower() + C.toUpper() + u']';
        else
            Result += C;
    }
    return Result;
}

QStringList PictureFilePatterns()
{
    QStringList Result;
    for (const QString& Extension : PictureExtensions())
        Result << CaseFreePattern(Extension);
    return Result;
}

bool LoadPictureFile(const QString& FileName, TBitmap& Target, const TPictureReading& How, QString* Error)
{
    // Tested first so that a missing file gets its own message rather than a reader's.
    if (!QFileInfo(FileName).isFile())
        return Fail(Error, QStringLiteral("The file does not exist."));
    switch (PictureKindOf(FileName)) {
    case TPictureKind::Bmp: {
        QByteArray Data;
        return ReadWholeFile(FileName, Data, How.MaxFileBytes, Error) && Target.LoadFromData(Data, Error);
    }
    case TPictureKind::Jpeg:
        return LoadJpeg(FileName, Target, How, Error);
    case TPictureKind::Ico:
        return LoadIco(FileName, Target, How, Error);
    case TPictureKind::Png:
        return LoadPng(FileName, Target, How, Error);
    case TPictureKind::None:
        break;
    }
    return Fail(Error, QStringLiteral("The file is not a picture of a known kind."));
}
