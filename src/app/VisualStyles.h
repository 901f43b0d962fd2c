// The program's named visual styles: "Sky", the default, and five more. Each is the
// platform's Fusion style with a palette of its own and a small style sheet for the tab
// bars and the status bar of the main window.
#pragma once

#include <QPalette>
#include <QString>
#include <QStringList>

class QWidget;

inline const QString DefaultVisualStyle = QStringLiteral("Sky");

// The names in the order the style list shows them; "Sky" first.
QStringList VisualStyleNames();
bool IsVisualStyle(const QString& Name);
// The palette of the style (the default style's for an unknown name).
QPalette VisualStylePalette(const QString& Name);
// The style sheet for the frame's bars (tab bars and status bar) of the style.
QString VisualStyleSheet(const QString& Name);
// Makes Name the style of the whole application and gives the style sheet to every tab bar and
// status bar of Frame's own window (so also of the tool windows docked in it, but not of the
// floating windows it owns). An unknown name applies the default style. Returns the name
// applied. The sheet goes to the bars alone, never to a container: a sheet on a container
// reaches every control in it, and each of those is then polished, measured, drawn and
// re-parented through the much slower style-sheet style.
QString ApplyVisualStyle(const QString& Name, QWidget* Frame);
// Gives the sheet of the style Name to the bars of Frame's own window (after new bars came
// into it: a built page, a docked window).
void StyleFrameBars(QWidget* Frame, const QString& Name);
// Takes the sheet from the bars of a window that leaves the frame to float.
void UnstyleBars(QWidget* Window);
