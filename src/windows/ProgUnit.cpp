/*
 * Builds and runs the programs dialog, a two-page tab book over the program menu that the main
 * window hands over. The first page takes a program file or desktop entry, a menu text and whether
 * the current picture is passed as a parameter, then adds the entry to the menu. The second page
 * lists the menu's entries with their icons and deletes the chosen one after a yes/no question
 * shown in place. Controls are made on demand in BuildControls, so each handler calls EnsureBuilt
 * first. Every change is saved at once with GemProgrammer, and a failed save is reported with its
 * error text.
 */
#include "windows/ProgUnit.h"

#include "lists/MenuFiler.h"
#include "platform/ImageList.h"
#include "platform/Messages.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The help page both information buttons open.
const QString HelpPage = QStringLiteral("Insert program");

// Where the file dialog starts: the desktop entries of the installed programs.
const QString ApplicationsFolder = QStringLiteral("/usr/share/applications");

// Picks the Danish or English text for the language flag; both are read as UTF-8 so the Danish
// letters survive.
QString T(bool Engelsk, const char* Dansk, const char* English)
{
    return QString::fromUtf8(Engelsk ? English : Dansk);
}

} // namespace

// SetSprog(false) records Danish as the language; it sets the control texts only if the controls
// are built by then.
TProgform::TProgform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Programmer"), QStringLiteral("Programs"))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    BuildWhenNeeded();
    resize(440, 330);
    SetSprog(false);
}

void TProgform::BuildControls()
{
    FBog = new QTabWidget(this);
    Fside1 = MakeInsertPage();
    Fside2 = MakeDeletePage();
    FBog->addTab(Fside1, QString());
    FBog->addTab(Fside2, QString());
    FBog->setCurrentWidget(Fside1);
    // Switching to the delete page refills its list, so it shows the menu as it stands now and not
    // as it was when the page was last seen.
    connect(FBog, &QTabWidget::currentChanged, this, [this] {
        if (FBog->currentWidget() == Fside2)
            FillDeleteList();
    });

    FokKnap = new QPushButton(this);
    // The close button only closes the dialog; the insert and delete pages have already saved
    // their own changes.
    connect(FokKnap, &QPushButton::clicked, this, &QDialog::close);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(FBog, 1);
    Layout->addWidget(FokKnap, 0, Qt::AlignRight);
}

TMenuExeFiler* TProgform::MenuExe() const
{
    return FMenuExe;
}

// Both pages get such a button, and both open the same help page through the window context.
QToolButton* TProgform::MakeInfoButton(QWidget* Parent)
{
    auto* Button = new QToolButton(Parent);
    Button->setText(QStringLiteral("?"));
    Button->setAutoRaise(true);
    connect(Button, &QToolButton::clicked, this, [this] { this->Context().HelpInfoNew(HelpPage); });
    return Button;
}

QWidget* TProgform::MakeInsertPage()
{
    auto* Page = new QWidget;
    FFilEditLabel = new QLabel(Page);
    FFilEdit = new QLineEdit(Page);
    FFilEditLabel->setBuddy(FFilEdit);
    FopenKnap = new QPushButton(Page);
    connect(FopenKnap, &QPushButton::clicked, this, [this] { openKnapClick(); });
    FIconDis = new QLabel(Page);
    FIconDis->setFixedSize(32, 32);
    FIconDis->setAlignment(Qt::AlignCenter);
    FIconDis->setAttribute(Qt::WA_TranslucentBackground);
    FCapEditLabel = new QLabel(Page);
    FCapEdit = new QLineEdit(Page);
    // With the label as buddy, the label's shortcut moves the focus into the menu-text field.
    FCapEditLabel->setBuddy(FCapEdit);
    FuseTekstCheck = new QCheckBox(Page);
    // Ticked at start; ResetInsertPage ticks it again after each attempt to add a program.
    FuseTekstCheck->setChecked(true);
    FindKnap = new QPushButton(Page);
    connect(FindKnap, &QPushButton::clicked, this, [this] { indKnapClick(); });
    FprogramInsertLabel = new QLabel(Page);
    FaddText = new QLabel(Page);
    FinfoKnap = MakeInfoButton(Page);

    auto* Grid = new QGridLayout(Page);
    Grid->addWidget(FFilEditLabel, 0, 0, 1, 2);
    Grid->addWidget(FFilEdit, 1, 0);
    Grid->addWidget(FopenKnap, 1, 1);
    // The icon spans rows 1 and 2 beside the path and menu-text fields; the stretch on row 8 keeps
    // everything pressed to the top.
    Grid->addWidget(FIconDis, 1, 2, 2, 1, Qt::AlignCenter);
    Grid->addWidget(FCapEditLabel, 2, 0, 1, 2);
    Grid->addWidget(FCapEdit, 3, 0);
    Grid->addWidget(FuseTekstCheck, 4, 0, 1, 3);
    Grid->addWidget(FindKnap, 5, 0, Qt::AlignLeft);
    Grid->addWidget(FinfoKnap, 5, 2, Qt::AlignRight);
    Grid->addWidget(FprogramInsertLabel, 6, 0, 1, 3);
    Grid->addWidget(FaddText, 7, 0, 1, 3);
    Grid->setColumnStretch(0, 1);
    Grid->setRowStretch(8, 1);
    return Page;
}

