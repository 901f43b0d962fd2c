/*
 * Builds and runs the folder dialog. The constructor sets the place and language and calls
 * BuildWhenNeeded, while BuildControls creates the drive combo, a directory-only tree over a file
 * system model, the file list, two read-only fields and the preview, and wires their signals.
 * ShowModal fills the drives, picks a start folder and passes it to ChooseFolder. ChooseFolder is
 * the one routine that updates FValgt, the tree, the drive combo and the file list. A drive
 * choice, a tree choice and a file choice all end in ChooseFolder or ChooseFile, and accept copies
 * FValgt into FBibliotek.
 */
#include "lists/Biblio.h"

#include "app/Options.h"
#include "controls/FramedControls.h"
#include "lists/BibPan.h"
#include "util/PictureFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int PreviewWidth = 156;
constexpr int PreviewHeight = 208;

// A read-only field in the colour of information.
QLineEdit* InfoField(QWidget* Parent)
{
    auto* Field = new QLineEdit(Parent);
    Field->setReadOnly(true);
    Field->setFocusPolicy(Qt::NoFocus);
    QPalette Colours = Field->palette();
    Colours.setColor(QPalette::Base, Colours.color(QPalette::ToolTipBase));
    Colours.setColor(QPalette::Text, Colours.color(QPalette::ToolTipText));
    Field->setPalette(Colours);
    return Field;
}

// The mounted volume that holds Folder (the longest root that starts it), or "/".
QString VolumeOf(const QString& Folder)
{
    // Best starts at "/" so that a folder matching no longer root falls back to it, and a root
    // must be strictly longer to win: for "/media/usb/pics" with roots "/" and "/media/usb", the
    // 10-character root beats the 1-character one.
    QString Best = QStringLiteral("/");
    for (const QStorageInfo& Volume : QStorageInfo::mountedVolumes()) {
        const QString Root = Volume.rootPath();
        if (Folder.startsWith(Root) && Root.size() > Best.size())
            Best = Root;
    }
    return Best;
}

} // namespace

TBibform::TBibform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Vælg bibliotek"), QStringLiteral("Choose library"))
    , FPreviewRamme(std::make_unique<TRammeGrundX>())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.BBoxX, .Y = &O.BBoxY });
    BuildWhenNeeded();
    ApplyPlace();
    setSizeGripEnabled(false);
    SetSprog(Context.Engelsk());
}

TBibform::~TBibform() = default;

void TBibform::BuildControls()
{
    FDrevBox = new QComboBox(this);
    FModel = new QFileSystemModel(this);
    // The model lists directories only, hidden ones included, without "." and "..", because files
    // appear in the separate list.
    FModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    FModel->setRootPath(QStringLiteral("/"));
    FBibBox = new QTreeView(this);
    FBibBox->setModel(FModel);
    // Columns from 1 on are hidden, so the tree shows only the name column.
    for (int Column = 1; Column < FModel->columnCount(); ++Column)
        FBibBox->hideColumn(Column);
    FBibBox->header()->hide();
    FBibBox->setMinimumSize(220, 260);
    FFilBox = new QListWidget(this);
    FFilBox->setMinimumSize(180, 260);
    FFilBox->setSelectionMode(QAbstractItemView::SingleSelection);
    FbibFelt = InfoField(this);
    FFilEdit = InfoField(this);
    FPreviewRamme->SetArt(rtInd);
    FPreview = new TBilCompo(this);
    FPreview->SetRammeYdre(FPreviewRamme.get());
    FPreview->setFixedSize(PreviewWidth, PreviewHeight);
    FokKnap = new QPushButton(QStringLiteral("Ok"), this);
    FlukKnap = new QPushButton(this);
    FokKnap->setDefault(true);

    connect(
        FDrevBox, &QComboBox::activated, this, [this](int Index) { ChooseDrive(FDrevBox->itemText(Index)); });
    connect(FBibBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& Current) {
            // ChooseFolder sets FValgt before it moves the tree's current index, so the signal it
            // causes is skipped here and ChooseFolder does not run twice.
            if (Current.isValid() && FModel->filePath(Current) != FValgt)
                ChooseFolder(FModel->filePath(Current));
        });
    connect(
        FFilBox, &QListWidget::currentTextChanged, this, [this](const QString& Name) { ChooseFile(Name); });
    connect(FokKnap, &QPushButton::clicked, this, [this] { accept(); });
    connect(FlukKnap, &QPushButton::clicked, this, [this] { reject(); });

    auto* Lists = new QGridLayout;
    Lists->addWidget(FbibFelt, 0, 0);
    Lists->addWidget(FFilEdit, 0, 1);
    Lists->addWidget(FDrevBox, 1, 0);
    Lists->addWidget(FBibBox, 2, 0);
    Lists->addWidget(FFilBox, 1, 1, 2, 1);
    Lists->addWidget(FPreview, 1, 2, 2, 1, Qt::AlignTop);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(FokKnap);
    Buttons->addWidget(FlukKnap);
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(8, 8, 8, 8);
    // With SetFixedSize the dialog takes its layout's size and cannot be resized.
    Whole->setSizeConstraint(QLayout::SetFixedSize);
    Whole->addLayout(Lists);
    Whole->addLayout(Buttons);
}

