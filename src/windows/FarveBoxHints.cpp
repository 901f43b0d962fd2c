// The colour box's information texts: the table in both languages, the controls that show them
// while the pointer is over them, and the names of the colours under the pointer.
#include "windows/FarveBox.h"

#include "controls/ColorPan.h"
#include "controls/FramedControls.h"
#include "controls/Rulskakt.h"
#include "util/Utf8.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

struct THint
{
    int Nr;
    const char* Danish;
    const char* English;
};

// A text ending in ": " is followed by a colour's name.
constexpr THint Hints[] = {
    { 0, "Lagerpalette: ", "Storepanel: " },
    { 2, "Farveboxens aktive eller valgte farve: ", "The active color of the colorbox: " },
    { 3, "Indsæt aktive farve i lager: ", "Insert active color in storepanel: " },
    { 4, "Tøm lageret for farver.", "Clear the storepanel." },
    { 5, "Palettens farvenavn: ", "The colorname of the panel: " },
    { 6, "Farvepaletten består i 20 farver.", "Panel with 20 colors." },
    { 7, "Farvepaletten består i 28 sorterede navngivne farver.", "Panel with 28 sorted colors." },
    { 8, "Farvepaletten består i 28 navngivne farver.", "Panel with 28 named colors" },
    { 9, "Hent palette fra fil.", "Load palette from file" },
    { 10,
        "Farveovergangs-palette mellem to grundfarver. Farverne vælges med henholdsvis venstre og højre "
        "musknap.",
        "Fade panel made from 2 colors. Use left and right mousebottom to choose the colors." },
    { 11,
        "Farveovergangs-palette mellem tre grundfarver, der vælges med venstre, midterste samt højre "
        "musknap.",
        "Fade panel made from 3 colors. Use left, right and middle mousebottom to choose the colors." },
    { 12, "Farveovergangs-farverne. Disse farver vælges fra paletten.", "Fade colors." },
    { 21, "Regulerer valgte farve i retning af mørkere eller lysere nuancer.",
        "Make the color more light or dark." },
    { 23, "Realiser farve: ", "Set new color: " },
    { 26, "Reguler rød's andel i farven.", "Increase or decrease the red part of the color." },
    { 29, "Reguler grøn's andel i farven.", "Increase or decrease the green part of the color." },
    { 32, "Reguler blå's andel i farven", "Increase or decrease the blue part of the color." },
    { 34, "Hukommelses palette: ", "Memory panel: " },
    { 35, "Indtast rød's værdi (0-255) i farvens RGB værdi.", "The red value in RGB(0-255)" },
    { 36, "Indtast grøns's værdi (0-255) i farvens RGB værdi.", "The green value in RGB(0-255)" },
    { 37, "Indtast blå's værdi (0-255) i farvens RGB værdi.", "The blue value in RGB(0-255)" },
    { 38, "Tegnefarven vil få den aktive farve.", "The pen will get the active color." },
    { 39, "Fyldfarven vil få den aktive farve.", "The fill will get the active color." },
    { 40, "Aktuelle billedes penfarve.", "The pen color of the actual picture." },
    { 41, "Aktuelle billedes fyldfarve.", "The fill color of the actual picture." },
    { 42, "Normal redskabs realisering.", "Use normal draw method." },
    { 43, "Speciel redskabs realisering, hvor realiseringen udelukkende foregår på specifikfarven.",
        "Use the on-color-draw-method, where drawing only will be performed on the on-color-draw-method "
        "color." },
    { 44, "Sæt farveboksens aktuelle farve som specifikfarve.",
        "Apply the active color of the colorbox as on-color-draw-method color." },
    { 45, "Vælg specifikfarve fra billede.", "Get the on-color-draw-method color from picture." },
    { 49, "Aktuelle billedes mellemfarve.", "The middle color of the actual picture." },
    { 50, "Sæt farveboksens aktuelle farve som transparent farve.",
        "Apply the active color of the colorbox as transparent color." },
    { 52, "Speciel redskabs realisering, hvor realiseringen udelukkende udenfor specifikfarven.",
        "Use the on-color-draw-method, where drawing only will be performed outside the on-color-draw-method "
        "color." },
    { 53, "Sæt mellemfarve til samme farve som penfarve.", "Make middle color the same as pen color." },
    { 54, "Sæt fyldfarve til samme farve som penfarve.", "Make fill color the same as pen color." },
    { 55, "Sæt penfarve til samme farve som mellemfarve.", "Make pen color the same as middle color." },
    { 56, "Sæt fyldfarve til samme farve som mellemfarve.", "Make fill color the same as middle color." },
    { 57, "Sæt penfarve til samme farve som fyldfarve.", "Make pen color the same as fill color." },
    { 58, "Sæt mellemfarve til samme farve som fyldfarve.", "Make middle color the same as fill color." },
    { 59, "Sorter farverne i paletten.", "Sort the colors in the palette." },
    { 60, "Mellemfarven vil få den aktive farve.", "The middle color will get the active color." },
    { 61, "Selvalgt palette. Vælg paletten under Andet-fanen",
        "Palette selected from file. Select the palette under Pal-tab" },
    { 62, "Gem paletten til senere brug", "Save the palette for later use" },
    { 63, "Hent gemte palette", "Load the saved palette" },
};

} // namespace

