// The framed controls: small controls that share an outer frame drawn by a frame painter, an
// optional stretched background bitmap and the rectangles that follow from the frame.
//   TPreGrundCompo   the control's screen, the file helpers;
//   TPreRammeCompo   the outer frame, the background bitmap, the rectangles, focus and state;
//   TRammeCompo      a plain framed panel;
//   TBilCompo        a picture shrunk to fit and centred;
//   TPreTekst        a caption written by a text painter;
//   TProgressCompo   a progress bar drawn in steps, with a caption;
//   TSeperator       a sunken or raised groove;
//   TPreFadeCompo    a three-colour gradient, TFadeCompo its published form.
// Like the field panels, every control keeps its own backing image ("the screen"), drawn with
// our canvas and copied to the display when Qt asks for a paint.
#pragma once

#include "controls/ControlTypes.h"
#include "controls/RammeX.h"
#include "controls/TekstX.h"
#include "platform/Graphics.h"
#include "util/Property.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

enum TCompoOrientering { coVandret, coLodret };
enum TSplitOrientering { soLodret, soVandret, soOpHojre, soNedHojre };
enum TSplitRetning { srInd, spUd };

// The colour that stands for "transparent" in the program's pictures.
constexpr TColor TransparentColour = 0x0080C0C0;

class TPreGrundCompo : public QWidget
{
public:
    explicit TPreGrundCompo(QWidget* Parent = nullptr);

    // The JPEG quality (1..100) and the language are kept for descendants.
    int JpgKvalitet() const { return FJpgKvalitet; }
    void SetJpgKvalitet(int Value);
    VIMLO_PROPERTY(TSprogtype, Sprog, stDansk)

    // The control has been painted at least once; it is painting now.
    bool CompoPainted() const { return FCompoPainted; }
    bool Painting() const { return FPainting; }

    // Loads a BMP, JPEG or ICO file into Bitmap by its kind (util/PictureFiles: the extension
    // after the last ".", in any case); an icon's pixels that are black and transparent in the
    // mask become TransparentColour. A missing file, another kind or a damaged file gives False
    // and leaves Bitmap as it was.
    static bool KunBitmap(const QString& FNavn, TBitmap& Bitmap);

    // Paints the whole control onto its screen now and shows it.
    void Redraw();
    // Asks for the whole control to be painted at the next paint.
    void RequestRedraw();
    // The control as last painted.
    const QImage& Screen() const { return FScreen; }

protected:
    // Paints the whole control.
    virtual void PaintCompo(TCanvas& Can);
    // Shows a rectangle of the screen (inclusive right and bottom) on the display.
    void ShowRect(const TRect& R);
    // Draws on the screen outside a full paint (nothing before the first paint).
    template <typename Draw> void DrawOnScreen(Draw&& Drawing)
    {
        if (!FCompoPainted || FScreen.isNull())
            return;
        TCanvas Can(&FScreen);
        Drawing(Can);
        update();
    }

    void paintEvent(QPaintEvent* Event) override;

    QImage FScreen;
    bool FCompoPainted = false;
    bool FPainting = false;
    bool FNeedsPaint = true;
    int FJpgKvalitet = 100;
};

class TPreRammeCompo : public TPreGrundCompo
{
public:
    explicit TPreRammeCompo(QWidget* Parent = nullptr);

    // The outer frame painter (not owned).
    TRammeGrundX* RammeYdre() const { return FRammeYdre; }
    void SetRammeYdre(TRammeGrundX* Value);
    // The background picture (copied on assignment), stretched inside the outer frame.
    const TBitmap& BitmapGrund() const { return FBitmapGrund; }
    void SetBitmapGrund(const TBitmap& Value);
    // A disabled control shows its background picture dithered with grey.
    bool BitmapUaGray() const { return FBitmapUaGray; }
    void SetBitmapUaGray(bool Value);
    // The colour behind everything the painters leave uncovered.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool Value) { setEnabled(Value); }
    // A tab stop takes the keyboard focus by the Tab key and shows its focus in the frame.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);

