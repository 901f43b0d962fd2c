/*
 * Runs the palette dialog in two modes that share one window: choosing a file to load and naming a
 * file to save. The file list, the preview TColorPan and the name edit work together: clicking a
 * file copies its name into the edit and, when loading, shows the palette in the preview. OkClick
 * turns the typed name into a .pal path in the palette folder, and SletClick moves the typed file
 * to the recycle bin after a question in TSpmform. The caller reads Filnavn after ShowModal;
 * reject empties it.
 */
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
    // A plain dialog that stays on top, with a title and a close button only.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.PalX, .Y = &O.PalY });
    BuildWhenNeeded();
    // The question box of this dialog, deleted with it.
    FSpm = new TSpmform(Context);
    // Passing the box's own flags keeps it a separate window; setParent without flags would turn
    // it into a child widget inside this dialog.
    FSpm->setParent(this, FSpm->windowFlags());
    // Placed only after the place options are set above.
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

    FPalet = new TColorPan(this);
    FPalet->SetRammeFelt(FRammeIngen.get());
    FPalet->SetFocusOver(false);
    FPalet->SetFocusInOut(false);
    FPalet->SetNoInternMus(true);
    // The 16 by 4 grid of 16-pixel fields plus a one-pixel border on each side: 258 by 66 pixels.
    FPalet->setFixedSize(PreviewColumns * PreviewField + 2, PreviewRows * PreviewField + 2);

    FFilnavnLabel = new QLabel(this);
    FPaletteLabel = new QLabel(this);
    FNavnEdit = new QLineEdit(this);
    FFilListe = new QListWidget(this);
    FFilListe->setMinimumHeight(140);
    // The click fires before the double-click, so by the time OK runs from a double-click the name
    // edit already holds the file.
    connect(FFilListe, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* Item) { FileClicked(Item->text()); });
    connect(FFilListe, &QListWidget::itemDoubleClicked, this, [this] {
        if (FHentBox)
            OkClick();
    });

    FOkKnap = new QPushButton(this);
    FAnnullerKnap = new QPushButton(this);
    FSletKnap = new QPushButton(this);
    FInfoKnap = new QToolButton(this);
    FInfoKnap->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    FInfoKnap->setToolTip(QStringLiteral("Information"));
    FInfoKnap->setAutoRaise(true);
    // Only OK is the default, so Enter in the name edit presses OK and no other button.
    for (QPushButton* Button : { FOkKnap, FAnnullerKnap, FSletKnap })
        Button->setAutoDefault(false);
    FOkKnap->setDefault(true);
    connect(FOkKnap, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(FAnnullerKnap, &QPushButton::clicked, this, [this] { reject(); });
    connect(FSletKnap, &QPushButton::clicked, this, [this] { SletClick(); });
    connect(FInfoKnap, &QToolButton::clicked, this, [this] { InfoClick(); });
    Clear();

    auto* Grid = new QGridLayout;
    Grid->addWidget(FFilnavnLabel, 0, 0);
    Grid->addWidget(FPaletteLabel, 0, 1);
    Grid->addWidget(FNavnEdit, 1, 0);
    Grid->addWidget(FFilListe, 2, 0);
    Grid->addWidget(FPalet, 1, 1, 2, 1, Qt::AlignTop);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(FOkKnap);
    Buttons->addWidget(FAnnullerKnap);
    Buttons->addWidget(FSletKnap);
    Buttons->addStretch();
    Buttons->addWidget(FInfoKnap);
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(8, 8, 8, 8);
    Whole->addLayout(Grid);
    Whole->addLayout(Buttons);
}

