#include "windows/Spm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

std::function<bool(TspmFormen& Box)> TspmFormen::AnswerHook;

TspmFormen::TspmFormen(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Spørgsmål"), QStringLiteral("Spørgsmål"))
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Image1 = new QLabel(this);
    Image1->setFixedWidth(52);
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));

    info = new QPlainTextEdit(this);
    info->setReadOnly(true);
    info->setFocusPolicy(Qt::NoFocus);
    info->setFrameShape(QFrame::NoFrame);
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPixelSize(13);
    info->setFont(Font);
    QPalette Palette = info->palette();
    Palette.setColor(QPalette::Base, palette().color(QPalette::Window));
    info->setPalette(Palette);

    okButton = new QPushButton(QStringLiteral("Ja"), this);
    cancelButton = new QPushButton(QStringLiteral("Nej"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* Top = new QHBoxLayout;
    Top->addWidget(Image1);
    Top->addWidget(info, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(cancelButton);
    Buttons->addWidget(okButton);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addLayout(Top, 1);
    Layout->addLayout(Buttons);

    setMinimumSize(368, 149);
    resize(368, 149);
}

bool TspmFormen::Ask()
{
    if (AnswerHook)
        return AnswerHook(*this);
    CentreOnMain();
    okButton->setFocus();
    return exec() == QDialog::Accepted;
}