    // The rectangles (inclusive right and bottom) as the last layout left them.
    const TRect& GrundRekt() const { return FGrundRekt; }
    const TRect& IndreRekt() const { return FIndreRekt; }
    const TRect& CompoRekt() const { return FCompoRekt; }
    bool CompoBeregnet() const { return FCompoBeregnet; }
    bool YdreForandret() const { return FYdreForandret; }
    bool Focus() const { return FFocus; }
    // 1 enabled, 0 disabled; OldTilstand is -1 after a change of Enabled.
    int Tilstand() const { return FTilstand; }
    int OldTilstand() const { return FOldTilstand; }

    // Computes the rectangles from the size and the outer frame.
    void ComputeLayout();
    // Clears the content area: the frame's field colour (or the control's colour) over
    // CompoRekt, or the background picture.
    void OpfriskGrund();
    void OpfriskGrund(TCanvas& Can);

protected:
    void PaintCompo(TCanvas& Can) override;
    // Makes the layout valid before a paint.
    void EnsureLayout();
    virtual void InvalidateLayout();
    virtual void FocusChanged();

    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

    TRammeGrundX* FRammeYdre = nullptr;
    TBitmap FBitmapGrund;
    bool FBitmapUaGray = false;
    TColor FColor = clBtnFace;
    bool FTabStop = false;
    TRect FGrundRekt;
    TRect FIndreRekt;
    TRect FCompoRekt;
    bool FCompoBeregnet = false;
    bool FYdreForandret = false;
    bool FFocus = false;
    int FTilstand = 1;
    int FOldTilstand = 1;
    QSize FLayoutSize;

private:
    void DrawBackground(TCanvas& Can);
    void UpdateClientMargins();
};

class TRammeCompo : public TPreRammeCompo
{
public:
    explicit TRammeCompo(QWidget* Parent = nullptr);
};

// A picture, shrunk to fit the content area (never enlarged) and centred.
class TBilCompo : public TPreRammeCompo
{
public:
    explicit TBilCompo(QWidget* Parent = nullptr);

    // The picture shown; absent until one is set.
    const TBitmap* BitmapBil() const { return FBitmapBil.get(); }
    void SetBitmapBil(const TBitmap& Value);
    // The size the placement works with (0: no picture).
    int RealBredde() const { return FRealBredde; }
    void SetRealBredde(int Value);
    int RealHojde() const { return FRealHojde; }
    void SetRealHojde(int Value);
    // Where the picture is drawn (right and bottom excluded).
    const TRect& Drect() const { return FDrect; }
    bool RektBeregnet() const { return FRektBeregnet; }
    bool NoBitmap() const { return !FBitmapBil || FBitmapBil->Empty(); }

    // Loads a picture file (nothing when it does not exist or cannot be read); False then.
    bool LoadBitmap(const QString& FNavn);
    // Drops the picture.
    void FreeBitmap();
    // Recomputes the placement and repaints.
    void NewPaint();
    // Computes Drect from the content area and the picture's size.
    void ComputePlacement();

protected:
    void PaintCompo(TCanvas& Can) override;
    void InvalidateLayout() override;

private:
    void TakePicture(TBitmap&& Picture);

    std::unique_ptr<TBitmap> FBitmapBil;
    int FRealBredde = 0;
    int FRealHojde = 0;
    TRect FDrect;
    bool FRektBeregnet = false;
};

// A control with a caption written by a text painter.
class TPreTekst : public TPreRammeCompo
{
public:
    explicit TPreTekst(QWidget* Parent = nullptr);

    // The text painter (not owned); the control takes over its change event and repaints on it.
    TTekstX* TekstBog() const { return FTekstBog; }
    void SetTekstBog(TTekstX* Value);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value);

    std::function<void(TPreTekst* Sender, const QString& NewText)> OnChange;

    // Clears the content area, writes S into it and raises OnChange.
    virtual void UdskrivTekst(const QString& S);

protected:
    TTekstX* FTekstBog = nullptr;
    TFont FFont;
};

class TProgressCompo : public TPreTekst
{
public:
    explicit TProgressCompo(QWidget* Parent = nullptr);

