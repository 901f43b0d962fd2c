/*
 * A modal dialog that asks for the name of a new ".bmp" file in FFolder. Its controls are built
 * only when needed, so every method that touches them calls EnsureBuilt first. ShowModal clears
 * the result, lists the folder and runs the dialog. OkClick turns the typed text into a path with
 * TargetOf and refuses an empty or existing one; only an accepted path is stored in FFilnavn, and
 * reject clears it. FSprog picks the Danish or English text for the label and messages, and
 * SetTekst can set it apart from the window's language.
 */
#include "lists/Filbox.h"

#include "platform/Messages.h"
#include "util/AlmenX.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFilform::TFilform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Klichenavne"), QStringLiteral("Cliché names"))
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(180, 340);
    BuildWhenNeeded();
    SetSprog(Context.Engelsk());
}

void TFilform::BuildControls()
{
    FnavnLabel = new QLabel(this);
    FEdit = new QLineEdit(this);
    FfilListen = new QListWidget(this);
    FokKnap = new QPushButton(QStringLiteral("Ok"), this);
    FlukKnap = new QPushButton(this);
    FokKnap->setDefault(true);
    connect(FfilListen, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* Item) { FileClicked(Item->text()); });
    connect(FokKnap, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(FlukKnap, &QPushButton::clicked, this, [this] { reject(); });

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(FokKnap);
    Buttons->addWidget(FlukKnap);
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(6, 6, 6, 6);
    Whole->addWidget(FnavnLabel);
    Whole->addWidget(FEdit);
    Whole->addWidget(FfilListen, 1);
    Whole->addLayout(Buttons);
}

void TFilform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    FSprog = Engelsk ? 1 : 0;
    // Before the controls exist, only the language is stored.
    if (!Built())
        return;
    FnavnLabel->setText(Tekst("Filnavn", "Filename"));
    FlukKnap->setText(Tekst("Annuller", "Cancel"));
}

void TFilform::SetTekst(std::uint8_t Sprog, const QString& Cap, const QString& OkCap, const QString& CanCap)
{
    EnsureBuilt();
    // The caller's Sprog holds until the next SetSprog, which sets FSprog again.
    FSprog = Sprog;
    setWindowTitle(Cap);
    FokKnap->setText(OkCap);
    FlukKnap->setText(CanCap);
    FnavnLabel->setText(Tekst("Filnavn", "Filename"));
}

QString TFilform::Tekst(const char* Dansk, const char* English) const
{
    return QString::fromUtf8(FSprog == 0 ? Dansk : English);
}

void TFilform::SetFolder(const QString& Value)
{
    FFolder = Value;
    ListFolder();
}

void TFilform::ListFolder()
{
    EnsureBuilt();
    FfilListen->clear();
    // Only files are listed, sorted by name without regard to case.
    FfilListen->addItems(QDir(FFolder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString TFilform::TargetOf(const QString& Typed) const
{
    const QString Base = WithoutExt(TypedFileName(Typed));
    // A name that leaves no base is returned as empty, and OkClick reports that as a missing file
    // name.
    if (Base.isEmpty())
        return {};
    return QDir(FFolder).filePath(Base + QStringLiteral(".bmp"));
}

int TFilform::ShowModal()
{
    FFilnavn.clear();
    ListFolder();
    // When set, OnShowModal replaces exec, and its return value becomes the dialog's result.
    if (OnShowModal)
        return OnShowModal(this);
    FEdit->setFocus();
    return exec();
}

void TFilform::FileClicked(const QString& Name)
{
    EnsureBuilt();
    FEdit->setText(Name);
}

QString TFilform::ExistsText(bool English, const QString& Name)
{
    return English
        ? QStringLiteral("The file: ") + Name + QStringLiteral(" exsists.\nMake a new name.")
        : QStringLiteral("Filen: ") + Name + QStringLiteral(" eksisterer.\nIndfør et andet filnavn.");
}

void TFilform::OkClick()
{
    EnsureBuilt();
    // Cleared first, so every refusal below leaves Filnavn empty.
    FFilnavn.clear();
    const QString Path = TargetOf(FEdit->text());
    if (Path.isEmpty()) {
        ShowMessage(Tekst("Der mangler et filnavn", "There is no filename"));
        return;
    }
    // Existence is checked only at this moment, so the caller must still deal with a file that
    // appears before it writes; SaveCliche in the cliché box does.
    if (QFileInfo::exists(Path)) {
        // The field is emptied for a new name, and the dialog stays open because accept is not
        // called.
        FEdit->clear();
        const QString Name = QFileInfo(Path).fileName();
        ShowMessage(ExistsText(FSprog != 0, Name));
        return;
    }
    FFilnavn = Path;
    accept();
}

void TFilform::reject()
{
    FFilnavn.clear();
    TToolWindow::reject();
}
