// The main window's side of the window context: every member forwards to the main window.
// This is the one file beside the main window's own that the windows' requests go through.
#pragma once

#include "windows/WindowContext.h"

class TMainform;

class TMainWindowContext final : public TWindowContext
{
public:
    explicit TMainWindowContext(TMainform& Main);

    TOptions& Opt() override;
    TWindowSettings& Settings() override;
    TImagePic* ActiveImage() const override;
    QString Folder(TProgramFolder Which) const override;
    bool Engelsk() const override;
    void InfoHint(const QString& S) override;
    QWidget* DialogParent() const override;
    bool DockWindow(TToolWindow* Window, TDockPanel Panel) override;
    void FloatWindow(TToolWindow* Window) override;
    TRammeFeltX& Framme1() override;
    TRammeFeltX& FrammeProp() override;
    TRammeFeltX& RammeKnap() override;
    TRammeIndreX& ZoomRammeMini() override;
    bool OpenPicture(const QString& FileName) override;
    void HelpInfoNew(const QString& S) override;
    void SetKlipbordCount(int Value) override;
    QString PictureName(const TImagePic* Image) const override;
    void FocusZoomShows(const TImagePic* Image) override;
    void ShowPosition(int X, int Y) override;
    std::optional<TColor> ColourBoxColour() override;

private:
    TMainform& FMain;
};
