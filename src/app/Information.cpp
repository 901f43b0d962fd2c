/*
 * Shows local help pages in a text browser whose own link handling is off, so every click goes
 * through FollowLink, which loads help pages with LoadHjemmeside and hands other addresses to the
 * shell. A loaded page reaches AddToHistory through PageCompleted; history moves and the language
 * switch set dontDoIt first so that reload is not recorded again. The controls are built lazily,
 * so methods that touch them call EnsureBuilt or check Built.
 */
#include "app/Information.h"

#include "platform/Messages.h"
#include "platform/Shell.h"
#include "util/TextFiles.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

// Minimum and maximum width are both set to this, so the width is fixed and only the height is
// kept from Information.txt.
constexpr int FormWidth = 580;
constexpr int FormMinHeight = 570;

const char* const TopicButtons[] = { "Tegneredskaber", "Specialredskaber", "Multifarveredskaber" };

// Whether a window whose frame starts at Left, Top can be reached on a screen: its title
// bar's left part lies on one. A place so far out that the point is past the largest int lies
// on none.
bool OnAScreen(int Left, int Top)
{
    // The sums are taken in 64 bits so a Left or Top near the int maximum cannot overflow: Left =
    // 2147483600 gives X = 2147483640, still an int, but Left = 2147483640 gives a point past it
    // and the place is refused.
    const qint64 X = qint64(Left) + 40;
    const qint64 Y = qint64(Top) + 10;
    if (X > std::numeric_limits<int>::max() || Y > std::numeric_limits<int>::max())
        return false;
    return QGuiApplication::screenAt(QPoint(int(X), int(Y))) != nullptr;
}

QString Escaped(const QString& Text)
{
    return Text.toHtmlEscaped();
}

} // namespace

TinformationsForm::TinformationsForm(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Information"), QStringLiteral("Information"))
{
    setObjectName(QStringLiteral("informationsForm"));
    optFilnavn = QDir(Context.Folder(TProgramFolder::Data)).filePath(QStringLiteral("Information.txt"));
    setMinimumHeight(FormMinHeight);
    setMinimumWidth(FormWidth);
    setMaximumWidth(FormWidth);
    resize(FormWidth, FormMinHeight);
    SetPlace({});
    ApplyPlace();
    Context.Subscribe(TContextEvent::LanguageChanged, this, [this] {
        // The page shown comes again in the new language, without a new history entry.
        if (FShownPage.isEmpty())
            return;
        // dontDoIt makes AddToHistory skip this reload, so the language switch neither moves the
        // page to the end of the history nor changes urlIndex.
        dontDoIt = true;
        LoadHjemmeside(FShownPage);
    });
    BuildWhenNeeded();
}

TinformationsForm::~TinformationsForm() = default;

void TinformationsForm::BuildControls()
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    BuildToolBar();
    Layout->addWidget(FToolBar);
    // A thin strip under the tool bar.
    auto* Strip = new QFrame(this);
    Strip->setObjectName(QStringLiteral("InfoStrip"));
    Strip->setFixedHeight(4);
    Strip->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3a6ea5, stop:1 #c8dcf0);"));
    Layout->addWidget(Strip);

    FWeb = new QTextBrowser(this);
    FWeb->setObjectName(QStringLiteral("Web"));
    // With the browser's own navigation off, anchorClicked is the only path a click takes, so
    // every link passes through FollowLink's help-folder check.
    FWeb->setOpenLinks(false);
    FWeb->setOpenExternalLinks(false);
    connect(FWeb, &QTextBrowser::anchorClicked, this, [this](const QUrl& Link) { FollowLink(Link); });
    connect(FWeb, &QTextBrowser::highlighted, this, [this](const QUrl& Link) { LinkUnderPointer(Link); });
    Layout->addWidget(FWeb, 1);

    Finfobar = new QStatusBar(this);
    Finfobar->setObjectName(QStringLiteral("infobar"));
    Finfobar->setSizeGripEnabled(false);
    Layout->addWidget(Finfobar);
    UpdateActions();
}

