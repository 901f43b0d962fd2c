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

QString T(bool Engelsk, const char* Dansk, const char* English)
{
    return QString::fromUtf8(Engelsk ? English : Dansk);
}

} // namespace

TProgform::TProgform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Programmer"), QStringLiteral("Programs"))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    Bog = new QTabWidget(this);
    side1 = MakeInsertPage();
    side2 = MakeDeletePage();
    Bog->addTab(side1, QString());
    Bog->addTab(side2, QString());
    Bog->setCurrentWidget(side1);
    connect(Bog, &QTabWidget::currentChanged, this, [this] {
        if (Bog->currentWidget() == side2)
            FillDeleteList();
    });

    okKnap = new QPushButton(this);
    connect(okKnap, &QPushButton::clicked, this, &QDialog::close);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(Bog, 1);
    Layout->addWidget(okKnap, 0, Qt::AlignRight);
    resize(440, 330);
    SetSprog(false);
}

TMenuExeFiler* TProgform::MenuExe() const
{
    return FMenuExe;
}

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
    FilEditLabel = new QLabel(Page);
    FilEdit = new QLineEdit(Page);
    FilEditLabel->setBuddy(FilEdit);
    openKnap = new QPushButton(Page);
    connect(openKnap, &QPushButton::clicked, this, [this] { openKnapClick(); });
    IconDis = new QLabel(Page);
    IconDis->setFixedSize(32, 32);
    IconDis->setAlignment(Qt::AlignCenter);
    IconDis->setAttribute(Qt::WA_TranslucentBackground);
    CapEditLabel = new QLabel(Page);
    CapEdit = new QLineEdit(Page);
    CapEditLabel->setBuddy(CapEdit);
    useTekstCheck = new QCheckBox(Page);
    useTekstCheck->setChecked(true);
    indKnap = new QPushButton(Page);
    connect(indKnap, &QPushButton::clicked, this, [this] { indKnapClick(); });
    programInsertLabel = new QLabel(Page);
    addText = new QLabel(Page);
    infoKnap = MakeInfoButton(Page);

    auto* Grid = new QGridLayout(Page);
    Grid->addWidget(FilEditLabel, 0, 0, 1, 2);
    Grid->addWidget(FilEdit, 1, 0);
    Grid->addWidget(openKnap, 1, 1);
    Grid->addWidget(IconDis, 1, 2, 2, 1, Qt::AlignCenter);
    Grid->addWidget(CapEditLabel, 2, 0, 1, 2);
    Grid->addWidget(CapEdit, 3, 0);
    Grid->addWidget(useTekstCheck, 4, 0, 1, 3);
    Grid->addWidget(indKnap, 5, 0, Qt::AlignLeft);
    Grid->addWidget(infoKnap, 5, 2, Qt::AlignRight);
    Grid->addWidget(programInsertLabel, 6, 0, 1, 3);
    Grid->addWidget(addText, 7, 0, 1, 3);
    Grid->setColumnStretch(0, 1);
    Grid->setRowStretch(8, 1);
    return Page;
}

