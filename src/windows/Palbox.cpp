#include "windows/Palbox.h"

#include "app/Options.h"
#include "controls/ColorPan.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "util/AlmenX.h"
#include "windows/SpmBox.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int PreviewColumns = 16;
constexpr int PreviewRows = 4;
constexpr int PreviewField = 16;

} // namespace

TPalform::TPalform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Palette"), QStringLiteral("Palette"))
    , FRammeIngen(std::make_unique<TRammeFeltX>())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.PalX, .Y = &O.PalY });
    BuildControls();
    // The question box of this dialog, deleted with it.
    FSpm = new TSpmform(Context);
    FSpm->setParent(this, FSpm->windowFlags());
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

TPalform::~TPalform() = default;

void TPalform::BuildControls()
{
    FRammeIngen->SetFarveOmrids(clBlack);
    FRammeIngen->SetMedFeltFarve(false);
    FRammeIngen->SetAfstandLodret(2);
    FRammeIngen->SetAfstandVandret(2);
    FRammeIngen->SetReaktionNede(rtIngen);
    FRammeIngen->SetReaktionOver(rtIngen);

    Palet = new TColorPan(this);
    Palet->SetRammeFelt(FRammeIngen.get());
    Palet->SetFocusOver(false);
    Palet->SetFocusInOut(false);
    Palet->SetNoInternMus(true);
    Palet->setFixedSize(PreviewColumns * PreviewField + 2, PreviewRows * PreviewField + 2);

    FilnavnLabel = new QLabel(this);
    PaletteLabel = new QLabel(this);
    NavnEdit = new QLineEdit(this);
    FilListe = new QListWidget(this);
    FilListe->setMinimumHeight(140);
    connect(FilListe, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* Item) { FileClicked(Item->text()); });
    connect(FilListe, &QListWidget::itemDoubleClicked, this, [this] {
        if (FHentBox)
            OkClick();
    });

    OkKnap = new QPushButton(this);
    AnnullerKnap = new QPushButton(this);
    SletKnap = new QPushButton(this);
    InfoKnap = new QToolButton(this);
    InfoKnap->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    InfoKnap->setToolTip(QStringLiteral("Information"));
    InfoKnap->setAutoRaise(true);
    for (QPushButton* Button : { OkKnap, AnnullerKnap, SletKnap })
        Button->setAutoDefault(false);
    OkKnap->setDefault(true);
    connect(OkKnap, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(AnnullerKnap, &QPushButton::clicked, this, [this] { reject(); });
    connect(SletKnap, &QPushButton::clicked, this, [this] { SletClick(); });
    connect(InfoKnap, &QToolButton::clicked, this, [this] { InfoClick(); });
    Clear();

    auto* Grid = new QGridLayout;
    Grid->addWidget(FilnavnLabel, 0, 0);
    Grid->addWidget(PaletteLabel, 0, 1);
    Grid->addWidget(NavnEdit, 1, 0);
    Grid->addWidget(FilListe, 2, 0);
    Grid->addWidget(Palet, 1, 1, 2, 1, Qt::AlignTop);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(OkKnap);
    Buttons->addWidget(AnnullerKnap);
    Buttons->addWidget(SletKnap);
    Buttons->addStretch();
    Buttons->addWidget(InfoKnap);
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(8, 8, 8, 8);
    Whole->addLayout(Grid);
    Whole->addLayout(Buttons);
}

void TPalform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    Palet->SetSprog(Engelsk ? stEngelsk : stDansk);
    FilnavnLabel->setText(Engelsk ? QStringLiteral("Filename") : QStringLiteral("Filnavn"));
    PaletteLabel->setText(QStringLiteral("Palette"));
    AnnullerKnap->setText(Engelsk ? QStringLiteral("Cancel") : QStringLiteral("Annuller"));
    SletKnap->setText(Engelsk ? QStringLiteral("Delete") : QStringLiteral("Slet"));
    SetHentBox(FHentBox);
}

