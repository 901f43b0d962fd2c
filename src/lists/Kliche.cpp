/*
 * A cliché box built on TBibBoks, with three buttons that each show one program folder through
 * ShowFolder, plus Insert and Open commands. SaveCliche asks for a name in the file-name dialog,
 * takes the active picture's focus rectangle as a bitmap and writes it as a new file. If the name
 * was taken after the dialog checked it, SaveCliche asks again. Its position, size and visibility
 * go to the KBox option fields. List entries are shown through TPreFelter::FilCaption instead of
 * their raw names.
 */
#include "lists/Kliche.h"

#include "app/Options.h"
#include "controls/PreFelter.h"
#include "lists/BibPan.h"
#include "lists/Filbox.h"
#include "picture/ImagePic.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "windows/toolprops/PageHints.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

TKlicheform::TKlicheform(TWindowContext& Context)
    : TBibBoks(Context, QStringLiteral("Klicheboks"), QStringLiteral("Clichébox"), Context.Opt().KBoxV,
        Context.Opt().KBoxL)
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.KBoxX,
        .Y = &O.KBoxY,
        .Width = &O.KBoxW,
        .Height = &O.KBoxH,
        .Shown = &O.KBoxVis,
        .Panel = TDockPanel::billedBog,
        .StartShow = TStartShow::Always });
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

void TKlicheform::BuildControls()
{
    TBibBoks::BuildControls();
    BuildButtons();
    BuildLayout({ BAknap, BkKnap, BkKnap2 }, { okKnap, openKnap, ikKnap });
    SetFolderButtons({ BAknap, BkKnap, BkKnap2 });
    UpdateActions();
}

void TKlicheform::BuildButtons()
{
    BAknap = new QPushButton(this);
    BkKnap = new QPushButton(this);
    BkKnap2 = new QPushButton(this);
    for (QPushButton* Button : { BAknap, BkKnap, BkKnap2 }) {
        Button->setAutoDefault(false);
        // All three folder buttons share one hint.
        Hints().Add(Button, "Indlæs eller realiser billedantal eller ny størelse",
            "Load or create gallery with the new numbers or size");
    }
    connect(BAknap, &QPushButton::clicked, this, [this] { BAknapClick(); });
    connect(BkKnap, &QPushButton::clicked, this, [this] { BkKnapClick(); });
    connect(BkKnap2, &QPushButton::clicked, this, [this] { BkKnap2Click(); });

    okKnap = CommandButton(AInsCliche, [this] { InsertSelected(); });
    openKnap = CommandButton(AOpen, [this] { OpenSelected(); });
    ikKnap = CommandButton(AIns, [this] { SaveCliche(); });
    Hints().Add(okKnap, "Indsæt valgte kliche i billedet", "Insert selected cliché in picture");
    Hints().Add(openKnap, "Åben valgte kliche som et nyt billede", "Open cliché as new picture");
    Hints().Add(ikKnap, "Gem valgte område eller hele billedet som kliche",
        "Save selected area or hole picture as cliché");
    Hints().Add(transCheck, "Insert transparent", "Insert transparent");
}

void TKlicheform::SetSprog(bool Engelsk)
{
    TBibBoks::SetSprog(Engelsk);
    if (!Built())
        return;
    BAknap->setText(Tekst("Indlæs klicheer", "Load clichés"));
    BkKnap->setText(Tekst("Indlæs personlige klip", "Load personal clips"));
    BkKnap2->setText(Tekst("Indlæs medfølgende klip", "Load included clips"));
    AInsCliche->setText(Tekst("Indsæt", "Insert"));
    AOpen->setText(Tekst("Åben", "Open"));
    AIns->setText(Tekst("Indsæt som kliche", "Insert as cliché"));
    transCheck->setText(QString());
    transCheck->setToolTip(QStringLiteral("Insert transparent"));
    DelKnap->setText(Tekst("Slet", "Delete"));
    ADeleteAll->setText(Tekst("Slet alle filer...", "Delete all files..."));
}

QString TKlicheform::ShownName(const QString& Name) const
{
    return TPreFelter::FilCaption(Name);
}

// ---- the folders ----

void TKlicheform::ShowFolder(const QString& Folder)
{
    EnsureBuilt();
    // The folder is set on the panel first, then read with the chosen column and row counts.
    BibPanel->SetBibliotek(Folder);
    LayOutAndRead(true);
}

void TKlicheform::BAknapClick()
{
    ShowFolder(Context().Folder(TProgramFolder::Cliches));
}

void TKlicheform::BkKnapClick()
{
    ShowFolder(Context().Folder(TProgramFolder::Klipbord));
}

void TKlicheform::BkKnap2Click()
{
    ShowFolder(Context().Folder(TProgramFolder::InstalledCliches));
}

// ---- a new cliché ----

QString TKlicheform::AskName()
{
    // Without a dialog the name is empty, which SaveCliche treats as a cancel.
    if (!FFilform)
        return {};
    // New clichés always go to the user's cliché folder, whichever folder the box is showing.
    FFilform->SetFolder(Context().Folder(TProgramFolder::Cliches));
    FFilform->SetTekst(Engelsk() ? 1 : 0, Tekst("Klichenavne", "Cliché names"), QStringLiteral("Ok"),
        Tekst("Annuller", "Cancel"));
    // The dialog might be destroyed during its modal loop, so it is checked again before Filnavn
    // is read.
    const QPointer<TFilform> Dialog(FFilform);
    if (Dialog->ShowModal() != QDialog::Accepted || !Dialog)
        return {};
    return Dialog->Filnavn();
}

bool TKlicheform::SaveCliche()
{
    const QPointer<TKlicheform> Self(this);
    // The loop repeats only when the write failed because the file already existed; every other
    // outcome returns.
    for (;;) {
        const QString Name = AskName();
        // The dialog let the event loop run: the picture is asked for again.
        TImagePic* Image = Self ? Context().ActiveImage() : nullptr;
        if (Name.isEmpty() || !Image)
            return false;
        TBitmap Part;
        // The focus rectangle is the region that gets saved. If it cannot be taken, an error is
        // shown and nothing is written.
        if (!Image->GetBitmap(Image->GetFocusRect(), Part)) {
            ShowMessage(Tekst("Fejl: Filen kunne ikke gemmes!", "Error: The file was not saved!"));
            return false;
        }
        bool Existed = false;
        QString Error;
        // Existed tells a name taken in the meantime apart from other write errors, whose text
        // goes into the message.
        if (WriteNewFile(Name, Part.SaveToData(), &Existed, &Error)) {
            // The shown folder is read again so the new cliché can appear in it.
            LayOutAndRead(true);
            return true;
        }
        if (!Existed) {
            ShowMessage(Tekst("Fejl: Filen kunne ikke gemmes!", "Error: The file was not saved!") + u'\n'
                + Name + u'\n' + Error);
            return false;
        }
        // The name was taken after the dialog checked it: another is asked for.
        ShowMessage(TFilform::ExistsText(Engelsk(), QFileInfo(Name).fileName()));
    }
}

void TKlicheform::UpdateActions()
{
    TBibBoks::UpdateActions();
    // The actions exist only after BuildControls.
    if (!AInsCliche)
        return;
    // Inserting a cliché and saving one both need an active picture.
    const bool Picture = Context().ActiveImage() != nullptr;
    AInsCliche->setEnabled(Picture);
    AIns->setEnabled(Picture);
}
