/*
 * A picture box built on TBibBoks, with two folder buttons, a read-only field showing the folder,
 * and Insert, Open and Open all commands. Its position, size and visibility go to the GBox option
 * fields. When the controls are built, the folder is set from Settings().GalBib but not read.
 * Bibliotek reads that folder, and Nyt picks another folder in the folder dialog, stores it in
 * GalBib and reads it. UpdateActions enables the commands from the selection, the active picture
 * and the number of pictures.
 */
#include "lists/Gallery.h"

#include "app/Options.h"
#include "lists/BibPan.h"
#include "lists/Biblio.h"
#include "windows/toolprops/PageHints.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

TGalForm::TGalForm(TWindowContext& Context)
    : TBibBoks(Context, QStringLiteral("Billedboks"), QStringLiteral("Picturebox"), Context.Opt().GBoxV,
        Context.Opt().GBoxL)
{
    TOptions& O = Context.Opt();
    // Pointers to the GBox option fields are handed over, and ApplyPlace then uses them for the
    // box's position, size and visibility.
    SetPlace({ .X = &O.GBoxX,
        .Y = &O.GBoxY,
        .Width = &O.GBoxW,
        .Height = &O.GBoxH,
        .Shown = &O.GBoxVis,
        .Panel = TDockPanel::billedBog,
        .StartShow = TStartShow::Always });
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

void TGalForm::BuildControls()
{
    TBibBoks::BuildControls();
    BuildButtons();
    BuildLayout({ BibKnap, NytBibKnap }, { InsKnap, OkKnap, OpenAllKnap }, BibFelt);
    SetFolderButtons({ BibKnap, NytBibKnap });
    // The folder is remembered, not read: the box stays empty until the user reads it.
    const QString& GalBib = Context().Settings().GalBib;
    BibPanel->SetBibliotek(GalBib);
    BibFelt->setText(QDir::toNativeSeparators(GalBib));
    UpdateActions();
}

void TGalForm::BuildButtons()
{
    BibKnap = new QPushButton(this);
    NytBibKnap = new QPushButton(this);
    // With autoDefault off, these buttons never become the default button that Enter presses.
    for (QPushButton* Button : { BibKnap, NytBibKnap })
        Button->setAutoDefault(false);
    connect(BibKnap, &QPushButton::clicked, this, [this] { BibKnapClick(); });
    connect(NytBibKnap, &QPushButton::clicked, this, [this] { NytBibKnapClick(); });
    BibFelt = new QLineEdit(this);
    BibFelt->setReadOnly(true);
    BibFelt->setFocusPolicy(Qt::NoFocus);

    InsKnap = CommandButton(AInsPic, [this] { InsertSelected(); });
    OkKnap = CommandButton(AOpenPic, [this] { OpenSelected(); });
    OpenAllKnap = CommandButton(AOpenAll, [this] { OpenAll(); });

    Hints().Add(InsKnap, "Indsæt valgte billede i billedet", "Insert selected picture in picture");
    Hints().Add(BibKnap, "Indlæs bibliotekets filer", "Read files from library");
    Hints().Add(NytBibKnap, "Indlæs billeder fra nyt bibliotek", "Read files from new library");
    Hints().Add(OkKnap, "Åben valgte billede som nyt billede", "Open selected picture as new picture");
    Hints().Add(transCheck, "Indsæt transparent", "Insert transparent");
}

void TGalForm::SetSprog(bool Engelsk)
{
    TBibBoks::SetSprog(Engelsk);
    // The folder dialog follows the box's language, also before the box is built.
    if (FBibform)
        FBibform->SetSprog(Engelsk);
    if (!Built())
        return;
    BibKnap->setText(Tekst("Bibliotek", "Library"));
    NytBibKnap->setText(Tekst("Nyt", "New"));
    AInsPic->setText(Tekst("Indsæt", "Insert"));
    AOpenPic->setText(Tekst("Åben", "Open"));
    AOpenAll->setText(Tekst("Åben alle", "Open all"));
    // The checkbox shows no caption; its label lives only in the tooltip.
    transCheck->setText(QString());
    transCheck->setToolTip(Tekst("Indsæt transparent", "Insert transparent"));
    DelKnap->setText(Tekst("Slet fil", "Delete file"));
    ADeleteAll->setText(Tekst("Slet alle...", "Delete all..."));
}

QString TGalForm::Folder() const
{
    EnsureBuilt();
    return BibPanel->Bibliotek();
}

void TGalForm::BibKnapClick()
{
    if (MedStep())
        return;
    // The folder is read again; the field then shows it with the platform's separators.
    LayOutAndRead(true);
    BibFelt->setText(QDir::toNativeSeparators(Folder()));
}

void TGalForm::NytBibKnapClick()
{
    EnsureBuilt();
    if (MedStep() || !FBibform)
        return;
    // The modal dialog runs the event loop and the box may be destroyed meanwhile, so Self is
    // checked before any member is used afterwards.
    const QPointer<TGalForm> Self(this);
    FBibform->SetBibliotek(Folder());
    if (FBibform->ShowModal() != QDialog::Accepted || !Self)
        return;
    const QString Chosen = FBibform->Bibliotek();
    // The chosen folder is stored before it is read.
    Context().Settings().GalBib = Chosen;
    LoadingChanged(true);
    BibPanel->NytBibliotek(Chosen);
    // The old selection is dropped because it pointed into the previous folder's list.
    ClearSelection();
    ShowReading(true);
    BibFelt->setText(QDir::toNativeSeparators(Chosen));
}

void TGalForm::OpenAll()
{
    EnsureBuilt();
    // Opening lets the event loop run; the list is taken first.
    QStringList Files;
    for (int I = 0; I < int(BibPanel->Bil().size()); ++I)
        Files << BibPanel->GetFilnavn(I, true);
    const QPointer<TGalForm> Self(this);
    for (int I = 0; I < Files.size(); ++I) {
        // Opening a file can let the folder be read again. A changed name at the same index stops
        // the loop, and the files already opened stay open.
        if (!Self || BibPanel->GetFilnavn(I, true) != Files[I])
            return; // the folder was read again meanwhile
        Select(I);
        OpenSelected();
    }
}

void TGalForm::UpdateActions()
{
    TBibBoks::UpdateActions();
    // The actions exist only after BuildControls, while the base's UpdateActions may run earlier.
    if (!AInsPic)
        return;
    // Insert needs both an active picture and a selected file that exists; Open needs only the
    // file. Open all needs more than one picture, so a single one is opened with Open.
    AInsPic->setEnabled(Context().ActiveImage() && SelectedExists());
    AOpenPic->setEnabled(SelectedExists());
    AOpenAll->setEnabled(BibPanel->AntalIalt() > 1);
}
