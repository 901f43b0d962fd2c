/*
 * Builds the frame shared by the picture box and the cliché box and does the work both do with a
 * chosen file. The painters (frames and the centred text) are members set up in the constructor;
 * the panel, the shaft and the progress bar only keep their addresses, so the painters must
 * outlive those controls. BuildControls makes the controls and wires the panel's callbacks to the
 * shaft, the count field, the progress bar and the selection; a derived box then adds its own
 * buttons and calls BuildLayout once. The column and row buttons only change the box's counts;
 * LayOutAndRead hands them to the panel, takes back what fits and writes them into the options.
 * Deleting asks in the question box, moves files to the wastebasket and reads the folder again.
 */
#include "lists/BibBox.h"

#include "controls/FramedControls.h"
#include "controls/Rulskakt.h"
#include "controls/TekstX.h"
#include "lists/BibPan.h"
#include "picture/ImagePic.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "util/Utf8.h"
#include "windows/SpmBox.h"
#include "windows/toolprops/PageHints.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fixed width in pixels of the vertical scroll shaft beside the panel.
constexpr int ShaftWidth = 17;

// A field that only shows a value: read-only and never given focus, so clicks and Tab leave the
// keyboard with the panel. A Width of 0 or less leaves the width to the layout, as Navnfelt does.
QLineEdit* ReadOnlyField(QWidget* Parent, int Width)
{
    auto* Field = new QLineEdit(Parent);
    Field->setReadOnly(true);
    Field->setFocusPolicy(Qt::NoFocus);
    if (Width > 0)
        Field->setFixedWidth(Width);
    return Field;
}

// A square 22 by 22 button showing "+" when Plus, otherwise "-".
QToolButton* CountButton(QWidget* Parent, bool Plus)
{
    auto* Button = new QToolButton(Parent);
    Button->setText(Plus ? QStringLiteral("+") : QStringLiteral("-"));
    Button->setFixedSize(22, 22);
    return Button;
}

} // namespace

// OptV and OptL are kept as references so LayOutAndRead can write the counts the panel accepted
// back into the options.
TBibBoks::TBibBoks(TWindowContext& Context, const QString& DanishCaption, const QString& EnglishCaption,
    std::int32_t& OptV, std::int32_t& OptL)
    : TToolWindow(Context, DanishCaption, EnglishCaption)
    , FOptV(OptV)
    , FOptL(OptL)
{
    // Counts from a damaged options record are held to what a panel can show.
    FAntalV = std::clamp<std::int32_t>(OptV, 1, MaxFeltSide);
    FAntalL = std::clamp<std::int32_t>(OptL, 1, MaxFeltSide);
    // Hints for the box's controls are shown through the context's information line.
    FHints = new TPageHints([this](const QString& Hint) { this->Context().InfoHint(Hint); }, this);
    // The painters must be ready before any control is built, because the controls are given their
    // addresses.
    SetupPainters();
    setMinimumSize(495, 212);
    // Another active picture can change whether inserting makes sense, so the commands are
    // re-evaluated.
    Context.Subscribe(TContextEvent::ActivePictureChanged, this, [this] { UpdateActions(); });
    BuildWhenNeeded();
}

TBibBoks::~TBibBoks()
{
    // The controls that draw with the box's own painters go before the painters do.
    delete BibRul;
    delete BibPanel;
    delete StepPan;
}

void TBibBoks::BuildControls()
{
    // The order matters: ConnectPanel uses the shaft, antalEdit and StepPan, and AddHints uses the
    // count buttons and DelKnap, so each must exist first.
    BuildPanel();
    BuildCounts();
    BuildFields();
    BuildCommands();
    ConnectPanel();
    AddHints();
    // The question box of this window, deleted with it.
    FSpm = new TSpmform(Context());
    // Passing the box's own window flags keeps the question box a separate window while the box
    // owns it.
    FSpm->setParent(this, FSpm->windowFlags());
}

