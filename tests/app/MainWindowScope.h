// What every test of the main window needs around it: the program's drive root in a fresh
// temporary folder, scripted message boxes, a desktop that only records what it is asked,
// and the user name "anna". Everything is put back when the scope ends.
#pragma once

#include "app/Main.h"
#include "app/VimloUnit.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "util/Utf8.h"

#include "RootScope.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Records every request; the answers of the wastebasket and the wallpaper can be set.
class TRecordingShell : public TShellServices
{
public:
    bool OpenUrl(const QString& Url) override
    {
        Urls << Url;
        return false;
    }
    bool OpenFolder(const QString& Folder) override
    {
        Folders << Folder;
        return false;
    }
    bool StartProgram(const QString& Program, const QStringList& Arguments, QString*) override
    {
        Started << Program + u' ' + Arguments.join(u' ');
        StartedArguments << Arguments;
        return true;
    }
    bool StartProgramIn(
        const QString& Program, const QStringList& Arguments, const QString& Folder, QString* Error) override
    {
        StartedIn.push_back({ Program, Arguments, Folder });
        WorkingFolders << Folder;
        return StartProgram(Program, Arguments, Error);
    }
    bool MoveToTrash(const QString& FileName, QString* Error) override
    {
        Trashed << FileName;
        if (!TrashResult && Error)
            *Error = QStringLiteral("refused");
        return TrashResult;
    }
    bool SetWallpaper(const QString& FileName, QString* Error) override
    {
        Wallpapers << FileName;
        if (!WallpaperError.isEmpty() && Error)
            *Error = WallpaperError;
        return WallpaperError.isEmpty();
    }
    void AddToRecentDocuments(const QString& FileName) override { Recent << FileName; }
    bool ClearRecentDocuments(QString* Error) override
    {
        ++RecentClears;
        if (!ClearError.isEmpty() && Error)
            *Error = ClearError;
        return ClearError.isEmpty();
    }

    QStringList Started, Trashed, Wallpapers, Recent, Urls, Folders, WorkingFolders;
    QList<QStringList> StartedArguments; // the argument list of each start
    int RecentClears = 0;
    QString ClearError;
    // The programs started with their argument lists and working folders.
    struct TStart
    {
        QString Program;
        QStringList Arguments;
        QString Folder;
    };
    std::vector<TStart> StartedIn;
    bool TrashResult = true;
    QString WallpaperError;
};

class TMainWindowScope
{
public:
    TMainWindowScope()
    {
        auto Service = std::make_unique<TScriptedMessageService>();
        Messages = Service.get();
        FMessageScope = std::make_unique<TMessageServiceScope>(std::move(Service));
        auto NewShell = std::make_unique<TRecordingShell>();
        Shell = NewShell.get();
        FOldShell = SetShellServices(std::move(NewShell));
        FOldUserName = TMainform::ReadUserName;
        TMainform::ReadUserName = [] { return QStringLiteral("anna"); };
        // The program's folder exists once the installation data is in place.
        QDir().mkpath(Root.Path(QStringLiteral("Vimlo")));
    }
    ~TMainWindowScope()
    {
        TMainform::ReadUserName = FOldUserName;
        SetShellServices(std::move(FOldShell));
    }
    TMainWindowScope(const TMainWindowScope&) = delete;
    TMainWindowScope& operator=(const TMainWindowScope&) = delete;

    TRootScope Root;
    TScriptedMessageService* Messages = nullptr;
    TRecordingShell* Shell = nullptr;

private:
    std::unique_ptr<TMessageServiceScope> FMessageScope;
    std::unique_ptr<TShellServices> FOldShell;
    std::function<QString()> FOldUserName;
};

// Lets windows closed with deleteLater go.
inline void ProcessDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A new white picture window of the main window's new-picture size, made active.
inline TVimloform* NewPictureWindow(TMainform& Main)
{
    Main.NewImage = true;
    TVimloform* Form = Main.CreatePictureWindow();
    Main.NewImage = false;
    if (Form)
        Main.ActivatePictureWindow(Form);
    return Form;
}

// Runs the main window's command Name as the user does: it must exist and be enabled.
inline void RunCommand(TMainform& Main, const char* Name)
{
    Main.UpdateActions();
    TMainAction* A = Main.Action(U(Name));
    ASSERT_NE(A, nullptr) << Name;
    ASSERT_TRUE(A->isEnabled()) << Name;
    A->trigger();
}
