/*
 * Supplies the work every tool page shares: the tab captions from a table indexed by page, texts
 * that follow the language, the preview and its renewal, and the shafts, colour fields, command
 * buttons and grids the pages build with. Each caption, combo item and hint is stored with both
 * texts when it is made, so SetSprog can rewrite them all later. Command buttons stay disabled
 * until BindCommands gives them actions. Each time the preview is cleared, it takes its colours
 * and tool from OnSource.
 */
#include "windows/toolprops/PropPage.h"

#include "controls/ColorPan.h"
#include "controls/RammeX.h"
#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"
#include "util/Utf8.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tab captions of the pages in their order.
const struct
{
    const char* Danish;
    const char* English;
} Captions[] = {
    { "Klipbord", "Clipboard" },
    { "Afrundet rektangel", "Rounded rectangle" },
    { "Spray", "Spray" },
    { "Polygon", "Polygon" },
    { "Pil", "Arrow" },
    { "Ramme", "Border" },
    { "Fokus", "Focus" },
    { "Farver", "Colors" },
    { "Special ramme", "Special border" },
    { "Multifarver", "Multicolors" },
    { "Font", "Font" },
    { "Tekst", "Text" },
    { "Ekstra", "Ekstra" },
    { "Zoom", "Zoom" },
};

} // namespace

TPropPage::TPropPage(TToolPage Index, const TPagePainters& Painters, QWidget* Parent)
    : QWidget(Parent)
    , FIndex(Index)
    , FPainters(Painters)
    , FHints(new TPageHints(
          [this](const QString& Hint) {
              // Hints go out with the page as sender; they are dropped while OnHint is unassigned.
              if (OnHint)
                  OnHint(this, Hint);
          },
          this))
{
}

QString TPropPage::PageCaption(TToolPage Index, bool Engelsk)
{
    const int I = int(Index);
    // An index outside the 14 table rows gives an empty caption instead of reading past the table.
    if (I < 0 || I >= int(std::size(Captions)))
        return {};
    return U(Engelsk ? Captions[I].English : Captions[I].Danish);
}

TPropPage::~TPropPage() = default;

void TPropPage::Hent(TImagePic&) { }

void TPropPage::Realiser(TImagePic&) { }

void TPropPage::ToolShown(int) { }

void TPropPage::WriteToPreview(TImagePic&) { }

void TPropPage::SetSprog(bool Engelsk)
{
    FEngelsk = Engelsk;
    FHints->SetEngelsk(Engelsk);
    // Rewrites every registered caption and combo box. Items are retitled in place, so each box
    // keeps its selected index.
    for (const auto& [Widget, Texts] : FCaptions)
        ApplyCaption(Widget, Texts);
    for (const auto& [Box, Items] : FItems)
        for (int I = 0; I < int(Items.size()); ++I)
            Box->setItemText(I, Tekst(Items[I].Danish, Items[I].English));
}

void TPropPage::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TPropPage::Settled()
{
    if (OnSettled)
        OnSettled(this);
}

TPreviewSource TPropPage::Source() const
{
    return OnSource ? OnSource() : TPreviewSource {};
}

QString TPropPage::Tekst(const char* Danish, const char* English) const
{
    return U(FEngelsk ? English : Danish);
}

// ---- the preview ----

QWidget* TPropPage::MakePreview(int Width, int Height, int ToolNr)
{
    auto* Frame = new QFrame(this);
    Frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* Layout = new QVBoxLayout(Frame);
    Layout->setContentsMargins(1, 1, 1, 1);
    FPreview = new TImagePic(Frame);
    FPreview->setFixedSize(Width, Height);
    FPreview->NewBitmap(Width, Height);
    FPreview->SetFocusType(ftInvers);
    FPreview->SetPainting(false);
    FPreview->SetToolNr(ToolNr);
    Layout->addWidget(FPreview);
    Frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return Frame;
}