void TBibBoks::SetupPainters()
{
    // The fields: a thin outline, blue under the pointer, yellow when chosen.
    FBibRF.SetFarveRamme(clBtnFace);
    FBibRF.SetFarveOmrids(clBlack);
    FBibRF.SetFarveOver(clBlue);
    FBibRF.SetFarveAktiv(clYellow);
    FBibRF.SetMedFeltFarve(false);
    FBibRF.SetAfstandLodret(4);
    FBibRF.SetAfstandVandret(4);
    FBibRF.SetMargen(2);
    FBibRF.SetReaktionNede(rtIngen);
    FBibRF.SetReaktionOver(rtIngen);
    FBibRF.SetTilpasAlign(true);
    FBibR.SetArt(rtInd);
    FBibR.SetFarveOmrids(clBlack);
    FRulKnap.SetArt(rtUd);
    FRulKnap.SetArtUaktiv(rtUd);
    FRulKnap.SetFarveRamme(clBtnFace);
    FRulKnap.SetFarveOmrids(clBlack);
    FPosKnapRamme.SetArt(rtUd);
    FPosKnapRamme.SetFarveOmrids(clBlack);
    FPosKnapRamme.SetFarveUaktiv(clBtnFace);
    FRulRamme.SetArt(rtInd);
    FRulRamme.SetFarveFelt(clSilver);
    FStepRamme.SetArt(rtInd);
}

void TBibBoks::BuildPanel()
{
    // The panel draws its outer frame with FBibR and each field with FBibRF; FeltFarve is the
    // background behind each thumbnail.
    BibPanel = new TBibPan(this);
    BibPanel->SetRammeYdre(&FBibR);
    BibPanel->SetRammeFelt(&FBibRF);
    BibPanel->SetAntalVandret(FAntalV);
    BibPanel->SetAntalLodret(FAntalL);
    BibPanel->SetIndreMargen(4);
    BibPanel->SetFeltFarve(clGray);
    BibPanel->SetCursorOver(Qt::PointingHandCursor);
    BibPanel->setCursor(Qt::PointingHandCursor);
    BibPanel->SetAlleOppe(true);
    BibPanel->SetRulRundt(false);
    BibPanel->SetFlatSelect(true);
    BibPanel->SetTabStop(true);
    BibPanel->setMinimumSize(120, 60);
    BibPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    BibRul = new TRulskakt(this);
    BibRul->SetOrientering(coLodret);
    BibRul->SetRammeYdre(&FRulRamme);
    BibRul->SetRammeKnap(&FRulKnap);
    BibRul->SetRammePos(&FPosKnapRamme);
    BibRul->SetMedMark(true);
    BibRul->SetMarkFarve(clGray);
    // The shaft is tied to the panel it scrolls.
    BibRul->SetComponent(BibPanel);
    BibRul->SetCompoFunktion(true);
    BibRul->setFixedWidth(ShaftWidth);
    BibRul->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The same three values OnAntalIalt passes later (shown fields, fields beyond, start), here
    // one page, nothing beyond and the start, until a folder is read.
    BibRul->NyePos(1, 0, 0);
}

void TBibBoks::BuildCounts()
{
    BVknapMinus = CountButton(this, false);
    BVknapPlus = CountButton(this, true);
    BLknapMinus = CountButton(this, false);
    BLknapPlus = CountButton(this, true);
    BVedit = ReadOnlyField(this, 36);
    BLedit = ReadOnlyField(this, 36);
    antalEdit = ReadOnlyField(this, 48);
    // antalEdit shows the number of listed files, 0 until a reading reports it.
    antalEdit->setText(QStringLiteral("0"));
    ShowCounts();
    connect(BVknapPlus, &QToolButton::clicked, this, [this] { ColumnsPlus(); });
    connect(BVknapMinus, &QToolButton::clicked, this, [this] { ColumnsMinus(); });
    connect(BLknapPlus, &QToolButton::clicked, this, [this] { RowsPlus(); });
    connect(BLknapMinus, &QToolButton::clicked, this, [this] { RowsMinus(); });

    StepPan = new TProgressCompo(this);
    StepPan->SetRammeYdre(&FStepRamme);
    StepPan->SetTekstBog(&FTekstCenter);
    StepPan->SetTrin(1);
    StepPan->SetColorStep(clSkyBlue);
    StepPan->SetOpfrisk(true);
    // A scale of 0 to 100 that matches the percentages OnProgress reports.
    StepPan->SetMax(100);
    StepPan->setFixedHeight(22);
    StepPan->setMinimumWidth(60);
}

