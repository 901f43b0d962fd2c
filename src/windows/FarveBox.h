// The colour box: the window where the user picks colours and hands them to the active picture's
// pen, fill and middle colours. It holds one current colour (OutFarve) and offers several sources
// for it: a large palette, a black-to-colour-to-white fade strip, red, green and blue shafts with
// edits, a 24-field colour store kept in the file Lagerpal.txt, a 36-field memory of the colours
// handed to pictures, and a page that copies and mixes the tool colours. The mouse button decides
// which tool colour a click sets: left the pen, right the fill, middle the middle colour.
// It docks into the main window's dock panel when the options say so.
//
// The class is split by topic into files:
//   FarveBox.cpp        creation, the current colour, handing colours to the picture, following
//                       the active picture, the large palettes, showing, closing, the language
//   FarveBoxLayout.cpp  the controls and their texts
//   FarveBoxPages.cpp   the RGB page (shafts, edits, the colour store, "Anvend") and the tool-colour
//                       page (copying and mixing)
//   FarveBoxHints.cpp   the information texts and where they appear
#pragma once

#include "controls/ControlTypes.h"
#include "controls/Palettes.h"
#include "controls/RammeX.h"
#include "util/AlmenX.h"
#include "windows/ToolWindow.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TColorPan;
class TFadeCompo;
class TImagePic;
class TKnapPan;
class TPreRulskakt;
class TRulskakt;

// The colour store: its field count, and its file's bytes. The file holds one little-endian
// 32-bit colour per field, an empty field written as clNone.
constexpr int LagerAntal = 24;
QByteArray LagerBytes(const TColFelt& Colours);
// The store's colours from a file's bytes: always LagerAntal fields; the file's whole records
// fill the first ones (at most LagerAntal), the rest are empty; a trailing partial record is
// ignored.
TColFelt LagerFraBytes(const QByteArray& Data);

// The memory of colours handed to pictures.
constexpr int HukAntal = 36;

// The mixing operations of the tool-colour page.
enum class TMixMetode { Xor, And, Or };
// Base combined bit by bit with Mix (system colours taken as their RGB values first).
TColor MixColour(TColor Base, TColor Mix, TMixMetode Metode);

class TFarveform : public TToolWindow
{
public:
    explicit TFarveform(TWindowContext& Context);
    ~TFarveform() override;

    void SetSprog(bool Engelsk) override;

    // ---- the current colour ----
    TColor OutFarve() const { return FOutFarve; }
    // The colour the box was last shown with or last applied.
    TColor InFarve() const { return FInFarve; }
    void SetInFarve(TColor Value) { FInFarve = Value; }
    // The current colour's name as the name field shows it.
    const QString& FarveNavn() const { return FFarveNavn; }
    // F becomes the current colour: its field and name; with MedRulbar the fade strip's middle
    // colour and the fade shaft at 128; with MedRGB the red, green and blue shafts and edits.
    // While the active picture's tool is the colour picker OnNewPixelColour gets F.
    void SetOutFarve(TColor F, bool MedRulbar, bool MedRGB);
    // The field of the fade-colour panel a mouse button writes: left 0, middle 1, right 2.
    static int FadeFeltNr(TMouseButton Button);
    void SetFadeFelt(TMouseButton Button, TColor Col);
    // The red, green and blue shafts moved to these values, each as a move of the user's.
    void SetRGB(int Red, int Green, int Blue);

    // ---- handing colours to the picture ----
    // Col becomes the active picture's pen (left), fill (right) or middle (middle) colour, is shown
    // in the tool-colour panel, checks only that target and is kept in the memory. Nothing happens
    // without a picture.
    void PenFyldFarver(TMouseButton Button, TColor Col);
    // A click on one of the colour sources: Col becomes current and goes to the picture by Button.
    void ColourClicked(TMouseButton Button, TColor Col);
    // Follows the active picture: without one the tool-colour fields show InFarve; the first
    // picture, and every picture while the options do not keep the same colours for all, gives
    // its colours to the box; otherwise the picture takes the box's colours.
    void PFfarver();
    // True until the first picture has been followed.
    bool FirstPic() const { return FFirstPic; }
    int HukNr() const { return FHukNr; }

    // ---- "Anvend" ----
    // The current colour to every checked target of the active picture, then kept as InFarve and
    // in the memory. Only with a picture that has no focus rectangle.
    bool CanApply() const;
    void Apply();

