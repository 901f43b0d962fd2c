/*
 * Text helpers for file names and for numeric edit fields. Each extension helper first finds the
 * name's last path component, the text after the last "/" or "\". SetExt and HasExt both build on
 * GetExt. The three TAlmenX parsers share DigitValue, which keeps only the digits and caps the
 * value. Each parser then clamps that value to its own result type.
 */
#include "util/AlmenX.h"

#include <algorithm>
#include <climits>

namespace {

// Every value from here on is beyond the int range, negated or not.
constexpr std::int64_t DigitCeiling = std::int64_t(INT_MAX) + 1;

// The digits of Text read as one decimal number, stopping to grow at DigitCeiling.
std::int64_t DigitValue(const QString& Text)
{
    std::int64_t Value = 0;
    for (QChar C : Text) {
        if (C < u'0' || C > u'9')
            continue;
        // Capping at DigitCeiling on every step keeps Value * 10 well inside int64, so
        // "99999999999" stops at 2147483648 instead of growing.
        Value = std::min(Value * 10 + (C.unicode() - u'0'), DigitCeiling);
    }
    return Value;
}

} // namespace

QString GetExt(const QString& FileName)
{
    const qsizetype NameStart = std::max(FileName.lastIndexOf(u'/'), FileName.lastIndexOf(u'\\')) + 1;
    const qsizetype Dot = FileName.lastIndexOf(u'.');
    // Dot is -1 when there is no "." at all. It lies before NameStart when the only "." is in a
    // folder name. Both cases give no extension.
    if (Dot < NameStart)
        return QString();
    return FileName.mid(Dot + 1);
}

QString SetExt(const QString& FileName, const QString& Ext)
{
    const QString Bare = Ext.startsWith(u'.') ? Ext.mid(1) : Ext;
    const QString Old = GetExt(FileName);
    if (!Old.isEmpty())
        return FileName.left(FileName.size() - Old.size()) + Bare;
    if (FileName.endsWith(u'.'))
        return FileName + Bare;
    return FileName + u'.' + Bare;
}

QString TypedFileName(const QString& Typed)
{
    const QString Trimmed = Typed.trimmed();
    const qsizetype Cut = std::max(Trimmed.lastIndexOf(u'/'), Trimmed.lastIndexOf(u'\\'));
    const QString Name = Trimmed.mid(Cut + 1);
    return Name == QStringLiteral(".") || Name == QStringLiteral("..") ? QString() : Name;
}

QString WithoutExt(const QString& Name)
{
    const qsizetype Dot = Name.lastIndexOf(u'.');
    return Dot < 0 ? Name : Name.left(Dot);
}

bool HasExt(const QString& FileName, const char* Ext)
{
    QString Wanted = QString::fromUtf8(Ext ? Ext : "");
    if (Wanted.startsWith(u'.'))
        Wanted.remove(0, 1);
    return GetExt(FileName).compare(Wanted, Qt::CaseInsensitive) == 0;
}

int TAlmenX::EditInteger(const QString& EditS) const
{
    const std::int64_t Value = DigitValue(EditS);
    if (EditS.startsWith(u'-'))
        return static_cast<int>(-Value);
    return static_cast<int>(std::min<std::int64_t>(Value, INT_MAX));
}

int TAlmenX::EditPosInteger(const QString& EditS) const
{
    return static_cast<int>(std::min<std::int64_t>(DigitValue(EditS), INT_MAX));
}

std::uint8_t TAlmenX::EditByte(const QString& EditS) const
{
    return static_cast<std::uint8_t>(std::min<std::int64_t>(DigitValue(EditS), 255));
}
