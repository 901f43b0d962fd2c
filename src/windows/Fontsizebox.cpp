/*
 * Works out what the font-size drop-down and the font-name lists contain. FontSizeList turns a
 * family's faces into point sizes. A scalable font gets a fixed row of sizes. A bitmap font gets
 * each face's pixel height converted by PointsOf at the screen's resolution, kept sorted and
 * without duplicates. SystemFaces and SystemPixelsPerInch are the default sources behind the
 * static ReadFaces and ScreenPixelsPerInch, which SetFontName calls on every refill.
 */
#include "windows/Fontsizebox.h"

#include "platform/Graphics.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// The sizes every scalable font offers.
constexpr int ScalableSizes[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };

// Pixels * 72 / PixelsPerInch rounded to the nearest whole point, halves to the even one.
int PointsOf(int Pixels, int PixelsPerInch)
{
    // Worked in long long with integer division. For example, 13 px at 96 dpi gives 936 / 96 = 9
    // remainder 72; 144 > 96 rounds up to 10. A half rounds to even: 2 px gives 1.5 and becomes 2,
    // while 6 px gives 4.5 and becomes 4.
    const long long Numerator = 72LL * Pixels;
    const long long Quotient = Numerator / PixelsPerInch;
    const long long Twice = 2 * (Numerator % PixelsPerInch);
    if (Twice > PixelsPerInch || (Twice == PixelsPerInch && Quotient % 2 != 0))
        return int(Quotient + 1);
    return int(Quotient);
}

// The installed family for a font name: the name itself, else the family that stands in for it.
QString InstalledFamily(const QString& FontName)
{
    // The match ignores case but returns the name as given, not the database's spelling.
    const QStringList Families = QFontDatabase::families();
    for (const QString& Name : { FontName, SubstituteFontFamily(FontName) })
        if (Families.contains(Name, Qt::CaseInsensitive))
            return Name;
    return {};
}

TFontFaces SystemFaces(const QString& FontName)
{
    TFontFaces Faces;
    const QString Family = InstalledFamily(FontName);
    // An unknown family has no faces, so its size list is empty.
    if (Family.isEmpty())
        return Faces;
    if (QFontDatabase::isSmoothlyScalable(Family)) {
        Faces.Scalable = true;
        return Faces;
    }
    // A bitmap face is asked for by its size; the font the system then gives has its pixel height.
    for (const QString& Style : QFontDatabase::styles(Family))
        for (const int Points : QFontDatabase::pointSizes(Family, Style)) {
            QFont Face(Family);
            Face.setStyleName(Style);
            Face.setPointSize(Points);
            Faces.PixelHeights.push_back(QFontInfo(Face).pixelSize());
        }
    return Faces;
}

int SystemPixelsPerInch()
{
    const QScreen* Screen = QGuiApplication::primaryScreen();
    // Falls back to 96 dpi when there is no primary screen.
    return Screen ? int(std::lround(Screen->logicalDotsPerInchY())) : 96;
}

} // namespace

// These defaults are the system sources; tests replace them.
std::function<TFontFaces(const QString& FontName)> TFontSizeComboBox::ReadFaces = SystemFaces;
std::function<int()> TFontSizeComboBox::ScreenPixelsPerInch = SystemPixelsPerInch;

QStringList FontSizeList(const TFontFaces& Faces, int PixelsPerInch)
{
    QStringList Result;
    if (Faces.Scalable) {
        for (const int Size : ScalableSizes)
            Result << QString::number(Size);
        return Result;
    }
    // A resolution of zero or less gives an empty list rather than a division by zero.
    if (PixelsPerInch <= 0)
        return Result;
    std::vector<int> Sizes;
    for (const int Pixels : Faces.PixelHeights) {
        const int Size = PointsOf(Pixels, PixelsPerInch);
        // Inserting at lower_bound keeps the list ascending and skips a size already present.
        const auto At = std::lower_bound(Sizes.begin(), Sizes.end(), Size);
        if (At == Sizes.end() || *At != Size)
            Sizes.insert(At, Size);
    }
    for (const int Size : Sizes)
        Result << QString::number(Size);
    return Result;
}

QStringList ScreenFontNames()
{
    QStringList Names;
    for (const QString& Family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(Family))
            Names << Family;
    Names.sort(Qt::CaseInsensitive);
    return Names;
}

int FontNameIndex(const QStringList& Names, const QString& FontName)
{
    // The exact name is searched through the whole list before the substitute family is tried.
    for (const QString& Name : { FontName, SubstituteFontFamily(FontName) })
        for (int I = 0; I < Names.size(); ++I)
            if (Names[I].compare(Name, Qt::CaseInsensitive) == 0)
                return I;
    return -1;
}

TFontSizeComboBox::TFontSizeComboBox(QWidget* Parent)
    : QComboBox(Parent)
{
    setEditable(false);
    // activated fires only for a user's choice, not for index changes made in code.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (OnNyFontsize)
            OnNyFontsize(this, Size());
    });
}

void TFontSizeComboBox::SetFontName(const QString& Value)
{
    FFontName = Value;
    // The shown text is saved before clear() empties the list.
    const QString Shown = currentText();
    {
        // The blocker keeps clearing and refilling from raising index-change signals.
        const QSignalBlocker Quiet(this);
        clear();
        // An unset source gives 96 dpi or no faces.
        FPixelsPerInch = ScreenPixelsPerInch ? ScreenPixelsPerInch() : 96;
        addItems(FontSizeList(ReadFaces ? ReadFaces(Value) : TFontFaces(), FPixelsPerInch));
        // findText gives -1 when the old size is absent, which leaves nothing selected.
        setCurrentIndex(findText(Shown));
    }
    if (OnClick)
        OnClick(this);
}

int TFontSizeComboBox::Size() const
{
    return currentIndex() < 0 ? 0 : currentText().toInt();
}

bool TFontSizeComboBox::SetSize(int Size)
{
    const int Index = findText(QString::number(Size));
    if (Index < 0)
        return false;
    setCurrentIndex(Index);
    return true;
}

int TFontSizeComboBox::SetSizeOrFirst(int Size)
{
    // With an empty list nothing is selected and Size gives 0.
    if (!SetSize(Size) && count() > 0)
        setCurrentIndex(0);
    return this->Size();
}
