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
    BuildControls();
    ApplyPlace();
    setSizeGripEnabled(false);
    SetSprog(Context.Engelsk());
}

TBibform::~TBibform() = default;

void TBibform::BuildControls()
{
    DrevBox = new QComboBox(this);
    FModel = new QFileSystemModel(this);
    FModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    FModel->setRootPath(QStringLiteral("/"));
    BibBox = new QTreeView(this);
    BibBox->setModel(FModel);
    for (int Column = 1; Column < FModel->columnCount(); ++Column)
        BibBox->hideColumn(Column);
    BibBox->header()->hide();
    BibBox->setMinimumSize(220, 260);
    FilBox = new QListWidget(this);
    FilBox->setMinimumSize(180, 260);
    FilBox->setSelectionMode(QAbstractItemView::SingleSelection);
    bibFelt = InfoField(this);
    FilEdit = InfoField(this);
    FPreviewRamme->SetArt(rtInd);
    Preview = new TBilCompo(this);
    Preview->SetRammeYdre(FPreviewRamme.get());
    Preview->setFixedSize(PreviewWidth, PreviewHeight);
    okKnap = new QPushButton(QStringLiteral("Ok"), this);
    lukKnap = new QPushButton(this);
    okKnap->setDefault(true);

    connect(
        DrevBox, &QComboBox::activated, this, [this](int Index) { ChooseDrive(DrevBox->itemText(Index)); });
    connect(BibBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& Current) {
            if (Current.isValid() && FModel->filePath(Current) != FValgt)
                ChooseFolder(FModel->filePath(Current));
        });
    connect(
        FilBox, &QListWidget::currentTextChanged, this, [this](const QString& Name) { ChooseFile(Name); });
    connect(okKnap, &QPushButton::clicked, this, [this] { accept(); });
    connect(lukKnap, &QPushButton::clicked, this, [this] { reject(); });

    auto* Lists = new QGridLayout;
    Lists->addWidget(bibFelt, 0, 0);
    Lists->addWidget(FilEdit, 0, 1);
    Lists->addWidget(DrevBox, 1, 0);
    Lists->addWidget(BibBox, 2, 0);
    Lists->addWidget(FilBox, 1, 1, 2, 1);
    Lists->addWidget(Preview, 1, 2, 2, 1, Qt::AlignTop);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(okKnap);
    Buttons->addWidget(lukKnap);
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(8, 8, 8, 8);
    Whole->setSizeConstraint(QLayout::SetFixedSize);
    Whole->addLayout(Lists);
    Whole->addLayout(Buttons);
}

void TBibform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    lukKnap->setText(Engelsk ? QStringLiteral("Cancel") : QStringLiteral("Annuller"));
}

void TBibform::FillDrives()
{
    DrevBox->clear();
    QStringList Roots;
    for (const QStorageInfo& Volume : QStorageInfo::mountedVolumes())
        if (Volume.isValid() && Volume.isReady() && !Roots.contains(Volume.rootPath()))
            Roots << Volume.rootPath();
    if (!Roots.contains(QStringLiteral("/")))
        Roots.prepend(QStringLiteral("/"));
    Roots.sort();
    DrevBox->addItems(Roots);
}

void TBibform::ChooseDrive(const QString& Root)
{
    BibBox->setRootIndex(FModel->index(Root));
    ChooseFolder(Root);
}

int TBibform::ShowModal()
{
    FillDrives();
    const QString Start = QFileInfo(FBibliotek).isDir() ? QDir(FBibliotek).absolutePath() : QDir::homePath();
    const QString Volume = VolumeOf(Start);
    DrevBox->setCurrentText(Volume);
    BibBox->setRootIndex(FModel->index(Volume));
    ChooseFolder(Start);
    if (OnShowModal)
        return OnShowModal(this);
    return exec();
}

void TBibform::ChooseFolder(const QString& Folder)
{
    FValgt = Folder;
    bibFelt->setText(QDir::toNativeSeparators(Folder));
    const QModelIndex Index = FModel->index(Folder);
    if (Index.isValid() && BibBox->currentIndex() != Index) {
        BibBox->setCurrentIndex(Index);
        BibBox->scrollTo(Index);
    }
    const QString Volume = VolumeOf(Folder);
    if (DrevBox->currentText() != Volume && DrevBox->findText(Volume) >= 0)
        DrevBox->setCurrentText(Volume);
    ListFiles();
}

void TBibform::ListFiles()
{
    const QSignalBlocker Quiet(FilBox);
    FilBox->clear();
    const QIcon Icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& Name : TBibPan::ListFiles(FValgt, ftBegge))
        FilBox->addItem(new QListWidgetItem(Icon, Name));
    FilEdit->setText(PictureFileMasks().join(u';'));
}

void TBibform::ChooseFile(const QString& Name)
{
    if (Name.isEmpty())
        return;
    FilEdit->setText(Name);
    // A file that cannot be shown leaves the preview as it was.
    Preview->LoadBitmap(QDir(FValgt).filePath(Name));
}

void TBibform::accept()
{
    if (!FValgt.isEmpty())
        FBibliotek = FValgt;
    TToolWindow::accept();
}