QVBoxLayout* TPropPage::PreviewColumn(int Width, int Height, int ToolNr)
{
    auto* Column = new QVBoxLayout;
    Column->setSpacing(2);
    Column->addWidget(MakePreview(Width, Height, ToolNr));
    auto* Button = new QPushButton(this);
    SetCaption(Button, "Forny canvas", "Clear preview");
    Button->setFocusPolicy(Qt::NoFocus);
    connect(Button, &QPushButton::clicked, this, [this] { ClearPreview(); });
    Column->addWidget(Button);
    Column->addStretch(1);
    return Column;
}

QHBoxLayout* TPropPage::PreviewRow(int Width, int Height, int ToolNr)
{
    auto* Row = new QHBoxLayout(this);
    Row->setContentsMargins(4, 4, 4, 4);
    Row->addLayout(PreviewColumn(Width, Height, ToolNr));
    return Row;
}

void TPropPage::ClearPreview()
{
    if (!FPreview)
        return;
    // The order matters: blank first, then the source's colours and tool, then the pen width, and
    // WriteToPreview last, so the page's working values are written last.
    FPreview->ClearAll(clWhite);
    const TPreviewSource S = Source();
    if (S.Picture) {
        FPreview->SetBrushColor(S.Picture->BrushColor());
        FPreview->SetPenColor(S.Picture->PenColor());
        FPreview->SetMellemFarve(S.Picture->MellemFarve());
        // Only a tool of this page: the preview never draws another page's tool.
        if (ToolInfo(S.Picture->ToolNr()).Page == FIndex)
            FPreview->SetToolNr(S.Picture->ToolNr());
    } else {
        // Without an active picture, the preview uses a red brush and a black pen; its middle
        // colour and tool stay as they were.
        FPreview->SetBrushColor(clRed);
        FPreview->SetPenColor(clBlack);
    }
    FPreview->SetPenWidth(S.PenWidth);
    WriteToPreview(*FPreview);
}

void TPropPage::RefreshPreview()
{
    if (!FPreview)
        return;
    ClearPreview();
    // Tool number 50 stays blank after clearing; any other tool draws its sample through
    // MakeTool(-1, true).
    if (FPreview->ToolNr() != 50)
        FPreview->MakeTool(-1, true);
}

// ---- controls ----

TRulskakt* TPropPage::MakeShaft(int Min, int Max, const TTickSpec& Ticks)
{
    auto* Shaft = new TRulskakt(this);
    Shaft->SetOrientering(coVandret);
    Shaft->SetPosMin(Min);
    Shaft->SetPosMax(Max);
    Shaft->SetPosVisible(1);
    Shaft->SetPosKnapDim(true);
    Shaft->SetPosKnapMin(9);
    Shaft->SetMedMark(true);
    Shaft->SetRammeIndre(FPainters.Indre);
    Shaft->SetRammeKnap(FPainters.Knap);
    Shaft->SetRammePos(FPainters.Knap);
    Shaft->SetFocusOver(false);
    // The tick lines are owned by the page through FTicks, and the shaft gets only a pointer,
    // which stays valid as long as the page lives.
    auto Lines = std::make_unique<TDimLinier>();
    Lines->SetStartVal(Ticks.StartVal);
    Lines->SetSlutVal(Ticks.SlutVal);
    // Counts the values inclusively: StartVal 1 and SlutVal 10 give 10.
    Lines->SetInterval(Ticks.SlutVal - Ticks.StartVal + 1);
    Lines->SetIntervalStor(Ticks.Stor);
    Lines->SetIntervalMellem(Ticks.Mellem);
    Lines->SetIntervalLille(Ticks.Lille);
    Lines->SetDimStor(Ticks.DimStor);
    Lines->SetDimMellem(Ticks.DimMellem);
    Lines->SetDimLille(Ticks.DimLille);
    Shaft->SetIntervalLin(Lines.get());
    FTicks.push_back(std::move(Lines));
    Shaft->setFixedHeight(24);
    Shaft->setMinimumWidth(100);
    Shaft->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return Shaft;
}