QAction* TinformationsForm::HistoryAction(const QString& Hint, int Icon, void (TinformationsForm::*Move)())
{
    auto* A = new QAction(style()->standardIcon(QStyle::StandardPixmap(Icon)), QString(), this);
    A->setToolTip(Hint);
    A->setStatusTip(Hint);
    connect(A, &QAction::triggered, this, [this, Move] { (this->*Move)(); });
    return A;
}

void TinformationsForm::BuildToolBar()
{
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("ToolBar"));
    FToolBar->setIconSize(QSize(16, 16));
    FToolBar->installEventFilter(this);
    FaHisClear = new QAction(QStringLiteral("Nulstil: 0"), this);
    FaHisClear->setObjectName(QStringLiteral("aHisClear"));
    FaHisClear->setStatusTip(QStringLiteral("Start forfra med besøgte sider"));
    FaHisClear->setToolTip(FaHisClear->statusTip());
    connect(FaHisClear, &QAction::triggered, this, [this] { ClearHistory(); });
    FaFirst = HistoryAction(
        QStringLiteral("Gå til første"), QStyle::SP_MediaSkipBackward, &TinformationsForm::GoFirst);
    FaBack = HistoryAction(QStringLiteral("Gå tilbage"), QStyle::SP_ArrowBack, &TinformationsForm::GoBack);
    FaForward
        = HistoryAction(QStringLiteral("Gå frem"), QStyle::SP_ArrowForward, &TinformationsForm::GoForward);
    FaLast = HistoryAction(
        QStringLiteral("Gå til sidste"), QStyle::SP_MediaSkipForward, &TinformationsForm::GoLast);
    FaFirst->setObjectName(QStringLiteral("aFirst"));
    FaBack->setObjectName(QStringLiteral("aBack"));
    FaForward->setObjectName(QStringLiteral("aForward"));
    FaLast->setObjectName(QStringLiteral("aLast"));

    FToolBar->addAction(FaHisClear);
    FToolBar->addSeparator();
    FToolBar->addAction(FaFirst);
    FToolBar->addAction(FaBack);
    FToolBar->addSeparator();
    FToolBar->addAction(FaForward);
    FToolBar->addAction(FaLast);
    FToolBar->addSeparator();
    for (QAction* A : { FaFirst, FaBack, FaForward, FaLast })
        if (QWidget* Button = FToolBar->widgetForAction(A))
            Button->setCursor(Qt::PointingHandCursor);
    for (const char* Topic : TopicButtons) {
        const QString Page = QString::fromUtf8(Topic);
        QAction* A = FToolBar->addAction(Page);
        A->setStatusTip(Page);
        connect(
            A, &QAction::triggered, this, [this, Page] { LoadHjemmeside(Page + QStringLiteral(".html")); });
    }
}

void TinformationsForm::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
}

// ---- pages ----

QString TinformationsForm::PageFolder() const
{
    QString Folder = QDir::cleanPath(Context().Folder(TProgramFolder::Help));
    if (Context().Engelsk())
        Folder += QStringLiteral("/en");
    return Folder + u'/';
}

void TinformationsForm::HelpInfoNew(const QString& S)
{
    LoadHjemmeside(S + QStringLiteral(".html"));
    ShowWindow();
    activateWindow();
}

void TinformationsForm::LoadHjemmeside(const QString& aHjemmeside)
{
    // EnsureBuilt is needed because HelpInfoNew and the language switch can load a page before the
    // window was ever shown, while FWeb and Finfobar are still null.
    EnsureBuilt();
    QString Path = PageFolder() + aHjemmeside;
    // The Danish file is tried only when the English one is missing; if neither exists, Path stays
    // the English one and the not-found text is shown.
    if (!QFileInfo(Path).isFile() && Context().Engelsk()) {
        // No English page: the Danish one.
        const QString Danish = QDir::cleanPath(Context().Folder(TProgramFolder::Help)) + u'/' + aHjemmeside;
        if (QFileInfo(Danish).isFile())
            Path = Danish;
    }
    Hjemmeside = Path;
    globalUrl.clear();
    Finfobar->clearMessage();
    // Both an empty name and a missing file end in the not-found text, and neither changes the
    // history.
    if (aHjemmeside.isEmpty() || !QFileInfo(Path).isFile()) {
        ShowMissingPage(aHjemmeside);
        return;
    }
    FWeb->setSource(QUrl::fromLocalFile(Path));
    FShownPage = aHjemmeside;
    PageCompleted(aHjemmeside);
}