    // ---- the colour store ----
    int LagerNr() const { return FLagerNr; }
    QString LagerFilnavn() const;
    // "Indsæt": the current colour into the store at LagerNr, unless it is there already.
    void InsertColour();
    // "Tøm": every field empty.
    void ClearStore();
    // Writes the store to LagerFilnavn; False (the user told why) when it cannot be written.
    bool SaveStore();
    // Reads the store from LagerFilnavn; a missing file leaves the store as it is.
    void LoadStore();

    // ---- the tool-colour page ----
    // Copies tool colour From to To (0 pen, 1 middle, 2 fill) in the panel and the picture.
    void CopyToolColour(int From, int To);
    // The mix panel: base, mix and their combination by the chosen operation.
    void UpdateMix();
    // "Udfør": the mixed colour becomes current and goes to the chosen target.
    void PerformMix();

    // ---- the large palette ----
    // 1: 20 named colours; 2: 28 named colours sorted by intensity; 3: the same unsorted;
    // 4: the palette file of the settings, or the 64 standard colours (and palette 2 remembered)
    // when it cannot be read. The number is kept in the options.
    void SetPal(int PalNr);
    // A fade palette from the fade colours: from the left to the right colour, or through the
    // middle one.
    void MakeFadePalette(bool ThroughMiddle);
    // "Vælg palette": asks OnChoosePalette for a file and shows it as palette 4.
    void ChoosePaletteFile();
    void SortPalette();

    // ---- size and hints ----
    // Shows (Big) or hides the page book; kept in the options.
    void SetBoxSize(bool Big);
    bool BigBox() const { return FBigBox; }
    // Writes information text Nr into the main window's information line (-1 clears it).
    void Informa(int Nr);
    // Information text Nr in the language; Navn is appended where the text names a colour,
    // Navn20 (the 20-colour palette's name) to the Danish palette hint when it differs.
    static QString InformaTekst(int Nr, bool Engelsk, const QString& Navn = {}, const QString& Navn20 = {});

    // ---- events ----
    // The palette dialog in its choosing mode: the chosen file, empty when cancelled. While
    // unassigned "Vælg palette" is disabled.
    std::function<QString(TFarveform* Sender)> OnChoosePalette;
    // The sort dialog for the large palette. While unassigned the sort button is disabled.
    std::function<void(TFarveform* Sender, TColorPan* Palette)> OnSortPalette;
    // The box followed Image: BoxColours when the picture took the box's colours (it should take
    // the main window's specific and transparent colours and colour rule too), otherwise the box
    // took the picture's (the main window should show the picture's).
    std::function<void(TFarveform* Sender, TImagePic& Image, bool BoxColours)> OnFollowPicture;
    // A field of the tool-colour panel changed (0 pen, 1 middle, 2 fill).
    std::function<void(TFarveform* Sender, int FeltNr, TColor Col)> OnToolColour;
    // The current colour changed while the active picture's tool is the colour picker.
    std::function<void(TFarveform* Sender, TColor Col)> OnNewPixelColour;

    // ---- controls (named as the rest of the program knows them) ----
    TColorPan* BigSpal = nullptr; // the large palette
    QLineEdit* navnFelt = nullptr; // the current colour's name
    TColorPan* InOutPal = nullptr; // the current colour
    TColorPan* Fadepal = nullptr; // the colours last chosen with left, middle, right
    TFadeCompo* BWPal = nullptr; // black, current colour, white
    TRulskakt* BWRul = nullptr;
    TColorPan* PFpal = nullptr; // pen, middle, fill of the active picture
    TColorPan* Hukpal = nullptr; // the memory
    TColorPan* Lagerpal = nullptr; // the store
    TRulskakt* RBar = nullptr;
    TRulskakt* GBar = nullptr;
    TRulskakt* BBar = nullptr;
    QLineEdit* REdit = nullptr;
    QLineEdit* GEdit = nullptr;
    QLineEdit* BEdit = nullptr;
    QCheckBox* Penfelt = nullptr;
    QCheckBox* Middlefelt = nullptr;
    QCheckBox* Fillfelt = nullptr;
    TColorPan* mixPal = nullptr; // base, mix, result
    QTabWidget* Bog = nullptr;
    QPushButton* udvCheck = nullptr; // the box-size button
    QPushButton* VaelgPalKnap = nullptr; // "Vælg palette"
    QToolButton* InfoKnap = nullptr;
    std::array<QToolButton*, 4> PalKnap {}; // palettes 1 to 4
    QToolButton* FadeKnap1 = nullptr; // fade from left to right
    QToolButton* FadeKnap2 = nullptr; // fade through the middle colour
    QToolButton* SortKnap = nullptr;
    QPushButton* AnvendKnap = nullptr;
    QPushButton* IndsaetKnap = nullptr;
    QPushButton* ToemKnap = nullptr;
    QToolButton* GemKnap = nullptr;
    QToolButton* HentKnap = nullptr;
    QToolButton* RGBInfoKnap = nullptr;
    std::array<QToolButton*, 6> KopierKnap {}; // pen→middle, pen→fill, middle→pen, ...
    QButtonGroup* GrundGruppe = nullptr; // Pen, Mellem, Fyld
    QButtonGroup* MixGruppe = nullptr; // Pen, Mellem, Fyld, Hvid
    QButtonGroup* ResultatGruppe = nullptr; // Pen, Mellem, Fyld
    QButtonGroup* MetodeGruppe = nullptr; // Xor, And, Or
    QPushButton* UdfoerKnap = nullptr;
    QToolButton* ToolInfoKnap = nullptr;