QWidget* TProgform::MakeDeletePage()
{
    auto* Page = new QWidget;
    programListe = new QTableWidget(0, 1, Page);
    programListe->verticalHeader()->hide();
    programListe->horizontalHeader()->setStretchLastSection(true);
    programListe->horizontalHeader()->setSectionsClickable(false);
    programListe->setShowGrid(true);
    programListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    programListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    programListe->setSelectionMode(QAbstractItemView::SingleSelection);
    programListe->setIconSize(QSize(16, 16));
    programListe->verticalHeader()->setDefaultSectionSize(
        std::max(20, programListe->fontMetrics().height() + 4));
    connect(programListe, &QTableWidget::itemSelectionChanged, this, [this] { programListeClick(); });

    Label1 = new QLabel(QStringLiteral("Valgt program"), Page);
    fileText = new QLineEdit(Page);
    fileText->setReadOnly(true);
    ADelprog = new QAction(this);
    ADelprog->setEnabled(false);
    connect(ADelprog, &QAction::triggered, this, [this] { DelprogExecute(); });
    sletKnap = new QToolButton(Page);
    sletKnap->setDefaultAction(ADelprog);
    sletKnap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    spmLabel = new QLabel(Page);
    spmLabel->setWordWrap(true);
    jaKnap = new QPushButton(Page);
    nejKnap = new QPushButton(Page);
    connect(jaKnap, &QPushButton::clicked, this, [this] { jaKnapClick(); });
    connect(nejKnap, &QPushButton::clicked, this, [this] { nejKnapClick(); });
    SpeedButton1 = MakeInfoButton(Page);

    auto* Side = new QVBoxLayout;
    Side->addWidget(Label1);
    Side->addWidget(fileText);
    Side->addWidget(sletKnap, 0, Qt::AlignLeft);
    Side->addWidget(spmLabel);
    auto* Answers = new QHBoxLayout;
    Answers->addWidget(jaKnap);
    Answers->addWidget(nejKnap);
    Side->addLayout(Answers);
    Side->addStretch(1);
    Side->addWidget(SpeedButton1, 0, Qt::AlignRight);
    auto* Layout = new QHBoxLayout(Page);
    Layout->addWidget(programListe, 3);
    Layout->addLayout(Side, 2);
    SetAsking(false);
    return Page;
}

void TProgform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    Sprog = Engelsk ? 1 : 0;
    indKnap->setText(T(Engelsk, "Indfør som menu", "Add to menu"));
    indKnap->setToolTip(T(
        Engelsk, "Tilføj valgte program til Program menuen", "Add the choosen program to the Program menu"));
    openKnap->setText(T(Engelsk, "Vælg fil", "Browse"));
    openKnap->setToolTip(T(Engelsk, "Vælg fil fra disk", "Choose file from disk"));
    ADelprog->setText(T(Engelsk, "Slet fra menu", "Delete from menu"));
    okKnap->setText(T(Engelsk, "Luk", "Close"));
    Bog->setTabText(Bog->indexOf(side1), T(Engelsk, "Indfør program", "Insert program"));
    Bog->setTabText(Bog->indexOf(side2), T(Engelsk, "Slet program", "Delete program"));
    FilEditLabel->setText(T(Engelsk, "Filnavn", "Filename"));
    CapEditLabel->setText(T(Engelsk, "Menu tekst", "Menu text"));
    useTekstCheck->setText(
        T(Engelsk, "Anvend aktuelle billede som parameter", "Use the actual file as parameter"));
    jaKnap->setText(T(Engelsk, "Ja", "Yes"));
    nejKnap->setText(T(Engelsk, "Nej", "No"));
    programInsertLabel->setText(T(Engelsk, "Indført program", "Program included"));
    programListe->setHorizontalHeaderLabels({ T(Engelsk, "Programmer", "Programs") });
}

void TProgform::SetMenuExe(TMenuExeFiler* Value)
{
    FMenuExe = Value;
    if (Bog->currentWidget() == side2)
        FillDeleteList();
}

void TProgform::ShowModal()
{
    if (Bog->currentWidget() == side2)
        FillDeleteList();
    CentreOnMain();
    exec();
}

// ---- the insert page

void TProgform::openKnapClick()
{
    const bool English = Engelsk();
    const QString Title = T(English, "Vælg program til menu", "Choose program");
    const QStringList Filters { T(English, "Programmer (*)", "Programs (*)"),
        T(English, "Skrivebordsfiler (*.desktop)", "Desktop entries (*.desktop)") };
    QString Chosen;
    if (OnOpenExe)
        Chosen = OnOpenExe(*this, Title, Filters);
    else {
        const QString Start = QFileInfo(FilEdit->text()).isFile() ? QFileInfo(FilEdit->text()).absolutePath()
            : QFileInfo(ApplicationsFolder).isDir()               ? ApplicationsFolder
                                                                  : QDir::homePath();
        Chosen = QFileDialog::getOpenFileName(this, Title, Start, Filters.join(QStringLiteral(";;")));
    }
    if (Chosen.isEmpty())
        return;
    CapEdit->clear();
    FilEdit->setText(Chosen);
    if (FMenuExe)
        FMenuExe->GetIcon(Chosen, IconDis);
}

