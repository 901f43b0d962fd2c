/*
 * Decides at start whether to set QT_QPA_PLATFORM to xcb. ChoosePlatform takes all its inputs as
 * values, so the decision can be checked without touching the process, while ChooseStartPlatform
 * gathers the real environment, arguments and plugin check.
 */
#include "app/StartPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>

QByteArray ChoosePlatform(const QByteArray& ChosenPlatform, const QByteArray& Display,
    const QStringList& Arguments, bool XcbAvailable)
{
    // A platform already set in the environment wins. Without a display, or without the plugin,
    // nothing is asked for.
    if (!ChosenPlatform.isEmpty() || Display.isEmpty() || !XcbAvailable)
        return {};
    // Every spelling of the platform argument counts as the user's choice; "--platform=wayland"
    // returns empty.
    for (const QString& Argument : Arguments)
        if (Argument == QLatin1String("-platform") || Argument == QLatin1String("--platform")
            || Argument.startsWith(QLatin1String("-platform="))
            || Argument.startsWith(QLatin1String("--platform=")))
            return {};
    return QByteArrayLiteral("xcb");
}

namespace {

bool XcbPluginInstalled()
{
    // Looks in Qt's plugin folder for a file whose name contains "qxcb".
    const QDir Plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !Plugins.entryList({ QStringLiteral("*qxcb*") }, QDir::Files).isEmpty();
}

} // namespace

void ChooseStartPlatform(int Argc, char** Argv)
{
    QStringList Arguments;
    // Argument 0 is the program itself and is skipped.
    for (int I = 1; I < Argc; ++I)
        Arguments << QString::fromLocal8Bit(Argv[I]);
    const QByteArray Platform
        = ChoosePlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), Arguments, XcbPluginInstalled());
    // With an empty choice, the environment is left exactly as it was.
    if (!Platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", Platform);
}