void TBibBoks::BuildFields()
{
    tf2 = new QLabel(this);
    tf3 = new QLabel(this);
    tf4 = new QLabel(this);
    Navnfelt = ReadOnlyField(this, 0);
    Navnfelt->setMinimumWidth(100);
    Breddefelt = ReadOnlyField(this, 52);
    Hojdefelt = ReadOnlyField(this, 52);
}

void TBibBoks::BuildCommands()
{
    transCheck = new QCheckBox(this);
    // Connected before setChecked, so a saved true state runs SetTransparent and also brings a
    // built twin into line.
    connect(transCheck, &QCheckBox::toggled, this, [this](bool Checked) { SetTransparent(Checked); });
    transCheck->setChecked(Context().Settings().transInsert);

    infoKnap = new QToolButton(this);
    infoKnap->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    infoKnap->setAutoRaise(true);
    connect(infoKnap, &QToolButton::clicked, this, [this] { Context().HelpInfoNew(HelpPage()); });

    ADelete = new QAction(this);
    ADeleteAll = new QAction(this);
    connect(ADelete, &QAction::triggered, this, [this] { DeleteSelected(); });
    connect(ADeleteAll, &QAction::triggered, this, [this] { DeleteAll(); });
    auto* Menu = new QMenu(this);
    Menu->addAction(ADelete);
    Menu->addAction(ADeleteAll);
    // The menu's entries are refreshed just before it opens, because the chosen file may have gone
    // since the last update.
    connect(Menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    DelKnap = new QToolButton(this);
    DelKnap->setMenu(Menu);
    DelKnap->setPopupMode(QToolButton::MenuButtonPopup);
    DelKnap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A click on the button itself deletes the chosen file; its arrow opens the menu with both
    // commands.
    connect(DelKnap, &QToolButton::clicked, this, [this] { DeleteSelected(); });
}

void TBibBoks::ConnectPanel()
{
    BibPanel->OnMus = [this](TKnapPan*, TMouseButton, int FeltNr) { Select(FeltNr); };
    // Hovering shows "name (WxH)", for example "a.bmp (640x480)"; the sizes stay 0 until the panel
    // has read that file for its thumbnail.
    BibPanel->OnMusOver = [this](TKnapPan*, int FeltNr) {
        Context().InfoHint(BibPanel->GetFilnavn(FeltNr, false) + QStringLiteral(" (")
            + QString::number(BibPanel->GetBredde(FeltNr)) + u'x'
            + QString::number(BibPanel->GetHojde(FeltNr)) + u')');
    };
    BibPanel->OndblClick = [this](TPreFelter*) { ActOnSelected(); };
    BibPanel->OnKey = [this](TKnapPan*, std::uint16_t Key, int) {
        // Key code 13 is Enter.
        if (Key == 13)
            ActOnSelected();
    };
    BibPanel->OnStartNr = [this](TKnapPan*, int Start) { BibRul->NyPosition(Start); };
    BibPanel->OnAntalIalt = [this](TFCompo*, int Total) {
        // For example, Antal() 12 and a total of 30 give the shaft 12, 18 and the panel's start.
        // The max calls keep both values valid for an empty folder.
        BibRul->NyePos(
            std::max(BibPanel->Antal(), 1), std::max(Total - BibPanel->Antal(), 0), BibPanel->StartNr());
        antalEdit->setText(QString::number(Total));
        UpdateActions();
    };
    BibPanel->OnProgress = [this](TBibPan*, std::uint8_t Procent) {
        StepPan->SetPosition(Procent);
        StepPan->SetTekst(QString::number(Procent) + u'%');
    };
    // The panel reports the end of a reading, including the immediate end for an empty folder, and
    // this re-enables the folder buttons.
    BibPanel->OnLoaded = [this](TBibPan*) { LoadingChanged(false); };
}

void TBibBoks::AddHints()
{
    // Each hint has a Danish and an English text; SetSprog picks the language.
    FHints->Add(BVknapPlus, "Forøg antal felter vandret.", "Increase horizontal number.");
    FHints->Add(BVknapMinus, "Formindsk antal felter vandret.", "Decrease horizontal number.");
    FHints->Add(BLknapPlus, "Forøg antallet af lodrette felter.", "Increase vertical numbers.");
    FHints->Add(BLknapMinus, "Formindsk antallet af lodrette felter.", "Decrease vertical numbers.");
    FHints->Add(DelKnap, "Slet valgte fil", "Delete selected file");
}

// Installs a QVBoxLayout on the box itself, so a derived box calls it once, after BuildControls
// has made every control it places.
void TBibBoks::BuildLayout(const QList<QWidget*>& Top, const QList<QWidget*>& Bottom, QWidget* Extra)
{
    // The folder buttons, the count and the progress above the panel; the fields below it;
    // then the box's buttons and, at the right, the column and row buttons.
    auto* TopRow = new QHBoxLayout;
    for (QWidget* W : Top)
        TopRow->addWidget(W);
    TopRow->addSpacing(6);
    TopRow->addWidget(antalEdit);
    // The progress bar takes the spare width of the top row, and the panel row below takes the
    // spare height.
    TopRow->addWidget(StepPan, 1);
    TopRow->addWidget(infoKnap);

    auto* PanelRow = new QHBoxLayout;
    PanelRow->setSpacing(0);
    PanelRow->addWidget(BibPanel, 1);
    PanelRow->addWidget(BibRul);

    auto* FieldRow = new QHBoxLayout;
    FieldRow->addWidget(tf2);
    FieldRow->addWidget(Navnfelt, 1);
    FieldRow->addWidget(tf3);
    FieldRow->addWidget(Breddefelt);
    FieldRow->addWidget(tf4);
    FieldRow->addWidget(Hojdefelt);
    // Extra gets stretch 2 against the name field's 1, so it takes two thirds of the spare width
    // in that row.
    if (Extra)
        FieldRow->addWidget(Extra, 2);

    auto* BottomRow = new QHBoxLayout;
    for (QWidget* W : Bottom)
        BottomRow->addWidget(W);
    BottomRow->addWidget(transCheck);
    BottomRow->addWidget(DelKnap);
    // The stretch pushes the column and row controls to the right edge.
    BottomRow->addStretch();
    for (QWidget* W : std::initializer_list<QWidget*> { BVknapMinus, BVedit, BVknapPlus })
        BottomRow->addWidget(W);
    BottomRow->addSpacing(4);
    for (QWidget* W : std::initializer_list<QWidget*> { BLknapMinus, BLedit, BLknapPlus })
        BottomRow->addWidget(W);

    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(4, 4, 4, 4);
    Whole->setSpacing(3);
    Whole->addLayout(TopRow);
    Whole->addLayout(PanelRow, 1);
    Whole->addLayout(FieldRow);
    Whole->addLayout(BottomRow);
}

QToolButton* TBibBoks::CommandButton(QAction*& Action, std::function<void()> Work)
{
    // The new action is handed back through Action so the derived box can keep it and enable or
    // disable it. The button follows the action's text and enabled state.
    Action = new QAction(this);
    connect(Action, &QAction::triggered, this, std::move(Work));
    auto* Button = new QToolButton(this);
    Button->setDefaultAction(Action);
    Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return Button;
}

void TBibBoks::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    // The base window takes the language even when the controls do not exist yet; only the
    // controls' texts wait.
    if (!Built())
        return;
    FHints->SetEngelsk(Engelsk);
    BibPanel->SetSprog(Engelsk ? stEngelsk : stDansk);
    tf2->setText(Tekst("Filnavn", "Filename"));
    tf3->setText(Tekst("Bredde", "Width"));
    tf4->setText(Tekst("Højde", "Height"));
    ADelete->setText(Tekst("Slet fil...", "Delete file..."));
    FSpm->SetSprog(Engelsk);
}

