// Reading and writing TBitmap as a Windows bitmap file.
#include "platform/BmpCodec.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

bool TBitmap::LoadFromFile(const QString& FileName, QString* Error)
{
    QByteArray Data;
    // ReadWholeFile gets a limit of 2 << 30 bytes (2 GiB); when it fails, the bitmap is unchanged.
    if (!ReadWholeFile(FileName, Data, qint64(2) << 30, Error))
        return false;
    return LoadFromData(Data, Error);
}

bool TBitmap::LoadFromData(const QByteArray& Data, QString* Error)
{
    QImage Image;
    TFileFormat Format;
    // A failed decode leaves the old image and format in place; only a complete decode is
    // assigned.
    if (!ReadBmp(Data, Image, Format, Error))
        return false;
    AssignImage(Image);
    SetFileFormat(Format);
    return true;
}

bool TBitmap::SaveToFile(const QString& FileName, QString* Error) const
{
    if (FImage.isNull()) {
        if (Error)
            *Error = QStringLiteral("The picture is empty or too large to be saved as a bitmap file.");
        return false;
    }
    // WriteBmp encodes into the device that WriteFileAtomically supplies and reports its failure
    // through Reason.
    return WriteFileAtomically(
        FileName,
        [this](QIODevice& Device, QString* Reason) { return WriteBmp(FImage, FFileFormat, Device, Reason); },
        Error);
}

QByteArray TBitmap::SaveToData() const
{
    return WriteBmp(FImage, FFileFormat);
}