QWidget* TProgform::MakeDeletePage()
{
    auto* Page = new QWidget;
    FprogramListe = new QTableWidget(0, 1, Page);
    FprogramListe->verticalHeader()->hide();
    FprogramListe->horizontalHeader()->setStretchLastSection(true);
    FprogramListe->horizontalHeader()->setSectionsClickable(false);
    FprogramListe->setShowGrid(true);
    FprogramListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FprogramListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    FprogramListe->setSelectionMode(QAbstractItemView::SingleSelection);
    FprogramListe->setIconSize(QSize(16, 16));
    // Rows are at least 20 pixels high, or the font height plus 4 when that is more, so the 16 x
    // 16 icons fit.
    FprogramListe->verticalHeader()->setDefaultSectionSize(
        std::max(20, FprogramListe->fontMetrics().height() + 4));
    connect(FprogramListe, &QTableWidget::itemSelectionChanged, this, [this] { programListeClick(); });

    FLabel1 = new QLabel(QStringLiteral("Valgt program"), Page);
    FfileText = new QLineEdit(Page);
    FfileText->setReadOnly(true);
    // The delete action starts disabled; UpdateDelprog enables it once a row is chosen and no
    // question is open.
    FADelprog = new QAction(this);
    FADelprog->setEnabled(false);
    connect(FADelprog, &QAction::triggered, this, [this] { DelprogExecute(); });
    FsletKnap = new QToolButton(Page);
    FsletKnap->setDefaultAction(FADelprog);
    FsletKnap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FspmLabel = new QLabel(Page);
    FspmLabel->setWordWrap(true);
    FjaKnap = new QPushButton(Page);
    FnejKnap = new QPushButton(Page);
    connect(FjaKnap, &QPushButton::clicked, this, [this] { jaKnapClick(); });
    connect(FnejKnap, &QPushButton::clicked, this, [this] { nejKnapClick(); });
    FSpeedButton1 = MakeInfoButton(Page);

    auto* Side = new QVBoxLayout;
    Side->addWidget(FLabel1);
    Side->addWidget(FfileText);
    Side->addWidget(FsletKnap, 0, Qt::AlignLeft);
    Side->addWidget(FspmLabel);
    auto* Answers = new QHBoxLayout;
    Answers->addWidget(FjaKnap);
    Answers->addWidget(FnejKnap);
    Side->addLayout(Answers);
    Side->addStretch(1);
    Side->addWidget(FSpeedButton1, 0, Qt::AlignRight);
    auto* Layout = new QHBoxLayout(Page);
    Layout->addWidget(FprogramListe, 3);
    Layout->addLayout(Side, 2);
    // Called last because SetAsking touches the question label, the answer buttons, the list and
    // the delete action, which must all exist by then.
    SetAsking(false);
    return Page;
}