void TBibform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    // Before the controls are built, FlukKnap is null, so only the base class gets the language.
    if (!Built())
        return;
    FlukKnap->setText(Engelsk ? QStringLiteral("Cancel") : QStringLiteral("Annuller"));
}

void TBibform::FillDrives()
{
    FDrevBox->clear();
    QStringList Roots;
    // Only valid, ready volumes are listed, and each root only once.
    for (const QStorageInfo& Volume : QStorageInfo::mountedVolumes())
        if (Volume.isValid() && Volume.isReady() && !Roots.contains(Volume.rootPath()))
            Roots << Volume.rootPath();
    // "/" is always offered even when no volume reports it, and the roots are then sorted by name.
    if (!Roots.contains(QStringLiteral("/")))
        Roots.prepend(QStringLiteral("/"));
    Roots.sort();
    FDrevBox->addItems(Roots);
}

void TBibform::ChooseDrive(const QString& Root)
{
    // The tree is re-rooted at the volume and its root becomes the chosen folder, so the file list
    // follows the drive.
    FBibBox->setRootIndex(FModel->index(Root));
    ChooseFolder(Root);
}

int TBibform::ShowModal()
{
    EnsureBuilt();
    FillDrives();
    // A Bibliotek that is not an existing directory falls back to the home folder.
    const QString Start = QFileInfo(FBibliotek).isDir() ? QDir(FBibliotek).absolutePath() : QDir::homePath();
    const QString Volume = VolumeOf(Start);
    FDrevBox->setCurrentText(Volume);
    FBibBox->setRootIndex(FModel->index(Volume));
    ChooseFolder(Start);
    // When OnShowModal is set, its result is returned in place of exec, so the dialog never runs
    // modally.
    if (OnShowModal)
        return OnShowModal(this);
    return exec();
}

void TBibform::ChooseFolder(const QString& Folder)
{
    EnsureBuilt();
    FValgt = Folder;
    FbibFelt->setText(QDir::toNativeSeparators(Folder));
    const QModelIndex Index = FModel->index(Folder);
    // The tree moves only for a path the model gives a valid index, and only when it is not
    // already current.
    if (Index.isValid() && FBibBox->currentIndex() != Index) {
        FBibBox->setCurrentIndex(Index);
        FBibBox->scrollTo(Index);
    }
    const QString Volume = VolumeOf(Folder);
    // The drive combo follows the folder only when that volume is one of its items.
    if (FDrevBox->currentText() != Volume && FDrevBox->findText(Volume) >= 0)
        FDrevBox->setCurrentText(Volume);
    ListFiles();
}

void TBibform::ListFiles()
{
    // Signals are blocked while the list is refilled, so clearing and adding never reach
    // ChooseFile and the preview keeps its picture.
    const QSignalBlocker Quiet(FFilBox);
    FFilBox->clear();
    const QIcon Icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& Name : TBibPan::ListFiles(FValgt, ftBegge))
        FFilBox->addItem(new QListWidgetItem(Icon, Name));
    // Until a file is chosen, the file field shows the picture masks joined by ';'.
    FFilEdit->setText(PictureFileMasks().join(u';'));
}

void TBibform::ChooseFile(const QString& Name)
{
    // An empty name comes when the list loses its current item, for example when it is cleared.
    if (Name.isEmpty())
        return;
    EnsureBuilt();
    FFilEdit->setText(Name);
    // A file that cannot be shown leaves the preview as it was.
    FPreview->LoadBitmap(QDir(FValgt).filePath(Name));
}

void TBibform::accept()
{
    // An empty FValgt leaves the old Bibliotek in place.
    if (!FValgt.isEmpty())
        FBibliotek = FValgt;
    TToolWindow::accept();
}
