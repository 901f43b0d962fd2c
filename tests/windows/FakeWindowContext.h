// A window context with no main window: a window is built on it and tested alone. It keeps
// its own options record, settings, painters and folders (in a temporary folder), lets the
// test choose the active picture and the language, and records what the window asked for.
#pragma once

#include "app/Options.h"
#include "controls/RammeX.h"
#include "windows/ToolWindow.h"
#include "windows/WindowContext.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

class TFakeWindowContext : public TWindowContext
{
public:
    TFakeWindowContext()
        : FParent(std::make_unique<QWidget>())
    {
        for (TProgramFolder F : { TProgramFolder::Data, TProgramFolder::Cliches, TProgramFolder::Klipbord,
                 TProgramFolder::InstalledCliches, TProgramFolder::Palettes, TProgramFolder::Help })
            QDir().mkpath(Folder(F));
    }
    ~TFakeWindowContext() override
    {
        // The windows made on this context go before it.
        FParent.reset();
    }

    TOptions& Opt() override { return Options; }
    TWindowSettings& Settings() override { return Shared; }
    TImagePic* ActiveImage() const override { return Active; }
    QString Folder(TProgramFolder Which) const override
    {
        static const char* const Names[] = { "data", "data/Cliches", "data/Klipbord", "install/Cliches",
            "install/Palet", "install/Tekstfiler" };
        return FRoot.path() + u'/' + QString::fromLatin1(Names[int(Which)]);
    }
    bool Engelsk() const override { return English; }
    void InfoHint(const QString& S) override { Hints << S; }
    QWidget* DialogParent() const override { return FParent.get(); }
    bool DockWindow(TToolWindow* Window, TDockPanel Panel) override
    {
        Docked.push_back({ Window, Panel });
        Window->SetDocked(true);
        return true;
    }
    void FloatWindow(TToolWindow* Window) override { Window->SetDocked(false); }
    TRammeFeltX& Framme1() override { return FFramme1; }
    TRammeFeltX& FrammeProp() override { return FFrammeProp; }
    TRammeFeltX& RammeKnap() override { return FRammeKnap; }
    TRammeIndreX& ZoomRammeMini() override { return FZoomRammeMini; }
    bool OpenPicture(const QString& FileName) override
    {
        Opened << FileName;
        return OpenResult;
    }
    void HelpInfoNew(const QString& S) override { HelpPages << S; }
    void SetKlipbordCount(int Value) override { KlipbordCount = Value; }
    QString PictureName(const TImagePic* Image) const override
    {
        return Image && Image == Active ? ActiveName : QString();
    }
    void FocusZoomShows(const TImagePic* Image) override { FocusZoom = Image; }
    void ShowPosition(int X, int Y) override { Positions << QStringLiteral("X: %1 Y: %2").arg(X).arg(Y); }
    std::optional<TColor> ColourBoxColour() override
    {
        ++ColourBoxAsked;
        return BoxColour;
    }

    // The active picture (a picture control the test owns); the windows are told.
    void SetActive(TImagePic* Image)
    {
        Active = Image;
        Notify(TContextEvent::ActivePictureChanged);
    }

    TOptions Options;
    TWindowSettings Shared;
    TImagePic* Active = nullptr;
    QString ActiveName = QStringLiteral("UdenNavn1.bmp"); // the active picture's window name
    const TImagePic* FocusZoom = nullptr; // the picture the zoom window says it shows
    bool English = false;
    bool OpenResult = true;
    QStringList Hints, Opened, HelpPages, Positions;
    std::optional<TColor> BoxColour; // what the colour box gives; none: no colour box
    int ColourBoxAsked = 0;
    int KlipbordCount = -1; // the clip counter the windows set
    struct TDocking
    {
        TToolWindow* Window;
        TDockPanel Panel;
    };
    std::vector<TDocking> Docked;

private:
    QTemporaryDir FRoot;
    TRammeFeltX FFramme1;
    TRammeFeltX FFrammeProp;
    TRammeFeltX FRammeKnap;
    TRammeIndreX FZoomRammeMini;
    std::unique_ptr<QWidget> FParent;
};