void TProgform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    // Sprog keeps 1 for English and 0 for Danish; DelprogExecute reads it to word its question.
    Sprog = Engelsk ? 1 : 0;
    if (!Built())
        return;
    FindKnap->setText(T(Engelsk, "Indfør som menu", "Add to menu"));
    FindKnap->setToolTip(T(
        Engelsk, "Tilføj valgte program til Program menuen", "Add the choosen program to the Program menu"));
    FopenKnap->setText(T(Engelsk, "Vælg fil", "Browse"));
    FopenKnap->setToolTip(T(Engelsk, "Vælg fil fra disk", "Choose file from disk"));
    FADelprog->setText(T(Engelsk, "Slet fra menu", "Delete from menu"));
    FokKnap->setText(T(Engelsk, "Luk", "Close"));
    FBog->setTabText(FBog->indexOf(Fside1), T(Engelsk, "Indfør program", "Insert program"));
    FBog->setTabText(FBog->indexOf(Fside2), T(Engelsk, "Slet program", "Delete program"));
    FFilEditLabel->setText(T(Engelsk, "Filnavn", "Filename"));
    FCapEditLabel->setText(T(Engelsk, "Menu tekst", "Menu text"));
    FuseTekstCheck->setText(
        T(Engelsk, "Anvend aktuelle billede som parameter", "Use the actual file as parameter"));
    FjaKnap->setText(T(Engelsk, "Ja", "Yes"));
    FnejKnap->setText(T(Engelsk, "Nej", "No"));
    FprogramInsertLabel->setText(T(Engelsk, "Indført program", "Program included"));
    FprogramListe->setHorizontalHeaderLabels({ T(Engelsk, "Programmer", "Programs") });
}

void TProgform::SetMenuExe(TMenuExeFiler* Value)
{
    FMenuExe = Value;
    // A new menu refills the list at once only while the delete page is showing; otherwise
    // switching to that page refills it.
    if (Built() && FBog->currentWidget() == Fside2)
        FillDeleteList();
}

void TProgform::ShowModal()
{
    EnsureBuilt();
    // Refreshes the list before the dialog opens on the delete page, because the menu may have
    // changed since the last showing.
    if (FBog->currentWidget() == Fside2)
        FillDeleteList();
    CentreOnMain();
    exec();
}

// ---- the insert page

void TProgform::openKnapClick()
{
    EnsureBuilt();
    const bool English = Engelsk();
    const QString Title = T(English, "Vælg program til menu", "Choose program");
    const QStringList Filters { T(English, "Programmer (*)", "Programs (*)"),
        T(English, "Skrivebordsfiler (*.desktop)", "Desktop entries (*.desktop)") };
    QString Chosen;
    // A test hook, when set, replaces the file dialog.
    if (OnOpenExe)
        Chosen = OnOpenExe(*this, Title, Filters);
    else {
        // Starts in the folder of the current path if that path is a file, else in the
        // applications folder if it exists, else in the home folder.
        const QString Start = QFileInfo(FFilEdit->text()).isFile()
            ? QFileInfo(FFilEdit->text()).absolutePath()
            : QFileInfo(ApplicationsFolder).isDir() ? ApplicationsFolder
                                                    : QDir::homePath();
        Chosen = QFileDialog::getOpenFileName(this, Title, Start, Filters.join(QStringLiteral(";;")));
    }
    // A cancelled choice leaves the fields unchanged.
    if (Chosen.isEmpty())
        return;
    // A new program clears the old menu text and shows the new program's icon, taken from the
    // menu, beside the path.
    FCapEdit->clear();
    FFilEdit->setText(Chosen);
    if (FMenuExe)
        FMenuExe->GetIcon(Chosen, FIconDis);
}

void TProgform::ResetInsertPage()
{
    EnsureBuilt();
    FFilEdit->clear();
    FCapEdit->clear();
    FuseTekstCheck->setChecked(true);
}

void TProgform::indKnapClick()
{
    // Checks run in a fixed order: empty path, path not a file, empty menu text, no menu, path
    // already listed. Only a missing file or a duplicate also clears the page; an empty field
    // leaves the user's input in place.
    EnsureBuilt();
    const bool English = Context().Engelsk();
    const QString Path = FFilEdit->text();
    if (Path.isEmpty()) {
        ShowMessage(T(English, "Der mangler et filnavn!", "There is no filename!"));
        return;
    }
    if (!QFileInfo(Path).isFile()) {
        ShowMessage(ProgramNotFoundText(Path, English));
        ResetInsertPage();
        return;
    }
    const QString Caption = FCapEdit->text();
    if (Caption.isEmpty()) {
        ShowMessage(T(English, "Der mangler en menu tekst!", "There is no menu text!"));
        return;
    }
    // Without a menu, nothing is added and the fields are kept.
    if (!FMenuExe)
        return;
    for (int K = 0; K < FMenuExe->Filantal(); ++K) {
        // Paths are compared without case, so "/usr/bin/App" counts as already listed when
        // "/USR/BIN/APP" is.
        if (FMenuExe->GetFilnavn(K).compare(Path, Qt::CaseInsensitive) == 0) {
            ShowMessage(
                T(English, "Programmet er allerede indført!", "The program has already been implemented!"));
            ResetInsertPage();
            return;
        }
    }
    // With the box ticked the entry stores UseParamMarker as its parameter; otherwise it stores an
    // empty one.
    const QString Parameter = FuseTekstCheck->isChecked() ? UseParamMarker : QString();
    // Only a successful insert is saved and has its menu text shown under "Indført program"; the
    // page is reset whether or not the insert succeeded.
    if (FMenuExe->InsertItem(Path, Caption, Parameter, 1)) {
        QString Error;
        if (!FMenuExe->GemProgrammer(&Error))
            ReportSaveError(Error);
        FaddText->setText(Caption);
    }
    ResetInsertPage();
}