void TinformationsForm::ShowMissingPage(const QString& Name)
{
    // dontDoIt is reset because PageCompleted, which normally consumes it, is not reached; left
    // set, it would swallow the history entry of the next page opened by a link.
    dontDoIt = false;
    FShownPage.clear();
    // The name is escaped because it is inserted into HTML markup.
    FWeb->setHtml(Context()
                      .Tekst(QStringLiteral("<h2>Siden blev ikke fundet</h2><p>%1</p>"),
                          QStringLiteral("<h2>The page was not found</h2><p>%1</p>"))
                      .arg(Escaped(Name)));
    UpdateActions();
}

void TinformationsForm::PageCompleted(const QString& Name)
{
    AddToHistory(Name);
    UpdateActions();
}

void TinformationsForm::AddToHistory(const QString& Name)
{
    // A load started by a history move or the language switch is consumed here once and not
    // recorded.
    if (dontDoIt) {
        dontDoIt = false;
        return;
    }
    // A page already in the history, compared without case, moves to the end: [A, B, C] and a
    // visit to b gives [A, C, b] with urlIndex 2.
    for (qsizetype I = 0; I < urlSL.size(); ++I)
        if (urlSL[I].compare(Name, Qt::CaseInsensitive) == 0) {
            urlSL.removeAt(I);
            break;
        }
    urlSL.append(Name);
    urlIndex = int(urlSL.size()) - 1;
}

// ---- the history ----

void TinformationsForm::LoadEntry(int Index)
{
    if (Index < 0 || Index >= urlSL.size())
        return;
    // urlIndex is set before the load because AddToHistory will skip this load and so will not set
    // it.
    urlIndex = Index;
    dontDoIt = true;
    LoadHjemmeside(urlSL[Index]);
    UpdateActions();
}

void TinformationsForm::GoFirst()
{
    if (urlSL.size() >= 2 && urlIndex >= 1)
        LoadEntry(0);
}

void TinformationsForm::GoBack()
{
    if (urlIndex > 0)
        LoadEntry(urlIndex - 1);
}

void TinformationsForm::GoForward()
{
    if (urlIndex < urlSL.size() - 1)
        LoadEntry(urlIndex + 1);
}

void TinformationsForm::GoLast()
{
    if (urlSL.size() >= 2 && urlIndex < urlSL.size() - 1)
        LoadEntry(int(urlSL.size()) - 1);
}

void TinformationsForm::ClearHistory()
{
    urlSL.clear();
    urlIndex = -1;
    UpdateActions();
}

void TinformationsForm::UpdateActions()
{
    // The actions are null until BuildControls has run; BuildControls calls this at its end.
    if (!Built())
        return;
    const int Count = int(urlSL.size());
    FaHisClear->setText(QStringLiteral("Nulstil: %1").arg(Count));
    FaFirst->setEnabled(Count >= 2 && urlIndex >= 1);
    FaBack->setEnabled(urlIndex > 0);
    FaForward->setEnabled(urlIndex >= 0 && urlIndex < Count - 1);
    FaLast->setEnabled(Count >= 2 && urlIndex < Count - 1);
    FaHisClear->setEnabled(Count > 1);
}

// ---- links ----

QString TinformationsForm::PageOfLink(const QUrl& Link) const
{
    EnsureBuilt();
    const QUrl Base = FWeb->source().isValid() ? FWeb->source() : QUrl::fromLocalFile(PageFolder());
    const QUrl Target = Base.resolved(Link);
    if (!Target.isLocalFile())
        return {};
    const QString Path = QDir::cleanPath(Target.toLocalFile());
    const QString Folder = QDir::cleanPath(PageFolder());
    const QString DanishFolder = QDir::cleanPath(Context().Folder(TProgramFolder::Help));
    // The current language's folder is tried first: in English a path under en gives x.html there,
    // whereas against the Danish root it would give en/x.html, which contains a slash and is
    // rejected. Pages in subfolders never count as help pages.
    for (const QString& Root : { Folder, DanishFolder })
        if (Path.startsWith(Root + u'/')) {
            const QString Name = Path.mid(Root.size() + 1);
            if (!Name.contains(u'/'))
                return Name;
        }
    return {};
}

