// General text helpers: the number parsers behind every numeric edit field, and the
// file-extension helpers that decide a file's kind.
#pragma once

#include <QString>
#include <cstdint>

enum class TSprog { Dansk, Engelsk, Tysk };

// The text after the last "." of the file name's last path component ("/" and "\" both
// separate components), with its case kept; empty when that name has no ".".
// "a.b.bmp" gives "bmp", "/home/a.b/hus" gives "".
QString GetExt(const QString& FileName);

// FileName with its extension replaced by Ext, or Ext added when it has none; Ext may be given
// with or without its leading ".". SetExt("a.b.c", "jpg") gives "a.b.jpg".
QString SetExt(const QString& FileName, const QString& Ext);

// The file-name part of a name the user typed: the text after its last "/" or "\", trimmed;
// empty for "." and "..", which name no file. TypedFileName("c:\\a/b.jpg") gives "b.jpg".
QString TypedFileName(const QString& Typed);

// The name without the text from its last "." (the whole name when it has none):
// WithoutExt("a.b.c") gives "a.b".
QString WithoutExt(const QString& Name);

// Whether the file name's extension is Ext, without regard to case. Ext may be given with
// or without its leading ".": HasExt("FOTO.JPG", "jpg") and HasExt("FOTO.JPG", ".jpg") hold.
bool HasExt(const QString& FileName, const char* Ext);

// The parsers never fail on letters or punctuation: they keep the digits "0" to "9" and
// ignore the rest, so a field can be read on every keystroke. A number too large for the
// result type gives the type's limit.
class TAlmenX
{
public:
    TSprog Sprog() const { return FSprog; }
    void SetSprog(TSprog Value) { FSprog = Value; }

    // The digits of EditS read as one decimal number, negated when EditS starts with "-";
    // 0 without digits. "-1-2" gives -12, " -3" gives 3.
    int EditInteger(const QString& EditS) const;
    // The digits of EditS read as one decimal number (a "-" is dropped like any other
    // character); 0 without digits.
    int EditPosInteger(const QString& EditS) const;
    // The digits of EditS read as one decimal number, limited to 255; 0 without digits.
    std::uint8_t EditByte(const QString& EditS) const;
    QString GetExt(const QString& FNavn) const { return ::GetExt(FNavn); }

private:
    TSprog FSprog = TSprog::Dansk;
};