void TProgform::ReportSaveError(const QString& Error)
{
    // The error text goes on its own line below the message, and only when it is not empty.
    ShowMessage(
        T(Context().Engelsk(), "Programlisten kunne ikke gemmes!", "The list of programs could not be saved!")
        + (Error.isEmpty() ? QString() : u'\n' + Error));
}

// ---- the delete page

void TProgform::UpdateDelprog()
{
    // Enabled only with a chosen row and no open question, so a second delete cannot start while
    // the first is being confirmed.
    FADelprog->setEnabled(SletNr >= 0 && !FAsking);
}

void TProgform::SetAsking(bool Value)
{
    // While asking, the question and the answer buttons show and the list is locked, so the choice
    // cannot change under the question.
    FAsking = Value;
    FspmLabel->setVisible(Value);
    FjaKnap->setVisible(Value);
    FnejKnap->setVisible(Value);
    FprogramListe->setEnabled(!Value);
    UpdateDelprog();
}

void TProgform::FillDeleteList()
{
    EnsureBuilt();
    // Any earlier choice is dropped because row numbers may no longer match the refilled list.
    SletNr = -1;
    FfileText->clear();
    // Blocks the list's signals while it is emptied and refilled, so programListeClick does not
    // fire on the half-built list.
    const QSignalBlocker Quiet(FprogramListe);
    FprogramListe->clearContents();
    FprogramListe->setRowCount(0);
    if (FMenuExe) {
        const TImageList* Images = FMenuExe->IconList();
        FprogramListe->setRowCount(FMenuExe->Filantal());
        for (int K = 0; K < FMenuExe->Filantal(); ++K) {
            auto* Item = new QTableWidgetItem(FMenuExe->GetCaption(K));
            // Icons follow the menu's own icons from IconStartNr on; with start 3 and 5 programs
            // rows use images 3 to 7, and if the list has only 6 images rows 3 and 4 get no icon.
            const int Image = K + FMenuExe->IconStartNr();
            if (Images && Image < Images->Count())
                Item->setIcon(QIcon(QPixmap::fromImage(Images->Entry(Image))));
            FprogramListe->setItem(K, 0, Item);
        }
    }
    UpdateDelprog();
}

void TProgform::programListeClick()
{
    EnsureBuilt();
    const QList<QTableWidgetItem*> Selected = FprogramListe->selectedItems();
    // An empty selection, as when the list is cleared, keeps the current choice.
    if (FprogramListe->rowCount() == 0 || Selected.isEmpty())
        return;
    SletNr = Selected.first()->row();
    FfileText->setText(Selected.first()->text());
    UpdateDelprog();
}

void TProgform::DelprogExecute()
{
    EnsureBuilt();
    if (SletNr < 0)
        return;
    // The question is worded by Sprog and names the chosen program as shown in the read-only
    // field.
    FspmLabel->setText(
        (Sprog == 1 ? QStringLiteral("Do you want to delete") : QStringLiteral("Vil du slette programmet"))
        + u'\n' + FfileText->text() + u'?');
    SetAsking(true);
}

void TProgform::jaKnapClick()
{
    EnsureBuilt();
    if (SletNr >= 0 && FMenuExe) {
        QString Error;
        // The list is saved only if the delete succeeded; a failure in either step ends up in
        // Error and is reported.
        const bool Saved = FMenuExe->DeleteItem(SletNr, &Error) && FMenuExe->GemProgrammer(&Error);
        // The choice is dropped and the list refilled before any message, so the list already
        // shows what remains.
        SletNr = -1;
        FillDeleteList();
        if (!Saved)
            ReportSaveError(Error);
    }
    // Runs even without a choice or menu, so the question always closes.
    FfileText->clear();
    SetAsking(false);
}

void TProgform::nejKnapClick()
{
    EnsureBuilt();
    // Closes the question but keeps the chosen row, so the user can ask to delete it again.
    SetAsking(false);
}