void TinformationsForm::FollowLink(const QUrl& Link)
{
    EnsureBuilt();
    // A link of only a fragment scrolls the page already shown, without reloading it or touching
    // the history.
    if (Link.isRelative() && Link.path().isEmpty() && Link.hasFragment()) {
        FWeb->scrollToAnchor(Link.fragment());
        return;
    }
    const QString Page = PageOfLink(Link);
    if (!Page.isEmpty()) {
        LoadHjemmeside(Page);
        if (Link.hasFragment())
            FWeb->scrollToAnchor(Link.fragment());
        return;
    }
    const QUrl Base = FWeb->source().isValid() ? FWeb->source() : QUrl::fromLocalFile(PageFolder());
    const QUrl Target = Base.resolved(Link);
    // A local file outside the help folder is neither opened here nor passed on: nothing happens.
    if (Target.isValid() && !Target.isLocalFile())
        ShellServices().OpenUrl(Target.toString(QUrl::FullyEncoded));
}

void TinformationsForm::LinkUnderPointer(const QUrl& Link)
{
    Finfobar->clearMessage();
    globalUrl.clear();
    if (!Link.isValid() || Link.isEmpty())
        return;
    globalUrl = Link.toString();
    Finfobar->showMessage(globalUrl);
}

// ---- place ----

TInformationPlace TinformationsForm::ReadPlace(const QString& FileName)
{
    const TInformationPlace Defaults;
    QStringList Lines;
    // A file with fewer than three lines, or one that ReadTextFile fails on, gives the defaults;
    // lines past the third are ignored.
    if (!QFileInfo(FileName).isFile() || !ReadTextFile(FileName, Lines, nullptr, 4096) || Lines.size() < 3)
        return Defaults;
    int Values[3] = {};
    for (int I = 0; I < 3; ++I) {
        bool Ok = false;
        Values[I] = Lines[I].trimmed().toInt(&Ok);
        if (!Ok)
            return Defaults;
    }
    const TInformationPlace Place { Values[0], Values[1], Values[2] };
    // Heights outside 100..10000, and places whose title bar lies on no screen, are refused as a
    // whole, not clamped.
    if (Place.Height < 100 || Place.Height > 10000 || !OnAScreen(Place.Left, Place.Top))
        return Defaults;
    return Place;
}

bool TinformationsForm::WritePlace(QString* Error) const
{
    const QStringList Lines { QString::number(Left()), QString::number(Top()),
        QString::number(frameGeometry().height()) };
    return WriteTextFile(optFilnavn, Lines, Error);
}

void TinformationsForm::showEvent(QShowEvent* Event)
{
    TToolWindow::showEvent(Event);
    // The place is read only at the first show; later shows keep where the user left the window.
    if (!opstart)
        return;
    opstart = false;
    const TInformationPlace Place = ReadPlace(optFilnavn);
    // The stored height is raised to at least FormMinHeight, so a stored 300 gives 570; the width
    // is always FormWidth.
    SetBounds(Place.Left, Place.Top, FormWidth, std::max(Place.Height, FormMinHeight));
}

void TinformationsForm::StoreOnClose()
{
    QString Error;
    if (!WritePlace(&Error))
        ShowMessage(Context().Tekst(QStringLiteral("Fejl: Filen kunne ikke gemmes!"),
                        QStringLiteral("Error: The file was not saved!"))
            + u'\n' + optFilnavn + QStringLiteral(": ") + Error);
}

// Every way of closing the window (its close button, Escape, the program's close) comes here.
void TinformationsForm::reject()
{
    // The place is written before the history is cleared and the base class closes the window; a
    // failed write is reported but does not stop the close.
    StoreOnClose();
    ClearHistory();
    TToolWindow::reject();
}

bool TinformationsForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The hints of the window's own buttons go to its status bar.
    if (Event->type() == QEvent::StatusTip) {
        // Any status tip reaching this filter goes to the window's own status bar and is consumed,
        // so it is not passed on further.
        Finfobar->showMessage(static_cast<QStatusTipEvent*>(Event)->tip());
        return true;
    }
    return TToolWindow::eventFilter(Watched, Event);
}
