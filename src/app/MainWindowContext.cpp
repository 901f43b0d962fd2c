/*
 * Implements the window context that tool windows use, by forwarding each request to the main
 * window it holds by reference. The requests cover options, settings, frames, docking, the status
 * line and opening pictures. Folder maps each program-folder kind either to a path kept by the
 * main window or to a fixed path passed through MapPath. PictureName and FocusZoomShows walk the
 * main window's picture windows and compare their images to the one given.
 */
#include "app/MainWindowContext.h"

#include "app/Main.h"
#include "app/VimloUnit.h"
#include "platform/Folders.h"
#include "windows/FarveBox.h"

TMainWindowContext::TMainWindowContext(TMainform& Main)
    : FMain(Main)
{
}

TOptions& TMainWindowContext::Opt()
{
    return FMain.Opt;
}

TWindowSettings& TMainWindowContext::Settings()
{
    return FMain.Shared;
}

TImagePic* TMainWindowContext::ActiveImage() const
{
    return FMain.ActiveImage();
}

// A value outside the listed cases falls out of the switch and gives an empty string.
QString TMainWindowContext::Folder(TProgramFolder Which) const
{
    switch (Which) {
    case TProgramFolder::Data:
        return FMain.Dir;
    case TProgramFolder::Cliches:
        return FMain.KlicheBib;
    case TProgramFolder::Klipbord:
        return FMain.KlipbordBib;
    case TProgramFolder::InstalledCliches:
        // The installed cliché and palette folders are fixed paths passed through MapPath, not
        // values read from the main window.
        return MapPath(QStringLiteral("C:\\Vimlo\\Programfiler\\Cliches"));
    case TProgramFolder::Palettes:
        return MapPath(QStringLiteral("C:\\Vimlo\\Programfiler\\Palet"));
    case TProgramFolder::Help:
        return FMain.infoDir;
    }
    return {};
}

bool TMainWindowContext::Engelsk() const
{
    return FMain.Engelsk();
}

void TMainWindowContext::InfoHint(const QString& S)
{
    FMain.InfoHint(S);
}

QWidget* TMainWindowContext::DialogParent() const
{
    return &FMain;
}

bool TMainWindowContext::DockWindow(TToolWindow* Window, TDockPanel Panel)
{
    return FMain.DockWindow(Window, Panel);
}

void TMainWindowContext::FloatWindow(TToolWindow* Window)
{
    FMain.FloatWindow(Window);
}

TRammeFeltX& TMainWindowContext::Framme1()
{
    return FMain.Framme1;
}

TRammeFeltX& TMainWindowContext::FrammeProp()
{
    return FMain.FrammeProp;
}

TRammeFeltX& TMainWindowContext::RammeKnap()
{
    return FMain.RammeKnap;
}

TRammeIndreX& TMainWindowContext::ZoomRammeMini()
{
    return FMain.ZoomRammeMini;
}

bool TMainWindowContext::OpenPicture(const QString& FileName)
{
    return FMain.HentPicture(FileName);
}

void TMainWindowContext::HelpInfoNew(const QString& S)
{
    FMain.HelpInfoNew(S);
}

QString TMainWindowContext::PictureName(const TImagePic* Image) const
{
    // Returns the PNavn of the picture window showing Image. A null Image, or one that no window
    // shows, gives an empty string.
    for (const TVimloform* Form : FMain.PictureWindows())
        if (Image && Form->Image == Image)
            return Form->PNavn;
    return {};
}

void TMainWindowContext::FocusZoomShows(const TImagePic* Image)
{
    // Turns the focus zoom on for each picture window whose image is Image and off for every other
    // one; a null Image turns all of them off.
    for (TVimloform* Form : FMain.PictureWindows()) {
        const bool Shown = Image && Form->Image == Image;
        // Only windows whose state differs are changed, so a repeated call with the same image
        // sets nothing.
        if (Form->FocusZoom() != Shown)
            Form->SetFocusZoom(Shown);
    }
}

void TMainWindowContext::ShowPosition(int X, int Y)
{
    // For example, X 12 and Y 30 give "X: 12" and "Y: 30".
    FMain.SetStatusXY(QStringLiteral("X: %1").arg(X), QStringLiteral("Y: %1").arg(Y));
}

void TMainWindowContext::SetKlipbordCount(int Value)
{
    FMain.KlipbordCount = Value;
}

std::optional<TColor> TMainWindowContext::ColourBoxColour()
{
    // If the colour box window exists but is hidden, it is shown first, even when no callback is
    // set.
    if (FMain.Farveform && !FMain.Farveform->Visible())
        FMain.Farveform->ShowWindow();
    // Without an OnColourBoxColour callback the result is nullopt.
    if (!FMain.OnColourBoxColour)
        return std::nullopt;
    return FMain.OnColourBoxColour(&FMain);
}