QString TBibBoks::Tekst(const char* Dansk, const char* English) const
{
    return U(Engelsk() ? English : Dansk);
}

// ---- the column and row counts ----

void TBibBoks::ShowCounts()
{
    BVedit->setText(QString::number(FAntalV));
    BLedit->setText(QString::number(FAntalL));
}

void TBibBoks::ColumnsPlus()
{
    EnsureBuilt();
    // The ceiling is how many fields the panel reports room for. Only the count changes here; the
    // panel takes it at the next LayOutAndRead.
    if (FAntalV >= BibPanel->MostColumns()) {
        Context().InfoHint(Tekst("Der er ikke plads til flere felter", "There is no room for more fields"));
        return;
    }
    ++FAntalV;
    ShowCounts();
}

void TBibBoks::RowsPlus()
{
    EnsureBuilt();
    if (FAntalL >= BibPanel->MostRows()) {
        Context().InfoHint(Tekst("Der er ikke plads til flere felter", "There is no room for more fields"));
        return;
    }
    ++FAntalL;
    ShowCounts();
}

void TBibBoks::ColumnsMinus()
{
    EnsureBuilt();
    if (FAntalV <= 1) {
        // The constructor's clamp keeps the count at 1 or more, so this only holds it at 1 while
        // telling the user.
        FAntalV = 1;
        Context().InfoHint(Tekst("Et felt er mindste feltantal", "One is the smallest number"));
    } else {
        --FAntalV;
    }
    ShowCounts();
}