void TPalform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    if (!Built())
        return;
    FPalet->SetSprog(Engelsk ? stEngelsk : stDansk);
    FFilnavnLabel->setText(Engelsk ? QStringLiteral("Filename") : QStringLiteral("Filnavn"));
    FPaletteLabel->setText(QStringLiteral("Palette"));
    FAnnullerKnap->setText(Engelsk ? QStringLiteral("Cancel") : QStringLiteral("Annuller"));
    FSletKnap->setText(Engelsk ? QStringLiteral("Delete") : QStringLiteral("Slet"));
    // Rewrites the OK caption in the new language.
    SetHentBox(FHentBox);
}

void TPalform::SetHentBox(bool Value)
{
    FHentBox = Value;
    if (!Built())
        return;
    if (Engelsk())
        FOkKnap->setText(Value ? QStringLiteral("Load") : QStringLiteral("Save"));
    else
        FOkKnap->setText(Value ? QStringLiteral("Hent") : QStringLiteral("Gem"));
}

QString TPalform::Folder() const
{
    return Context().Folder(TProgramFolder::Palettes);
}

QString TPalform::PathOf(const QString& Name) const
{
    // Joins the folder and the name: "sky.pal" becomes the folder's path followed by "/sky.pal".
    return QDir(Folder()).filePath(Name);
}

void TPalform::Opdater()
{
    EnsureBuilt();
    FFilListe->clear();
    // Every file in the folder is listed, whatever its extension, sorted by name.
    FFilListe->addItems(QDir(Folder()).entryList(QDir::Files, QDir::Name));
}

void TPalform::Clear()
{
    EnsureBuilt();
    FNavnEdit->clear();
    FPalet->SetAntalVandret(PreviewColumns);
    FPalet->SetAntalLodret(PreviewRows);
    FPalet->SetAntalIalt(PreviewColumns * PreviewRows);
    // The preview drops its colours but keeps the 16 by 4 grid; it is redrawn only once it has
    // been painted.
    FPalet->SetFarvePal(cpIngen);
    if (FPalet->CompoPainted())
        FPalet->Redraw();
}

int TPalform::ShowModal()
{
    EnsureBuilt();
    // The folder is listed again on each showing, so files added or deleted meanwhile show.
    Opdater();
    SetHentBox(FHentBox);
    // The hook takes the place of exec and of the focus change below.
    if (OnShowModal)
        return OnShowModal(this);
    FNavnEdit->setFocus();
    return exec();
}

int TPalform::Spm(const QStringList& Lines)
{
    // Set on each question so the box follows the dialog's current language.
    FSpm->SetSprog(Engelsk());
    for (int I = 0; I < Lines.size(); ++I)
        FSpm->Tekst(I + 1, Lines[I]);
    return FSpm->Ask();
}

QString TPalform::TypedName() const
{
    EnsureBuilt();
    return TypedFileName(FNavnEdit->text());
}

void TPalform::FileClicked(const QString& Name)
{
    EnsureBuilt();
    if (FHentBox)
        FPalet->HentPalette(PathOf(Name));
    FNavnEdit->setText(Name);
}

void TPalform::OkClick()
{
    // Any extension is replaced by .pal: a typed "sky" gives the path of "sky.pal" in the palette
    // folder.
    const QString Base = WithoutExt(TypedName());
    if (Base.isEmpty()) {
        ShowMessage(Context().Tekst(
            QStringLiteral("Der mangler et filnavn"), QStringLiteral("There is no filename")));
        return;
    }
    const QString Path = PathOf(Base + QStringLiteral(".pal"));
    // Only a load needs an existing file; a save accepts a new or an existing name alike.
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
    // No .pal is added here, so the name must be the file's full name, as a click in the list
    // gives it.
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
    // The deleted file leaves the list, and the name and the preview are emptied so they no longer
    // show it.
    Clear();
}

void TPalform::InfoClick()
{
    // The help topic follows the mode.
    Context().HelpInfoNew(FHentBox ? QStringLiteral("Paletter") : QStringLiteral("Paletteboks"));
}

void TPalform::reject()
{
    // Emptied so Filnavn is "" after every way of closing without OK.
    FFilnavn.clear();
    TToolWindow::reject();
}