void TPalform::SetHentBox(bool Value)
{
    FHentBox = Value;
    if (Engelsk())
        OkKnap->setText(Value ? QStringLiteral("Load") : QStringLiteral("Save"));
    else
        OkKnap->setText(Value ? QStringLiteral("Hent") : QStringLiteral("Gem"));
}

QString TPalform::Folder() const
{
    return Context().Folder(TProgramFolder::Palettes);
}

QString TPalform::PathOf(const QString& Name) const
{
    return QDir(Folder()).filePath(Name);
}

void TPalform::Opdater()
{
    FilListe->clear();
    FilListe->addItems(QDir(Folder()).entryList(QDir::Files, QDir::Name));
}

void TPalform::Clear()
{
    NavnEdit->clear();
    Palet->SetAntalVandret(PreviewColumns);
    Palet->SetAntalLodret(PreviewRows);
    Palet->SetAntalIalt(PreviewColumns * PreviewRows);
    Palet->SetFarvePal(cpIngen);
    if (Palet->CompoPainted())
        Palet->Redraw();
}

int TPalform::ShowModal()
{
    Opdater();
    SetHentBox(FHentBox);
    if (OnShowModal)
        return OnShowModal(this);
    NavnEdit->setFocus();
    return exec();
}

int TPalform::Spm(const QStringList& Lines)
{
    FSpm->SetSprog(Engelsk());
    for (int I = 0; I < Lines.size(); ++I)
        FSpm->Tekst(I + 1, Lines[I]);
    return FSpm->Ask();
}

QString TPalform::TypedName() const
{
    return TypedFileName(NavnEdit->text());
}

void TPalform::FileClicked(const QString& Name)
{
    if (FHentBox)
        Palet->HentPalette(PathOf(Name));
    NavnEdit->setText(Name);
}

void TPalform::OkClick()
{
    const QString Base = WithoutExt(TypedName());
    if (Base.isEmpty()) {
        ShowMessage(Context().Tekst(
            QStringLiteral("Der mangler et filnavn"), QStringLiteral("There is no filename")));
        return;
    }
    const QString Path = PathOf(Base + QStringLiteral(".pal"));
    if (FHentBox && !QFileInfo(Path).isFile()) {
        ShowNotFound();
        return;
    }
    FFilnavn = Path;
    accept();
}

void TPalform::ShowNotFound() const
{
    ShowMessage(Context().Tekst(
        QStringLiteral("Filen kunne ikke findes!"), QStringLiteral("The file was not found!")));
}

void TPalform::SletClick()
{
    const QString Name = TypedName();
    if (Name.isEmpty()) {
        ShowMessage(Context().Tekst(
            QStringLiteral("Der mangler et filnavn!"), QStringLiteral("There is no filename!")));
        return;
    }
    const QString Path = PathOf(Name);
    if (!QFileInfo(Path).isFile()) {
        ShowNotFound();
        return;
    }
    const bool English = Engelsk();
    if (Spm({ English ? QStringLiteral("Do you want to delete:") : QStringLiteral("Vil du slette filen:"),
            Name, English ? QStringLiteral("to the Recycle Bin?") : QStringLiteral("til papirkurven?") })
        != mrYes)
        return;
    QString Error;
    if (!ShellServices().MoveToTrash(Path, &Error)) {
        ShowMessage(Context().Tekst(QStringLiteral("Filen kunne ikke flyttes til papirkurven!"),
                        QStringLiteral("The file could not be moved to the Recycle Bin!"))
            + (Error.isEmpty() ? QString() : u'\n' + Error));
        return;
    }
    Opdater();
    Clear();
}

void TPalform::InfoClick()
{
    Context().HelpInfoNew(FHentBox ? QStringLiteral("Paletter") : QStringLiteral("Paletteboks"));
}

void TPalform::reject()
{
    FFilnavn.clear();
    TToolWindow::reject();
}
