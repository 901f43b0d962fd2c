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
    BuildControls();
    SetSprog(Context.Engelsk());
}

void TFilform::BuildControls()
{
    navnLabel = new QLabel(this);
    Edit = new QLineEdit(this);
    filListen = new QListWidget(this);
    okKnap = new QPushButton(QStringLiteral("Ok"), this);
    lukKnap = new QPushButton(this);
    okKnap->setDefault(true);
    connect(filListen, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* Item) { FileClicked(Item->text()); });
    connect(okKnap, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(lukKnap, &QPushButton::clicked, this, [this] { reject(); });

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(okKnap);
    Buttons->addWidget(lukKnap);
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(6, 6, 6, 6);
    Whole->addWidget(navnLabel);
    Whole->addWidget(Edit);
    Whole->addWidget(filListen, 1);
    Whole->addLayout(Buttons);
}

void TFilform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    FSprog = Engelsk ? 1 : 0;
    navnLabel->setText(Tekst("Filnavn", "Filename"));
    lukKnap->setText(Tekst("Annuller", "Cancel"));
}

void TFilform::SetTekst(std::uint8_t Sprog, const QString& Cap, const QString& OkCap, const QString& CanCap)
{
    FSprog = Sprog;
    setWindowTitle(Cap);
    okKnap->setText(OkCap);
    lukKnap->setText(CanCap);
    navnLabel->setText(Tekst("Filnavn", "Filename"));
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
    filListen->clear();
    filListen->addItems(QDir(FFolder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString TFilform::TargetOf(const QString& Typed) const
{
    const QString Base = WithoutExt(TypedFileName(Typed));
    if (Base.isEmpty())
        return {};
    return QDir(FFolder).filePath(Base + QStringLiteral(".bmp"));
}

int TFilform::ShowModal()
{
    FFilnavn.clear();
    ListFolder();
    if (OnShowModal)
        return OnShowModal(this);
    Edit->setFocus();
    return exec();
}

void TFilform::FileClicked(const QString& Name)
{
    Edit->setText(Name);
}

QString TFilform::ExistsText(bool English, const QString& Name)
{
    return English
        ? QStringLiteral("The file: ") + Name + QStringLiteral(" exsists.\nMake a new name.")
        : QStringLiteral("Filen: ") + Name + QStringLiteral(" eksisterer.\nIndfør et andet filnavn.");
}

void TFilform::OkClick()
{
    FFilnavn.clear();
    const QString Path = TargetOf(Edit->text());
    if (Path.isEmpty()) {
        ShowMessage(Tekst("Der mangler et filnavn", "There is no filename"));
        return;
    }
    if (QFileInfo::exists(Path)) {
        Edit->clear();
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
