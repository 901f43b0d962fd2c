// The choice of the windowing platform at program start. On a desktop with an X display
// the program asks Qt for its xcb platform, so that the window places kept in the options
// can be applied (other platforms may ignore where a program puts its windows). A platform
// the user chose (QT_QPA_PLATFORM or the -platform argument) is always kept.
#pragma once

#include <QByteArray>
#include <QStringList>

// The platform to ask for: "xcb" when Display is set, the user chose none and the xcb
// plugin is there; empty to leave the choice to Qt.
QByteArray ChoosePlatform(const QByteArray& ChosenPlatform, const QByteArray& Display,
    const QStringList& Arguments, bool XcbAvailable);

// Sets QT_QPA_PLATFORM by ChoosePlatform from the environment and the arguments; call it
// before the application object is made.
void ChooseStartPlatform(int Argc, char** Argv);