    // The range; a new value resets the position to Min and repaints.
    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    // The bar is redrawn only in steps of this many units (0 counts as 1).
    int Trin() const { return FTrin; }
    void SetTrin(int Value);
    // Stored as given; the bar shows it clamped to Min .. Max.
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    // The bar's colour, or a picture stretched over the bar instead.
    VIMLO_PROPERTY(TColor, ColorStep, clBlue)
    const TBitmap& StepBitmap() const { return FStepBitmap; }
    void SetStepBitmap(const TBitmap& Value);
    // The bar grows from the left, or from the bottom.
    VIMLO_PROPERTY(TCompoOrientering, Orientering, coVandret)
    // Clear the background also when the bar grows.
    VIMLO_PROPERTY(bool, Opfrisk, false)
    // The caption written over the bar.
    const QString& Tekst() const { return FTekst; }
    void SetTekst(const QString& Value);

    // After every drawing of the bar: the position's share of the range, 0..100.
    std::function<void(TProgressCompo* Sender, std::uint8_t Procent)> OnProgress;

    // The value the bar shows; the first paint has been made.
    int StepPos() const { return FStepPos; }
    bool ComponentMade() const { return FComponentMade; }
    // The bar's rectangle for the shown value (right and bottom excluded).
    TRect BarRect() const;

protected:
    void PaintCompo(TCanvas& Can) override;

private:
    void ApplyPosition(int Value);
    void ResetRange();
    void DrawBar(TCanvas& Can);
    void DrawBarNow(bool ClearFirst);
    void WriteTekst(TCanvas& Can);

    int FMin = 0;
    int FMax = 100;
    int FTrin = 5;
    int FPosition = 0;
    TBitmap FStepBitmap;
    QString FTekst;
    int FStepPos = 0;
    bool FComponentMade = false;
};

// A groove of two lines, one dark and one light.
class TSeperator : public TPreRammeCompo
{
public:
    explicit TSeperator(QWidget* Parent = nullptr);

    bool MedRille() const { return FMedRille; }
    void SetMedRille(bool Value);
    TSplitOrientering Orientering() const { return FOrientering; }
    void SetOrientering(TSplitOrientering Value);
    // Sunken (dark line first) or raised.
    TSplitRetning Retning() const { return FRetning; }
    void SetRetning(TSplitRetning Value);
    // The pen width of each line, and the offset of the second.
    int RilleBredde() const { return FRilleBredde; }
    void SetRilleBredde(int Value);
    // The distance kept from the ends.
    int RilleSpace() const { return FRilleSpace; }
    void SetRilleSpace(int Value);
    TColor FarveLys() const { return FFarveLys; }
    void SetFarveLys(TColor Value);
    TColor FarveSkygge() const { return FFarveSkygge; }
    void SetFarveSkygge(TColor Value);

protected:
    void PaintCompo(TCanvas& Can) override;

private:
    template <typename T> void Change(T& Field, T Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        if (FCompoPainted)
            Redraw();
        else
            RequestRedraw();
    }

    bool FMedRille = false;
    TSplitOrientering FOrientering = soLodret;
    TSplitRetning FRetning = srInd;
    int FRilleBredde = 1;
    int FRilleSpace = 2;
    TColor FFarveLys = clBtnHighlight;
    TColor FFarveSkygge = clBtnShadow;
};

// A gradient from StartFarve through MellemFarve to SlutFarve across the content area.
class TPreFadeCompo : public TPreRammeCompo
{
public:
    explicit TPreFadeCompo(QWidget* Parent = nullptr);

    TColor StartFarve() const { return FStartFarve; }
    void SetStartFarve(TColor Value);
    TColor MellemFarve() const { return FMellemFarve; }
    void SetMellemFarve(TColor Value);
    TColor SlutFarve() const { return FSlutFarve; }
    void SetSlutFarve(TColor Value);

    // The colour on screen Pos pixels right of the content's left edge, half-way down.
    TColor GetColor(int Pos) const;

protected:
    void PaintCompo(TCanvas& Can) override;
    void DrawGradient(TCanvas& Can);

private:
    void ColourChanged();

    TColor FStartFarve = clBlack;
    TColor FMellemFarve = clRed;
    TColor FSlutFarve = clWhite;
};

class TFadeCompo : public TPreFadeCompo
{
public:
    explicit TFadeCompo(QWidget* Parent = nullptr);

    std::function<void(TFadeCompo* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)> OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
};
