// Field panels: controls that divide their area into a grid of equal fields and paint each
// field with a frame, an image and a caption through shared painters. Four levels, each
// adding one layer:
//   TPreFelter  the outer and inner frames, the background bitmaps, the control's rectangles;
//   TFCompo     the field grid: counts, sizes, positions, numbering, field frames;
//   TBFCompo    one image per field;
//   TBTFCompo   one caption per field.
// Every control keeps its own backing image ("the screen"), drawn with our canvas and copied
// to the display when Qt asks for a paint, so that one field can be redrawn alone.
#pragma once

#include "controls/BitmapX.h"
#include "controls/ControlTypes.h"
#include "controls/RammeX.h"
#include "controls/TekstX.h"
#include "platform/Graphics.h"
#include "util/Property.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

enum TFejlType { ftIngen, ftFilIkkeFundet };
enum TTekstUdskriv { tuNormal, tuExtractFilename, tuFilecaption };

// One field of a panel. YR is the outer rectangle (inclusive: the field frame covers its
// right column and bottom row); IR the inner one (right and bottom excluded) that holds the
// image and the caption and takes the mouse.
struct TFeltRec
{
    int Nummer = 0;
    TRect YR;
    TRect IR;
    int Sit = tsNormal;
    bool Fokus = false;
    bool Down = false;
};

// Columns and rows are kept to this many each, so that no number can ask for a huge grid.
constexpr int MaxFeltSide = 512;

class TPreFelter : public QWidget
{
public:
    explicit TPreFelter(QWidget* Parent = nullptr);
    ~TPreFelter() override;

    // The painters are not owned; one painter serves many controls.
    TRammeGrundX* RammeYdre() const { return FRammeYdre; }
    void SetRammeYdre(TRammeGrundX* Value);
    TRammeIndreX* RammeIndre() const { return FRammeIndre; }
    void SetRammeIndre(TRammeIndreX* Value);

    // Background images, copied on assignment: the first stretched inside the outer frame,
    // the second inside the inner frame.
    const TBitmap& BitmapGrund() const { return FBitmapGrund; }
    void SetBitmapGrund(const TBitmap& Value);
    const TBitmap& BitmapIndre() const { return FBitmapIndre; }
    void SetBitmapIndre(const TBitmap& Value);
    // A disabled panel shows its background images dithered with grey.
    bool BitmapUaGray() const { return FBitmapUaGray; }
    void SetBitmapUaGray(bool Value);

    // The colour behind everything the painters leave uncovered.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    VIMLO_PROPERTY(TSprogtype, Sprog, stDansk)

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool Value) { setEnabled(Value); }
    // A tab stop takes the keyboard focus by the Tab key and shows its focus in the frames.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);

    std::function<void(TPreFelter* Sender, TFejlType FejlType, const QString& FejlInfo)> OnFejl;
    std::function<void(TPreFelter* Sender)> OnMouseEnter;
    std::function<void(TPreFelter* Sender)> OnMouseLeave;
    std::function<void(TPreFelter* Sender)> OndblClick;

    // The control's rectangles (inclusive right and bottom), as the last layout left them.
    const TRect& GrundRekt() const { return FGrundRekt; }
    const TRect& ClientRekt() const { return FClientRekt; }
    const TRect& IndreRekt() const { return FIndreRekt; }
    const TRect& CompoRekt() const { return FCompoRekt; }
    const TRect& BitRekt() const { return FBitRekt; }
    const TRect& FeltRekt() const { return FFeltRekt; }
    // The panel has been painted once; its layout is valid; it has the focus as a tab stop.
    bool CompoPainted() const { return FCompoPainted; }
    bool CompoBeregnet() const { return FCompoBeregnet; }
    bool Focus() const { return FFocus; }

    // Computes the control's rectangles from its size and frames.
    void ComputeLayout();
    // The area that child controls may take (right and bottom excluded).
    TRect ClientArea();

    // Paints the whole control onto its screen now and shows it.
    void Redraw();
    // Asks for the whole control to be painted at the next paint.
    void RequestRedraw();
    // The control as last painted.
    const QImage& Screen() const { return FScreen; }

    // File name helpers for the picture panels (a file's kind: util/PictureFiles).
    // The file name part of a path ("/" or "\" separated).
    static QString ExtractFileName(const QString& FNavn);
    // The file name part cut before its first ".".
    static QString FilCaption(const QString& FNavn);
    // Loads a BMP, JPEG or ICO file into Bitmap at its own size, as TPreGrundCompo::KunBitmap.
    // A missing file is reported through OnFejl (ftFilIkkeFundet); a missing, damaged or other
    // file gives False and leaves Bitmap as it was.
    bool KunBitmap(const QString& FNavn, TBitmap& Bitmap);