void TProgform::ResetInsertPage()
{
    FilEdit->clear();
    CapEdit->clear();
    useTekstCheck->setChecked(true);
}

void TProgform::indKnapClick()
{
    const bool English = Context().Engelsk();
    const QString Path = FilEdit->text();
    if (Path.isEmpty()) {
        ShowMessage(T(English, "Der mangler et filnavn!", "There is no filename!"));
        return;
    }
    if (!QFileInfo(Path).isFile()) {
        ShowMessage(ProgramNotFoundText(Path, English));
        ResetInsertPage();
        return;
    }
    const QString Caption = CapEdit->text();
    if (Caption.isEmpty()) {
        ShowMessage(T(English, "Der mangler en menu tekst!", "There is no menu text!"));
        return;
    }
    if (!FMenuExe)
        return;
    for (int K = 0; K < FMenuExe->Filantal(); ++K) {
        if (FMenuExe->GetFilnavn(K).compare(Path, Qt::CaseInsensitive) == 0) {
            ShowMessage(
                T(English, "Programmet er allerede indført!", "The program has already been implemented!"));
            ResetInsertPage();
            return;
        }
    }
    const QString Parameter = useTekstCheck->isChecked() ? UseParamMarker : QString();
    if (FMenuExe->InsertItem(Path, Caption, Parameter, 1)) {
        QString Error;
        if (!FMenuExe->GemProgrammer(&Error))
            ReportSaveError(Error);
        addText->setText(Caption);
    }
    ResetInsertPage();
}

void TProgform::ReportSaveError(const QString& Error)
{
    ShowMessage(
        T(Context().Engelsk(), "Programlisten kunne ikke gemmes!", "The list of programs could not be saved!")
        + (Error.isEmpty() ? QString() : u'\n' + Error));
}

// ---- the delete page

void TProgform::UpdateDelprog()
{
    ADelprog->setEnabled(SletNr >= 0 && !FAsking);
}

void TProgform::SetAsking(bool Value)
{
    FAsking = Value;
    spmLabel->setVisible(Value);
    jaKnap->setVisible(Value);
    nejKnap->setVisible(Value);
    programListe->setEnabled(!Value);
    UpdateDelprog();
}

void TProgform::FillDeleteList()
{
    SletNr = -1;
    fileText->clear();
    const QSignalBlocker Quiet(programListe);
    programListe->clearContents();
    programListe->setRowCount(0);
    if (FMenuExe) {
        const TImageList* Images = FMenuExe->IconList();
        programListe->setRowCount(FMenuExe->Filantal());
        for (int K = 0; K < FMenuExe->Filantal(); ++K) {
            auto* Item = new QTableWidgetItem(FMenuExe->GetCaption(K));
            const int Image = K + FMenuExe->IconStartNr();
            if (Images && Image < Images->Count())
                Item->setIcon(QIcon(QPixmap::fromImage(Images->Entry(Image))));
            programListe->setItem(K, 0, Item);
        }
    }
    UpdateDelprog();
}

void TProgform::programListeClick()
{
    const QList<QTableWidgetItem*> Selected = programListe->selectedItems();
    if (programListe->rowCount() == 0 || Selected.isEmpty())
        return;
    SletNr = Selected.first()->row();
    fileText->setText(Selected.first()->text());
    UpdateDelprog();
}

void TProgform::DelprogExecute()
{
    if (SletNr < 0)
        return;
    spmLabel->setText(
        (Sprog == 1 ? QStringLiteral("Do you want to delete") : QStringLiteral("Vil du slette programmet"))
        + u'\n' + fileText->text() + u'?');
    SetAsking(true);
}

void TProgform::jaKnapClick()
{
    if (SletNr >= 0 && FMenuExe) {
        QString Error;
        const bool Saved = FMenuExe->DeleteItem(SletNr, &Error) && FMenuExe->GemProgrammer(&Error);
        SletNr = -1;
        FillDeleteList();
        if (!Saved)
            ReportSaveError(Error);
    }
    fileText->clear();
    SetAsking(false);
}

void TProgform::nejKnapClick()
{
    SetAsking(false);
}