void TBibBoks::RowsMinus()
{
    EnsureBuilt();
    if (FAntalL <= 1) {
        FAntalL = 1;
        Context().InfoHint(Tekst("Et felt er mindste feltantal", "One is the smallest number"));
    } else {
        --FAntalL;
    }
    ShowCounts();
}

// ---- reading ----

void TBibBoks::LayOutAndRead(bool Tell)
{
    EnsureBuilt();
    // Marked as loading before the panel starts: with an empty folder the panel reports the end
    // during NyeFelterVL, and marking afterwards would leave the folder buttons disabled.
    LoadingChanged(true);
    BibPanel->NyeFelterVL(FAntalV, FAntalL);
    // The panel may hold fewer fields than asked for when it has no room for them.
    FAntalV = BibPanel->AntalVandret();
    FAntalL = BibPanel->AntalLodret();
    FOptV = FAntalV;
    FOptL = FAntalL;
    ShowCounts();
    // The panel reads the folder itself in NyeFelterVL only after its first paint; before that the
    // list is read here.
    if (!BibPanel->CompoPainted())
        BibPanel->LoadListe(); // the files are listed now, the thumbnails made at the first paint
    ShowReading(Tell);
}

void TBibBoks::ShowReading(bool Tell)
{
    // If nothing is still loading (an empty folder, or a reading that already ended), the folder
    // buttons are re-enabled at once.
    if (!BibPanel->Loading())
        LoadingChanged(false);
    // The first value is the field count of one page, for example 4 columns by 3 rows gives 12;
    // the start is 0 because a new reading begins at the first file.
    BibRul->NyePos(std::max(BibPanel->AntalVandret() * BibPanel->AntalLodret(), 1),
        std::max(BibPanel->AntalIalt() - BibPanel->Antal(), 0), 0);
    antalEdit->setText(QString::number(BibPanel->AntalIalt()));
    if (Tell)
        Context().InfoHint(
            Tekst("Antal billeder: ", "Number of pictures: ") + QString::number(BibPanel->AntalIalt()));
    UpdateActions();
}

