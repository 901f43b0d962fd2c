// The one rule for a picture file's kind, and the one reader of picture files: the kind is told
// by the file name's extension alone (GetExt, compared without case).
#pragma once

#include "platform/Graphics.h"

#include <QString>
#include <QStringList>

// The kinds of picture file. Another kind is one more value here, a row in the table of
// extensions (PictureFiles.cpp) and its case in the reader.
enum class TPictureKind { None, Bmp, Jpeg, Ico, Png };

// The kind FileName's extension names: "bmp", "jpg" or "jpeg", "ico", "png", in any case; None
// for any other extension or none.
TPictureKind PictureKindOf(const QString& FileName);

// The file-name patterns of every picture kind ("*.bmp", "*.jpg" ...), for file lists.
QStringList PictureFileMasks();

// The extensions of the picture files, lower case and without ".", in the order of the table:
// what a folder listing of pictures shows.
QStringList PictureExtensions();

// "*.jpg" as "*.[jJ][pP][gG]": a name pattern (for QDir and the file dialogs) that matches every
// case of the extension, as the files of a file system that tells case apart may carry any.
QString CaseFreePattern(const QString& Extension);

// The name patterns of every picture file, one per extension (CaseFreePattern), for a folder
// listing of pictures.
QStringList PictureFilePatterns();

// How a picture file is read.
struct TPictureReading
{
    // The colour an icon's transparent pixels take (those black in the colour image and white
    // in the mask).
    TColor IconTransparent = clWhite;
    // A larger file is refused.
    qint64 MaxFileBytes = qint64(2) << 30;
};

// Reads the picture file FileName into Target by its kind: a bitmap keeps its file's pixel
// format, a JPEG, a PNG (composed over white) or an icon (its largest image) takes the default
// one. A missing file, a file
// of no known kind or a damaged one gives False with the reason in Error (when given) and
// leaves Target as it was.
bool LoadPictureFile(
    const QString& FileName, TBitmap& Target, const TPictureReading& How = {}, QString* Error = nullptr);
