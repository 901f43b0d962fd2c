// A page of the tool properties window. A page keeps working copies of the settings of its
// tools, reads them from a picture (Hent), writes them to a picture (Realiser), switches its
// texts, reports every change the user makes, and may draw a live sample of its tool in a
// picture control of its own (the preview). A page knows no window: what it needs from the
// program reaches it through the window as a TPreviewSource, and what it reports goes out
// through its events.
#pragma once

#include "picture/ToolTable.h"
#include "windows/toolprops/PageHints.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QToolButton;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class TColorPan;
class TDimLinier;
class TImagePic;
class TRammeFeltX;
class TRammeIndreX;
class TRulskakt;

// The frame painters the page's controls draw with (not owned).
struct TPagePainters
{
    TRammeFeltX* Felt = nullptr; // the fields of colour panels
    TRammeFeltX* Knap = nullptr; // the buttons and the knob of a scroll shaft
    TRammeIndreX* Indre = nullptr; // the frame around a scroll shaft
};

// What a preview takes from the program when it is renewed: the active picture (null when
// there is none) and the pen width of the main window.
struct TPreviewSource
{
    TImagePic* Picture = nullptr;
    int PenWidth = 1;
};

// The tick marks under a scroll shaft: the values StartVal..SlutVal, long ticks every Stor,
// middle ones every Mellem and short ones every Lille values, of the lengths DimStor,
// DimMellem and DimLille.
struct TTickSpec
{
    int StartVal = 0;
    int SlutVal = 10;
    int Stor = 0;
    int Mellem = 0;
    int Lille = 0;
    int DimStor = 10;
    int DimMellem = 6;
    int DimLille = 2;
};

class TPropPage : public QWidget
{
public:
    TPropPage(TToolPage Index, const TPagePainters& Painters, QWidget* Parent = nullptr);
    ~TPropPage() override;

    TToolPage Index() const { return FIndex; }
    // The page's tab caption in the language.
    QString Caption(bool Engelsk) const { return PageCaption(FIndex, Engelsk); }
    static QString PageCaption(TToolPage Index, bool Engelsk);

    // Reads the page's settings from Image into the working copies and the controls, and
    // renews the preview. A page without settings reads nothing.
    virtual void Hent(TImagePic& Image);
    // Writes the working copies into Image.
    virtual void Realiser(TImagePic& Image);
    // Whether Realiser has anything to write.
    virtual bool CanRealiser() const { return true; }
    // Switches the page's texts; the hints follow the language.
    virtual void SetSprog(bool Engelsk);
    bool Engelsk() const { return FEngelsk; }
    // The page is shown for tool Nr (also when it becomes the active page again).
    virtual void ToolShown(int Nr);

    // Binds the page's command buttons to the program's commands: Find gives the command of a
    // name (null: the button stays as it is).
    void BindCommands(const std::function<QAction*(const QString& Name)>& Find);

    // The page's preview; null on a page without one.
    TImagePic* Preview() const { return FPreview; }
    // Renews the preview: blank, the colours, tool and pen width of the source, the page's
    // settings, and the sample figure of the tool drawn into it (none for the colour line,
    // which is drawn with the mouse).
    void RefreshPreview();
    // "Forny canvas": the same without the sample figure.
    void ClearPreview();

    // Where a preview takes the active picture and the pen width from (unassigned: no
    // picture, pen width 1).
    std::function<TPreviewSource()> OnSource;
    // Every change of a setting that the user makes.
    std::function<void(TPropPage* Sender)> OnChange;
    // The page's settings and the picture's agree now (the window holds nothing unapplied).
    std::function<void(TPropPage* Sender)> OnSettled;
    // A hint to show in the information line (empty: clear it).
    std::function<void(TPropPage* Sender, const QString& Hint)> OnHint;

protected:
    struct TTexts
    {
        const char* Danish;
        const char* English;
    };

    void Changed();
    void Settled();
    TPreviewSource Source() const;
    const TPagePainters& Painters() const { return FPainters; }
    QString Tekst(const char* Danish, const char* English) const;

    // Makes the page's preview: Width x Height, a white picture of its own size, the focus
    // inverted, no painting, tool ToolNr. Returns the sunken frame that holds it.
    QWidget* MakePreview(int Width, int Height, int ToolNr);
    // The preview over its button "Forny canvas" / "Clear preview".
    QVBoxLayout* PreviewColumn(int Width, int Height, int ToolNr);
    // The page's own layout: the preview column at the left; the page adds the rest.
    QHBoxLayout* PreviewRow(int Width, int Height, int ToolNr);
    // Writes the page's working values into the preview before it draws.
    virtual void WriteToPreview(TImagePic& Preview);

    // A horizontal scroll shaft of the range Min..Max with the tick marks Ticks.
    TRulskakt* MakeShaft(int Min, int Max, const TTickSpec& Ticks);

    // A row of Count colour fields that show the colours given to them (clicks change nothing
    // by themselves).
    TColorPan* MakeColourFields(QWidget* Parent, int Count);

    // A button that runs the program's command Name once the window binds it; until then it
    // is disabled and shows the caption given here.
    QToolButton* CommandButton(QWidget* Parent, const char* Name, const char* Danish, const char* English);

    // A grid for a box of controls (inside a group box: with a small margin).
    static QGridLayout* ControlGrid(QWidget* Box);
    // A label whose caption follows the language in column 0 of Row, Field in column 1.
    void AddLabelled(QGridLayout* Grid, int Row, const char* Danish, const char* English, QWidget* Field);
    // A label whose caption follows the language.
    QLabel* MakeLabel(const char* Danish, const char* English, QWidget* Parent = nullptr);
    // A widget whose caption (setText or a group box's title) follows the language.
    void SetCaption(QWidget* Widget, const char* Danish, const char* English);
    // W shows the hint in the information line while the mouse is over it.
    void SetHint(QWidget* W, const char* Danish, const char* English);
    // Shows a hint now (both texts null: clears the line).
    void ShowHint(const char* Danish, const char* English);

    // Fills Box with items whose texts follow the language; a switch keeps the selected item.
    void SetItems(QComboBox* Box, std::vector<TTexts> Items);

private:
    void ApplyCaption(QWidget* Widget, const TTexts& Texts);

    TToolPage FIndex;
    TPagePainters FPainters;
    bool FEngelsk = false;
    TImagePic* FPreview = nullptr;
    std::vector<std::unique_ptr<TDimLinier>> FTicks;
    std::vector<std::pair<QWidget*, TTexts>> FCaptions;
    std::vector<std::pair<QComboBox*, std::vector<TTexts>>> FItems;
    std::vector<std::pair<QToolButton*, const char*>> FCommands;
    TPageHints* FHints = nullptr;
};