TColorPan* TPropPage::MakeColourFields(QWidget* Parent, int Count)
{
    auto* Pan = new TColorPan(Parent);
    Pan->SetRammeFelt(FPainters.Felt);
    Pan->SetAntalVandret(Count);
    Pan->SetAntalLodret(1);
    Pan->SetAntalIalt(Count);
    Pan->SetFarvePal(cpSelvValgt);
    Pan->SetNoInternMus(true);
    // 28 pixels per field and 26 high: four fields make 112 x 26.
    Pan->setFixedSize(28 * Count, 26);
    return Pan;
}

QToolButton* TPropPage::CommandButton(
    QWidget* Parent, const char* Name, const char* Danish, const char* English)
{
    auto* Button = new QToolButton(Parent);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Button->setEnabled(false);
    SetCaption(Button, Danish, English);
    FCommands.push_back({ Button, Name });
    return Button;
}

void TPropPage::BindCommands(const std::function<QAction*(const QString& Name)>& Find)
{
    for (const auto& [Button, Name] : FCommands) {
        QAction* Command = Find(QLatin1String(Name));
        // A name with no command leaves the button disabled with its own caption, which SetSprog
        // still switches.
        if (!Command)
            continue;
        // The command's own caption, hint and state from now on.
        std::erase_if(FCaptions, [Target = Button](const auto& Caption) { return Caption.first == Target; });
        // Since the button was just removed from FCaptions, SetSprog no longer overwrites the text
        // the action gives it.
        Button->setDefaultAction(Command);
    }
}

QGridLayout* TPropPage::ControlGrid(QWidget* Box)
{
    auto* Grid = new QGridLayout(Box);
    if (qobject_cast<QGroupBox*>(Box))
        Grid->setContentsMargins(4, 2, 4, 2);
    else
        Grid->setContentsMargins(0, 0, 0, 0);
    Grid->setVerticalSpacing(1);
    return Grid;
}

void TPropPage::AddLabelled(
    QGridLayout* Grid, int Row, const char* Danish, const char* English, QWidget* Field)
{
    // The label takes Field's parent; when Field has none, MakeLabel falls back to the page.
    Grid->addWidget(MakeLabel(Danish, English, Field->parentWidget()), Row, 0);
    Grid->addWidget(Field, Row, 1);
}

QLabel* TPropPage::MakeLabel(const char* Danish, const char* English, QWidget* Parent)
{
    auto* Label = new QLabel(Parent ? Parent : this);
    SetCaption(Label, Danish, English);
    return Label;
}

void TPropPage::SetCaption(QWidget* Widget, const char* Danish, const char* English)
{
    // Each call appends, so a widget captioned twice is listed twice, and SetSprog applies both in
    // order with the later one winning.
    FCaptions.push_back({ Widget, { Danish, English } });
    ApplyCaption(Widget, { Danish, English });
}

void TPropPage::ApplyCaption(QWidget* Widget, const TTexts& Texts)
{
    const QString Text = Tekst(Texts.Danish, Texts.English);
    // Widgets of any other kind are registered but receive no text.
    if (auto* Label = qobject_cast<QLabel*>(Widget))
        Label->setText(Text);
    else if (auto* Button = qobject_cast<QAbstractButton*>(Widget))
        Button->setText(Text);
    else if (auto* Group = qobject_cast<QGroupBox*>(Widget))
        Group->setTitle(Text);
}

void TPropPage::SetItems(QComboBox* Box, std::vector<TTexts> Items)
{
    // Adds blank items only up to the size of Items; extra items already in the box keep their
    // text.
    while (Box->count() < int(Items.size()))
        Box->addItem(QString());
    FItems.push_back({ Box, std::move(Items) });
    const auto& Added = FItems.back().second;
    for (int I = 0; I < int(Added.size()); ++I)
        Box->setItemText(I, Tekst(Added[I].Danish, Added[I].English));
}

// ---- hints ----

void TPropPage::SetHint(QWidget* W, const char* Danish, const char* English)
{
    FHints->Add(W, Danish, English);
}

void TPropPage::ShowHint(const char* Danish, const char* English)
{
    FHints->Show(Danish, English);
}
