/*
 * Builds the Ja/Nej question window on first need and runs it modally. Ask answers through the
 * static AnswerHook when one is set. Otherwise it builds the controls, centres the window on the
 * main window, focuses Ja, and returns true only when exec reports accept. The text panel is
 * read-only, unframed and coloured like the window, so the question reads like a label.
 */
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
    BuildWhenNeeded();
    setMinimumSize(368, 149);
    resize(368, 149);
}

void TspmFormen::BuildControls()
{
    FImage1 = new QLabel(this);
    FImage1->setFixedWidth(52);
    FImage1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Shows the style's question icon at 32 pixels in a column 52 pixels wide.
    FImage1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));

    Finfo = new QPlainTextEdit(this);
    Finfo->setReadOnly(true);
    Finfo->setFocusPolicy(Qt::NoFocus);
    Finfo->setFrameShape(QFrame::NoFrame);
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPixelSize(13);
    Finfo->setFont(Font);
    QPalette Palette = Finfo->palette();
    // The read-only text takes the window's background colour instead of the edit's base colour.
    Palette.setColor(QPalette::Base, palette().color(QPalette::Window));
    Finfo->setPalette(Palette);

    FokButton = new QPushButton(QStringLiteral("Ja"), this);
    FcancelButton = new QPushButton(QStringLiteral("Nej"), this);
    FokButton->setDefault(true);
    connect(FokButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(FcancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* Top = new QHBoxLayout;
    Top->addWidget(FImage1);
    Top->addWidget(Finfo, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(FcancelButton);
    // Nej stands left of Ja. Ja is the default, so Enter answers yes.
    Buttons->addWidget(FokButton);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addLayout(Top, 1);
    Layout->addLayout(Buttons);
}

bool TspmFormen::Ask()
{
    // The hook is checked before EnsureBuilt, so a question answered by the hook never builds the
    // controls.
    if (AnswerHook)
        return AnswerHook(*this);
    EnsureBuilt();
    CentreOnMain();
    FokButton->setFocus();
    return exec() == QDialog::Accepted;
}