void TBibBoks::LoadingChanged(bool Loading)
{
    // The progress is reset only when a reading starts, so the finished bar stays visible
    // afterwards.
    FMedStep = Loading;
    for (QWidget* Button : FFolderButtons)
        Button->setEnabled(!FMedStep);
    if (Loading) {
        StepPan->SetMax(100);
        StepPan->SetPosition(0);
    }
}

void TBibBoks::closeEvent(QCloseEvent* Event)
{
    // Thumbnail making stops only if the panel was built; an unbuilt box has nothing loading.
    if (Built())
        BibPanel->StopLoading();
    // A single space replaces any hover or count text left in the information line.
    Context().InfoHint(QStringLiteral(" "));
    TToolWindow::closeEvent(Event);
}

bool TBibBoks::event(QEvent* Event)
{
    // The chosen file is checked on disk, so coming back to the window, where files may have
    // changed outside it, refreshes the commands.
    if (Event->type() == QEvent::WindowActivate || Event->type() == QEvent::Enter)
        UpdateActions();
    return TToolWindow::event(Event);
}

// ---- the chosen file ----

void TBibBoks::Select(int FeltNr)
{
    EnsureBuilt();
    // An index outside the list gives an empty name, which clears the chosen file rather than
    // keeping an old one.
    FFilnavn = BibPanel->GetFilnavn(FeltNr, true);
    if (FFilnavn.isEmpty()) {
        ClearSelection();
        return;
    }
    // Navnfelt shows the name without its folder, passed through ShownName, which a derived box
    // may change.
    Navnfelt->setText(ShownName(BibPanel->GetFilnavn(FeltNr, false)));
    Breddefelt->setText(QString::number(BibPanel->GetBredde(FeltNr)));
    Hojdefelt->setText(QString::number(BibPanel->GetHojde(FeltNr)));
    UpdateActions();
}

void TBibBoks::ClearSelection()
{
    FFilnavn.clear();
    Navnfelt->clear();
    Breddefelt->clear();
    Hojdefelt->clear();
    UpdateActions();
}

bool TBibBoks::SelectedExists() const
{
    // Checked on disk at each call, so a file removed outside the program disables the delete
    // command.
    return !FFilnavn.isEmpty() && QFileInfo(FFilnavn).isFile();
}

void TBibBoks::TellNoPicture()
{
    Context().InfoHint(Tekst("Der er ikke valgt et billede", "No picture selected"));
}

bool TBibBoks::InsertSelected()
{
    TImagePic* Image = Context().ActiveImage();
    // Without an active picture nothing is inserted and the user is not told.
    if (!Image)
        return false;
    if (!SelectedExists()) {
        TellNoPicture();
        return false;
    }
    const bool OldTrans = Image->MetaTrans();
    // The transparency choice applies only to this insert; the picture's own setting is restored
    // afterwards, even when the insert fails.
    Image->SetMetaTrans(Context().Settings().transInsert);
    const bool Inserted = Image->InsertPic(FFilnavn);
    Image->SetMetaTrans(OldTrans);
    if (!Inserted)
        ShowMessage(Tekst("Billedet kunne ikke læses!", "The picture could not be read!") + u'\n' + FFilnavn);
    return Inserted;
}

bool TBibBoks::OpenSelected()
{
    if (!SelectedExists()) {
        TellNoPicture();
        return false;
    }
    return Context().OpenPicture(FFilnavn);
}

void TBibBoks::ActOnSelected()
{
    TImagePic* Image = Context().ActiveImage();
    if (!Image) {
        OpenSelected();
        return;
    }
    // With no selection, the focus collapses to its top-left corner, so the insert goes there. For
    // example, a focus from (10,20) to (110,80) becomes (10,20) to (10,20).
    if (SelectedExists() && !Image->Selected()) {
        int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        Image->GetFocusXY(X1, Y1, X2, Y2);
        Image->NewFocusRect(X1, Y1, X1, Y1);
    }
    InsertSelected();
}