// Looks up Nr in Hints by a linear scan and picks the language by Engelsk. A text that does not
// end in ": " is returned as it stands. One that does gets Navn appended, so an empty Navn leaves
// only the label. An Nr that is not in the table, such as -1, gives an empty string.
QString TFarveform::InformaTekst(int Nr, bool Engelsk, const QString& Navn, const QString& Navn20)
{
    for (const THint& H : Hints) {
        if (H.Nr != Nr)
            continue;
        QString Text = U(Engelsk ? H.English : H.Danish);
        // Only the texts ending in ": " (Nr 0, 2, 3, 5, 23 and 34) take a colour name; the rest
        // are complete sentences.
        if (!Text.endsWith(QStringLiteral(": ")))
            return Text;
        Text += Navn;
        // The Danish palette hint adds the name from the 20-colour palette when it is another.
        if (Nr == 5 && !Engelsk && !Navn20.isEmpty() && Navn20 != Navn)
            Text += QStringLiteral("  ") + Navn20;
        return Text;
    }
    return QString();
}

// Chooses the colour name that the hint's text needs from the fields that PanelHover fills, so
// those fields must be set before this is called. It then passes the finished text to the
// context's information line.
void TFarveform::Informa(int Nr)
{
    QString Navn;
    QString Navn20;
    // Numbers without a name, including -1, leave both names empty. InformaTekst then returns the
    // sentence alone, or for -1 an empty text.
    switch (Nr) {
    case 0:
    case 34:
        Navn = FHukNavn;
        break;
    case 5:
        Navn = FColnavn;
        // The second name is looked up again from FinfoColor, so Nr 5 shows the colour that
        // PanelHover stored last.
        Navn20 = TColorPan::GetFarveNavn20(FinfoColor);
        break;
    case 2:
    case 3:
    case 23:
        Navn = FFarveNavn;
        break;
    default:
        break;
    }
    Context().InfoHint(InformaTekst(Nr, Engelsk(), Navn, Navn20));
}

// Records the hint number for Control and routes its events through eventFilter below. A second
// call for the same control replaces the stored number.
void TFarveform::SetHint(QWidget* Control, int Nr)
{
    FHints[Control] = Nr;
    Control->installEventFilter(this);
}

// The colour under the pointer names itself in the information line.
void TFarveform::PanelHover(TKnapPan* Sender, int FeltNr)
{
    // The cast assumes that each sender is a TColorPan. Every branch compares Pan with one of the
    // box's colour panels.
    auto* Pan = static_cast<TColorPan*>(Sender);
    const TColor C = Pan->GetColor(FeltNr);
    // Hovering over mixPal updates the stored colour and name but shows no hint. Only BigSpal
    // reports Nr 5 at once.
    if (Pan == BigSpal || Pan == mixPal) {
        FinfoColor = C;
        // An empty field (clNone) clears the name, so the hint shows its label with no name after
        // it.
        FColnavn = C == clNone ? QString() : Pan->GetFarveNavn(C);
        if (Pan == BigSpal)
            Informa(5);
    } else if (Pan == Lagerpal || Pan == Hukpal) {
        // Lagerpal and Hukpal share FHukNavn, and the panel decides the number: 0 for the store,
        // 34 for the memory.
        FHukNavn = C == clNone ? QString() : Pan->GetFarveNavn(C);
        Informa(Pan == Lagerpal ? 0 : 34);
    } else if (Pan == InOutPal) {
        Informa(2);
    } else if (Pan == PFpal) {
        // The fields of PFpal map in order to the pen (40), middle (49) and fill (41) hints. Field
        // numbers outside 0 to 2 show nothing.
        static constexpr int ToolHints[] = { 40, 49, 41 };
        if (FeltNr >= 0 && FeltNr < 3)
            Informa(ToolHints[FeltNr]);
    }
}

// Binds each control to its number in Hints. It must run after MakeControls, because every pointer
// used here is created there.
void TFarveform::ConnectHints()
{
    SetHint(Fadepal, 12);
    SetHint(BWRul, 21);
    SetHint(RBar, 26);
    SetHint(GBar, 29);
    SetHint(BBar, 32);
    SetHint(REdit, 35);
    SetHint(GEdit, 36);
    SetHint(BEdit, 37);
    SetHint(AnvendKnap, 23);
    SetHint(Penfelt, 38);
    SetHint(Middlefelt, 60);
    SetHint(Fillfelt, 39);
    // Matches the order of the palette buttons built in BuildPaletteBar: the 20-colour palette,
    // the sorted 28, the plain 28, and the palette from file.
    const int PaletteHints[] = { 6, 7, 8, 61 };
    for (int I = 0; I < 4; ++I)
        SetHint(PalKnap[std::size_t(I)], PaletteHints[I]);
    SetHint(VaelgPalKnap, 9);
    SetHint(FadeKnap1, 10);
    SetHint(FadeKnap2, 11);
    SetHint(SortKnap, 59);
    SetHint(IndsaetKnap, 3);
    SetHint(ToemKnap, 4);
    SetHint(GemKnap, 62);
    SetHint(HentKnap, 63);
    for (int I = 0; I < 6; ++I)
        SetHint(KopierKnap[std::size_t(I)], 53 + I);
}

// Handles only the controls registered through SetHint and passes every event on to the base
// filter, so no event is consumed here.
bool TFarveform::eventFilter(QObject* Watched, QEvent* Event)
{
    const auto Found = FHints.find(Watched);
    if (Found != FHints.end()) {
        const bool Edit = qobject_cast<QLineEdit*>(Watched) != nullptr;
        // The edits show their text when they are entered; the other controls while the
        // pointer is over them.
        if (Edit ? Event->type() == QEvent::FocusIn : Event->type() == QEvent::Enter)
            Informa(Found->second);
        else if (Event->type() == QEvent::Leave || (Edit && Event->type() == QEvent::FocusOut))
            Informa(-1);
    }
    return TToolWindow::eventFilter(Watched, Event);
}