protected:
    // Paints the frames and background images; descendants add the fields.
    virtual void PaintPanel(TCanvas& Can);
    // Makes the layout valid before a paint.
    virtual void EnsureLayout();
    // The child area once the layout is valid: the field rectangle here, the client
    // rectangle for button panels.
    virtual TRect LaidOutClientArea() const { return FFeltRekt; }
    virtual void EnabledChanged() { }
    // The focus as a tab stop changed (FFocus already holds the new value).
    virtual void FocusEntered() { }
    virtual void FocusLeft() { }
    virtual void PointerEntered() { }
    virtual void PointerLeft() { }
    // The size or the frames changed: the layout must be computed again.
    virtual void InvalidateLayout();

    // Shows a rectangle of the screen (inclusive right and bottom) on the display.
    void ShowRect(const TRect& R);
    // True while any panel paints: painters raise change events while they draw, and those
    // must not ask for another paint.
    static bool AnyPanelPainting();
    // Redraws the frames after a change of focus.
    void RedrawFocusFrames();

    class TPaintScope
    {
    public:
        TPaintScope();
        ~TPaintScope();
        TPaintScope(const TPaintScope&) = delete;
        TPaintScope& operator=(const TPaintScope&) = delete;
    };

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

    TRammeGrundX* FRammeYdre = nullptr;
    TRammeIndreX* FRammeIndre = nullptr;
    TBitmap FBitmapGrund;
    TBitmap FBitmapIndre;
    bool FBitmapUaGray = false;
    TColor FColor = clBtnFace;
    bool FTabStop = false;

    TRect FGrundRekt;
    TRect FClientRekt;
    TRect FIndreRekt;
    TRect FCompoRekt;
    TRect FBitRekt;
    TRect FFeltRekt;
    bool FCompoPainted = false;
    bool FCompoBeregnet = false;
    bool FFocus = false;
    bool FNeedsPaint = true;
    QSize FLayoutSize;
    QImage FScreen;

private:
    void DrawBackground(TCanvas& Can, const TBitmap& Bitmap, const TRect& R) const;
    void UpdateClientMargins();
};

// The field grid.
class TFCompo : public TPreFelter
{
public:
    explicit TFCompo(QWidget* Parent = nullptr);

    // The field frame painter (not owned); its distances are the gaps between fields.
    TRammeFeltX* RammeFelt() const { return FRammeFelt; }
    void SetRammeFelt(TRammeFeltX* Value);

    // The field size follows the panel size.
    bool AutoDim() const { return FAutoDim; }
    void SetAutoDim(bool Value);
    // Fields are numbered down the columns instead of along the rows.
    bool NumLodret() const { return FNumLodret; }
    void SetNumLodret(bool Value);
    // The field size; set by the layout, and settable only without AutoDim.
    int FeltBredde() const { return FFeltBredde; }
    void SetFeltBredde(int Value);
    int FeltHojde() const { return FFeltHojde; }
    void SetFeltHojde(int Value);

    // Columns and rows (1 ..MaxFeltSide).
    int AntalVandret() const { return FAntalVandret; }
    void SetAntalVandret(int Value);
    int AntalLodret() const { return FAntalLodret; }
    void SetAntalLodret(int Value);
    // The fields in use: at most columns x rows and at most AntalIalt.
    int Antal() const { return FAntal; }
    void SetAntal(int Value);
    // The entries of the whole list shown through the fields.
    int AntalIalt() const { return FAntalIalt; }
    void SetAntalIalt(int Value);
    std::function<void(TFCompo* Sender, int NytAntalIalt)> OnAntalIalt;

