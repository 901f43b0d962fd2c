/*
 * Turns a style name into a Fusion palette and a style sheet for tab bars and status bars, using a
 * fixed table of six named colour sets. Every lookup goes through Find, which falls back to the
 * table's first row, so an unknown name gets the first style's colours and no function here fails
 * on a bad name. ApplyVisualStyle switches the whole application to Fusion, sets the palette
 * application-wide and then gives the sheet to the bars of the frame's window. StyleFrameBars and
 * UnstyleBars can be called again later, as bars are built, docked or float away.
 */
#include "app/VisualStyles.h"

#include <QApplication>
#include <QColor>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QWidget>

#include <array>

namespace {

// One row of the style table. Name is compared exactly, so the match is case-sensitive.
struct TStyleColours
{
    const char* Name;
    QColor Window; // window and button face
    QColor Base; // fields and lists
    QColor Text;
    QColor Highlight;
    QColor TabSelected; // the selected tab of the bars
    QColor Bar; // the background of the bars
};

// Built once on the first call as a function-local static and returned by reference, so the
// references Find hands out stay valid for the program's life. The row order is the order
// VisualStyleNames returns.
const std::array<TStyleColours, 6>& Styles()
{
    static const std::array<TStyleColours, 6> List { {
        { "Sky", QColor(0xE8, 0xF1, 0xFA), QColor(0xFF, 0xFF, 0xFF), QColor(0x10, 0x20, 0x38),
            QColor(0x3A, 0x86, 0xD4), QColor(0xFF, 0xFF, 0xFF), QColor(0xC9, 0xDE, 0xF4) },
        { "Classic", QColor(0xF0, 0xF0, 0xF0), QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00),
            QColor(0x00, 0x78, 0xD7), QColor(0xFF, 0xFF, 0xFF), QColor(0xE1, 0xE1, 0xE1) },
        { "Carbon", QColor(0x3A, 0x3D, 0x42), QColor(0x2A, 0x2C, 0x30), QColor(0xEC, 0xEC, 0xEC),
            QColor(0xE0, 0x8A, 0x2E), QColor(0x55, 0x59, 0x60), QColor(0x2E, 0x30, 0x34) },
        { "Sand", QColor(0xF3, 0xEA, 0xD8), QColor(0xFF, 0xFB, 0xF2), QColor(0x3B, 0x2F, 0x1E),
            QColor(0xB5, 0x7A, 0x2A), QColor(0xFF, 0xFB, 0xF2), QColor(0xE2, 0xD2, 0xB0) },
        { "Forest", QColor(0xE3, 0xEE, 0xE0), QColor(0xFB, 0xFF, 0xFA), QColor(0x17, 0x2B, 0x16),
            QColor(0x3E, 0x8E, 0x41), QColor(0xFB, 0xFF, 0xFA), QColor(0xBF, 0xD8, 0xBA) },
        { "Lavender", QColor(0xEE, 0xEA, 0xF7), QColor(0xFF, 0xFF, 0xFF), QColor(0x26, 0x1E, 0x3D),
            QColor(0x7B, 0x5E, 0xC6), QColor(0xFF, 0xFF, 0xFF), QColor(0xD8, 0xCF, 0xEF) },
    } };
    return List;
}

// Linear search over six rows; an unknown or empty name returns the first row instead of failing.
const TStyleColours& Find(const QString& Name)
{
    for (const TStyleColours& Style : Styles())
        if (Name == QLatin1String(Style.Name))
            return Style;
    return Styles().front();
}

} // namespace

QStringList VisualStyleNames()
{
    QStringList Names;
    for (const TStyleColours& Style : Styles())
        Names << QString::fromLatin1(Style.Name);
    return Names;
}

bool IsVisualStyle(const QString& Name)
{
    // Builds the whole name list on each call and compares case-sensitively, so "sky" is not a
    // style.
    return VisualStyleNames().contains(Name);
}

QPalette VisualStylePalette(const QString& Name)
{
    const TStyleColours& S = Find(Name);
    // The constructor derives every role from Window; the lines below then overwrite the roles
    // that take the style's own colours.
    QPalette P(S.Window);
    P.setColor(QPalette::Window, S.Window);
    P.setColor(QPalette::Button, S.Window);
    P.setColor(QPalette::Base, S.Base);
    P.setColor(QPalette::AlternateBase, S.Window);
    P.setColor(QPalette::WindowText, S.Text);
    P.setColor(QPalette::ButtonText, S.Text);
    P.setColor(QPalette::Text, S.Text);
    P.setColor(QPalette::ToolTipBase, S.Base);
    P.setColor(QPalette::ToolTipText, S.Text);
    P.setColor(QPalette::Highlight, S.Highlight);
    P.setColor(QPalette::HighlightedText, QColor(Qt::white));
    P.setColor(QPalette::Link, S.Highlight);
    // Disabled text is a greyed form of Text. Carbon's light text has a lightness above 128, so it
    // is darkened by factor 170. Sky's dark text has a lightness of about 36, so it is lightened
    // by factor 400 instead.
    const QColor Grey = S.Text.lightness() > 128 ? S.Text.darker(170) : S.Text.lighter(400);
    for (QPalette::ColorRole Role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        P.setColor(QPalette::Disabled, Role, Grey);
    return P;
}

QString VisualStyleSheet(const QString& Name)
{
    const TStyleColours& S = Find(Name);
    // %1 and %2 are each used twice, for the tabs and for the status bar. The tab border is the
    // bar colour darkened by factor 130.
    return QStringLiteral(
        "QTabBar::tab { background: %1; color: %2; padding: 3px 10px; border: 1px solid %3; "
        "border-bottom: none; } "
        "QTabBar::tab:selected { background: %4; } "
        "QTabBar::tab:hover { color: %5; } "
        "QStatusBar { background: %1; color: %2; }")
        .arg(S.Bar.name(), S.Text.name(), S.Bar.darker(130).name(), S.TabSelected.name(), S.Highlight.name());
}

QString ApplyVisualStyle(const QString& Name, QWidget* Frame)
{
    // The name actually applied is returned, so a caller that stores it never keeps an unknown
    // name.
    const QString Applied = IsVisualStyle(Name) ? Name : DefaultVisualStyle;
    // The application style is replaced only when it is not Fusion already, so repeated calls do
    // not re-style every widget. If Fusion cannot be created, the current style stays and only the
    // palette changes.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        if (QStyle* Fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(Fusion);
    QApplication::setPalette(VisualStylePalette(Applied));
    StyleFrameBars(Frame, Applied);
    return Applied;
}

void StyleFrameBars(QWidget* Frame, const QString& Name)
{
    if (!Frame)
        return;
    const QString Sheet = VisualStyleSheet(Name);
    // Bars whose top-level window is another window, such as a floating tool window, are left
    // alone.
    const QWidget* Window = Frame->window();
    const auto Style = [&](QWidget* Bar) {
        // An identical sheet is not set again, so bars that already carry it are not polished a
        // second time.
        if (Bar->window() == Window && Bar->styleSheet() != Sheet)
            Bar->setStyleSheet(Sheet);
    };
    for (QTabBar* Bar : Frame->findChildren<QTabBar*>())
        Style(Bar);
    for (QStatusBar* Bar : Frame->findChildren<QStatusBar*>())
        Style(Bar);
}

void UnstyleBars(QWidget* Window)
{
    // Only tab bars are cleared; status bars keep their sheet.
    if (!Window)
        return;
    for (QTabBar* Bar : Window->findChildren<QTabBar*>())
        Bar->setStyleSheet(QString());
}