    void setVisible(bool Visible) override;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // FarveBoxLayout.cpp
    void SetupPainters();
    void MakeControls();
    QWidget* BuildPaletteBar();
    QWidget* BuildCurrentRow();
    QWidget* BuildFadeStrip();
    QWidget* BuildToolColourRow();
    QWidget* BuildBottomBar();
    QWidget* BuildRGBPage();
    QWidget* BuildShaftRows();
    QWidget* BuildStore();
    QWidget* BuildApplyRow();
    QWidget* BuildToolPage();
    QWidget* BuildCopyButtons();
    QWidget* BuildMixing();
    TColorPan* NewPanel(QWidget* Parent, int Columns, int Rows, int Count);
    TRulskakt* NewShaft(QWidget* Parent, TDimLinier* Ticks);
    QToolButton* NewToolButton(QWidget* Parent, const QIcon& Icon, const QString& Text = {});
    QToolButton* NewInfoButton(QWidget* Parent, const QString& Topic);
    void AddText(QWidget* Control, const char* Danish, const char* English);
    void ConnectControls();
    void ConnectPanels();
    void ConnectShafts();
    void ConnectButtons();

    // FarveBox.cpp
    // Danish or English by the window's language.
    QString Tekst(const QString& Dansk, const QString& English) const { return Engelsk() ? English : Dansk; }
    void Opened();
    void ShowCaption();
    void SetToolField(int FeltNr, TColor Col);
    void CheckOnly(QCheckBox* Target);
    void Remember(TColor Col);
    void FadeShaftMoved(int Position);
    TColor ShadeAt(int Position);
    void FadeStripClicked(TMouseButton Button, int X);

    // FarveBoxPages.cpp
    void ShaftMoved(int Index, int Position);
    void EditTyped(int Index, const QString& Text);
    void MoveShaft(int Index, int Position);
    // Enables "Anvend", "Vælg palette" and the sort button by what is there to act on.
    void UpdateButtons();

    // FarveBoxHints.cpp
    void ConnectHints();
    void SetHint(QWidget* Control, int Nr);
    void PanelHover(TKnapPan* Sender, int FeltNr);

    TAlmenX FPF;
    TColor FInFarve = clWhite;
    TColor FOutFarve = clWhite;
    QString FFarveNavn;
    TColor FinfoColor = clWhite; // under the pointer in the large palette or the mix panel
    QString FColnavn;
    QString FHukNavn; // under the pointer in the store or the memory
    int FHukNr = 0;
    int FLagerNr = 0;
    bool FFirstPic = true;
    bool FBigBox = true;
    bool FOpen = false; // the window's own visibility has been turned on and the show steps ran
    QString FPalFile; // the palette file palette 4 shows; empty otherwise
    // The last position each shaft reported or was moved to (fade, red, green, blue): a shaft
    // reports its position again whenever it repaints, and only a change is a move.
    std::array<int, 4> FShaftPos { 128, 255, 255, 255 };
    std::array<TRulskakt*, 4> FShafts {};
    std::array<QLineEdit*, 4> FEdits {}; // none for the fade shaft

    // The frame and tick painters of the window's controls.
    TRammeGrundX FRulRamme;
    TRammeGrundX FRammeIndNoA;
    TRammeGrundX FPalRamme;
    TRammeFeltX FBWR;
    TDimLinier FBWLin;
    TDimLinier FRGBLin;

    // Texts switched by the language.
    struct TText
    {
        QWidget* Control;
        QString Danish;
        QString English;
    };
    std::vector<TText> FTexts;
    // The information text each control shows while the pointer is over it.
    std::map<QObject*, int> FHints;
};