void TBibBoks::SetTransparent(bool Value)
{
    // A box not built yet takes the state from the settings when it is built.
    Context().Settings().transInsert = Value;
    // The twin is a QPointer, so a twin that was destroyed or never set gives null and is skipped.
    // An unbuilt box has no check box.
    for (TBibBoks* Box : { static_cast<TBibBoks*>(this), FTwin.data() })
        if (Box && Box->Built() && Box->transCheck->isChecked() != Value) {
            // Blocking signals stops the twin's toggled from calling SetTransparent again.
            const QSignalBlocker Quiet(Box->transCheck);
            Box->transCheck->setChecked(Value);
        }
}

// ---- the wastebasket ----

int TBibBoks::Spm(const QString& Line1, const QString& Line2)
{
    // The language is set before every question, so the box always asks in its current language.
    FSpm->SetSprog(Engelsk());
    FSpm->Tekst(1, Line1);
    FSpm->Tekst(2, Line2);
    return FSpm->Ask();
}

// Moves the files that still exist to the wastebasket; each failure is reported once, with
// the files that stayed. True when every file went.
bool TBibBoks::MoveToTrash(const QStringList& Files)
{
    QStringList Failed;
    QString Reason;
    for (const QString& File : Files) {
        // Files that are already gone count as moved and are not reported.
        if (!QFileInfo(File).isFile())
            continue;
        QString Error;
        if (!ShellServices().MoveToTrash(File, &Error)) {
            Failed << QFileInfo(File).fileName();
            if (Reason.isEmpty())
                Reason = Error;
        }
    }
    if (Failed.isEmpty())
        return true;
    ShowMessage(
        Tekst("Filen kunne ikke flyttes til papirkurven!", "The file could not be moved to the Recycle Bin!")
        + u'\n' + Failed.join(u'\n') + (Reason.isEmpty() ? QString() : u'\n' + Reason));
    return false;
}

void TBibBoks::DeleteSelected()
{
    EnsureBuilt();
    if (!SelectedExists()) {
        TellNoPicture();
        return;
    }
    const QString Name = QFileInfo(FFilnavn).fileName();
    if (Spm(Tekst("Skal filen: ", "The file: ") + Name,
            Tekst("slettes til papirkurv?", "will be deleted! Continue?"))
        != mrYes)
        return;
    // The question let the event loop run: the file may be gone meanwhile.
    if (!SelectedExists() || !MoveToTrash({ FFilnavn }))
        return;
    // Reading again removes the deleted file from the panel; the counts stay as they are.
    ClearSelection();
    LayOutAndRead(false);
}

void TBibBoks::DeleteAll()
{
    EnsureBuilt();
    if (BibPanel->AntalIalt() <= 0)
        return;
    if (Spm(Tekst("Skal alle filer", "All files"),
            Tekst("slettes til papirkurv?", "will be deleted! Continue?"))
        != mrYes)
        return;
    QStringList Files;
    // Every listed file is taken, not only the fields that are visible.
    for (int I = 0; I < int(BibPanel->Bil().size()); ++I)
        Files << BibPanel->GetFilnavn(I, true);
    // The result is not needed: the new reading shows whichever files remain.
    MoveToTrash(Files);
    ClearSelection();
    LayOutAndRead(false);
    Context().SetKlipbordCount(0);
}

void TBibBoks::UpdateActions()
{
    if (!Built())
        return;
    ADelete->setEnabled(SelectedExists());
    ADeleteAll->setEnabled(BibPanel->Antal() > 0);
    // The split button stays usable while either menu command can run.
    DelKnap->setEnabled(ADelete->isEnabled() || ADeleteAll->isEnabled());
}
