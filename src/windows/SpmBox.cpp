#include "windows/SpmBox.h"

#include "platform/Messages.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

std::function<int(TSpmform& Box)> TSpmform::AnswerHook;

TSpmform::TSpmform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Spørgsmål"), QStringLiteral("Question"))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setFocusPolicy(Qt::NoFocus);
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setWordWrapMode(QTextOption::WordWrap);
    QPalette Palette = Memo->palette();
    Palette.setColor(QPalette::Base, palette().color(QPalette::Window));
    Memo->setPalette(Palette);

    jaKnap = new QPushButton(this);
    nejKnap = new QPushButton(this);
    cancelKnap = new QPushButton(this);
    connect(jaKnap, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(nejKnap, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(cancelKnap, &QPushButton::clicked, this, [this] { done(mrCancel); });
    jaKnap->setDefault(true);

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(jaKnap);
    Buttons->addWidget(nejKnap);
    Buttons->addWidget(cancelKnap);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(Memo, 1);
    Layout->addLayout(Buttons);

    // Room for the three lines of a question.
    const int Lines = 3 * Memo->fontMetrics().lineSpacing() + 2 * int(Memo->document()->documentMargin()) + 4;
    Memo->setMinimumHeight(Lines);
    setMinimumWidth(171);
    const QSize Least = minimumSizeHint();
    resize(std::max(192, Least.width()), std::max(111, Least.height()));
    SetSprog(false);
}

void TSpmform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    jaKnap->setText(Engelsk ? QStringLiteral("Yes") : QStringLiteral("Ja"));
    nejKnap->setText(Engelsk ? QStringLiteral("No") : QStringLiteral("Nej"));
    cancelKnap->setText(Engelsk ? QStringLiteral("Cancel") : QStringLiteral("Annuller"));
}

void TSpmform::Tekst(int LinieNr, const QString& S)
{
    if (LinieNr == 1)
        Memo->clear();
    Memo->appendPlainText(S);
}

QString TSpmform::Text() const
{
    return Memo->toPlainText();
}

int TSpmform::Ask()
{
    if (AnswerHook)
        return AnswerHook(*this);
    CentreOnMain();
    jaKnap->setFocus();
    const int Result = exec();
    return Result == mrYes || Result == mrNo ? Result : mrCancel;
}

void TSpmform::reject()
{
    done(mrCancel);
}
