// The program menu of the main window: the registered programs in the submenu "Programmer",
// the entry that opens the programs dialog, and the file a started program is handed.
#include "app/DataFolders.h"
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "lists/MenuFiler.h"
#include "platform/ImageList.h"
#include "windows/ProgUnit.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

void TMainform::CreateProgramMenu()
{
    ImageList16 = std::make_unique<TImageList>(16, 16);
    ImageList32 = std::make_unique<TImageList>(32, 32);
    PuProg = new QMenu(this);
    MProg = PuProg->addMenu(QString());
    PuProg->addSeparator();
    MProgAdm = PuProg->addAction(QString());
    connect(MProgAdm, &QAction::triggered, this, [this] { ShowProgramsDialog(); });
    if (ProgramButton)
        ProgramButton->setMenu(PuProg);

    MenuExe = std::make_unique<TMenuExeFiler>();
    MenuExe->SetIconList(ImageList16.get());
    MenuExe->SetIconList32(ImageList32.get());
    MenuExe->SetIconStartNr(MenuExeStartnummer);
    MenuExe->SetBreakNr(12);
    MenuExe->SetBreaktype(mbBarBreak);
    MenuExe->OnParam = [this](QObject* Sender, QString& Filnavn) { MenuExeParam(Sender, Filnavn); };
    MenuExe->SetMainItem(MProg);
    MenuExe->SetItemfile(DataFile(Dir, ProgItemFile));
    // A list that cannot be read is as a missing one: the menu starts empty.
    MenuExe->HentProgrammer();
    SetProgramMenuTexts(Engelsk());
}

void TMainform::SetProgramMenuTexts(bool English)
{
    if (!PuProg)
        return;
    MProg->setTitle(English ? QStringLiteral("Programs") : QStringLiteral("Programmer"));
    MProg->menuAction()->setStatusTip(
        English ? QStringLiteral("Executable programs") : QStringLiteral("Indførte programmer"));
    MProgAdm->setText(English ? QStringLiteral("Insert program...") : QStringLiteral("Indfør program..."));
    MProgAdm->setStatusTip(
        English ? QStringLiteral("Insert or delete program") : QStringLiteral("Indfør eller fjern program"));
    MenuExe->SetEngelsk(English);
}

void TMainform::MenuExeParam(QObject*, QString& Filnavn)
{
    if (GForm && GForm->Image)
        Filnavn = GForm->Image->Filnavn();
}

void TMainform::ShowProgramsDialog()
{
    if (Progform)
        Progform->ShowModal();
}