    // The list entry shown in field 0, kept within 0 .. AntalIalt - Antal; SlutNr the last shown.
    int StartNr() const { return FStartNr; }
    virtual void SetStartNr(int Value);
    int SlutNr() const { return FStartNr + FAntal - 1; }

    // The field array (columns x rows entries, the first Antal used).
    int FeltCount() const { return int(F.size()); }
    const TFeltRec& Felt(int Index) const { return F.at(std::size_t(Index)); }
    // The first used field whose inner rectangle holds the point, -1 for none.
    int FieldAt(int X, int Y) const;

    // Computes the field size and every field's rectangles.
    void ComputeFieldLayout();

protected:
    void PaintPanel(TCanvas& Can) override;
    void EnsureLayout() override;
    void EnabledChanged() override;
    void InvalidateLayout() override;

    // All used fields: their frames (here), then images and captions (descendants).
    virtual void PaintFelter(TCanvas& Can);
    // One field: its frame, and unless FrameOnly its image and caption.
    virtual void PaintFelt(TCanvas& Can, int Index, bool FrameOnly);
    void PaintFrame(TCanvas& Can, int Index);

    // Redraws one field, or every used field, on the screen and shows it (nothing before
    // the first paint).
    void RepaintFelt(int Index, bool FrameOnly);
    void RepaintFelter();

    bool ValidFelt(int Index) const { return Index >= 0 && Index < FAntal && Index < int(F.size()); }
    void ResizeFields();
    void KeepStartInRange();

    std::vector<TFeltRec> F;
    TRammeFeltX* FRammeFelt = nullptr;
    bool FAutoDim = true;
    bool FNumLodret = false;
    int FFeltBredde = 0;
    int FFeltHojde = 0;
    int FAntalVandret = 1;
    int FAntalLodret = 1;
    int FAntal = 1;
    int FAntalIalt = 1;
    int FStartNr = 0;
    bool FFeltBeregnet = false;
};

// One image per field, drawn by a shared bitmap painter.
class TBFCompo : public TFCompo
{
public:
    explicit TBFCompo(QWidget* Parent = nullptr);

    // The painter is not owned; the panel takes over its change event and repaints on it.
    TBitmapX* BitmapFelt() const { return FBitmapFelt; }
    void SetBitmapFelt(TBitmapX* Value);
    // The painter's start index for this panel.
    int BitmapIndex() const { return FBitmapIndex; }
    void SetBitmapIndex(int Value);

protected:
    void PaintFelter(TCanvas& Can) override;
    void PaintFelt(TCanvas& Can, int Index, bool FrameOnly) override;
    void PaintImage(TCanvas& Can, int Index);

    TBitmapX* FBitmapFelt = nullptr;
    int FBitmapIndex = 0;
};

// One caption per field, written by a shared text painter.
class TBTFCompo : public TBFCompo
{
public:
    explicit TBTFCompo(QWidget* Parent = nullptr);

    // The painter is not owned; the panel takes over its change event and repaints on it.
    TTekstX* TekstFelt() const { return FTekstFelt; }
    void SetTekstFelt(TTekstX* Value);
    // The captions by list index; assignment copies.
    const QStringList& Tekst() const { return FTekst; }
    void SetTekst(const QStringList& Value);
    TTekstUdskriv TekstUdskriv() const { return FTekstUdskriv; }
    void SetTekstUdskriv(TTekstUdskriv Value);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value);

    // Sets caption FeltNr (appends when FeltNr is at or past the end); once painted, the
    // field showing it is redrawn.
    void NyTekst(int FeltNr, const QString& S);
    // The widest caption in the panel's font, and the height of its text (0 without captions).
    int TekstBredde() const;
    int TekstHojde() const;
    // The caption of list entry Index as the fields show it (transformed by TekstUdskriv).
    QString ShownCaption(int Index) const;

protected:
    void PaintFelter(TCanvas& Can) override;
    void PaintFelt(TCanvas& Can, int Index, bool FrameOnly) override;
    void PaintCaption(TCanvas& Can, int Index);

    TTekstX* FTekstFelt = nullptr;
    QStringList FTekst;
    TTekstUdskriv FTekstUdskriv = tuNormal;
    TFont FFont;
};
