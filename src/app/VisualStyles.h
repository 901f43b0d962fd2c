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
// Makes Name the style of the whole application; each of Bars gets its style sheet.
// An unknown name applies the default style. Returns the name applied.
QString ApplyVisualStyle(const QString& Name, const QList<QWidget*>& Bars);
