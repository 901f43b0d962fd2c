/*
 * Builds the three-button question box on first need and returns the platform's mrYes, mrNo or
 * mrCancel. Each button ends the dialog with its own code through done, and reject is turned into
 * done(mrCancel), so exec returns one of the three codes; Ask still maps any other result to
 * mrCancel. Callers fill the question line by line with Tekst before calling Ask.
 */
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
    BuildWhenNeeded();
    // The box starts with Danish button texts until a caller sets the language.
    SetSprog(false);
}

void TSpmform::BuildControls()
{
    FMemo = new QPlainTextEdit(this);
    FMemo->setReadOnly(true);
    FMemo->setFocusPolicy(Qt::NoFocus);
    FMemo->setFrameShape(QFrame::NoFrame);
    FMemo->setWordWrapMode(QTextOption::WordWrap);
    QPalette Palette = FMemo->palette();
    Palette.setColor(QPalette::Base, palette().color(QPalette::Window));
    FMemo->setPalette(Palette);

    FjaKnap = new QPushButton(this);
    FnejKnap = new QPushButton(this);
    FcancelKnap = new QPushButton(this);
    // done makes exec return the given code, so each button carries its answer without accept or
    // reject.
    connect(FjaKnap, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(FnejKnap, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(FcancelKnap, &QPushButton::clicked, this, [this] { done(mrCancel); });
    FjaKnap->setDefault(true);

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(FjaKnap);
    Buttons->addWidget(FnejKnap);
    Buttons->addWidget(FcancelKnap);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(FMemo, 1);
    Layout->addLayout(Buttons);

    // Room for the three lines of a question.
    const int Lines
        = 3 * FMemo->fontMetrics().lineSpacing() + 2 * int(FMemo->document()->documentMargin()) + 4;
    FMemo->setMinimumHeight(Lines);
    setMinimumWidth(171);
    const QSize Least = minimumSizeHint();
    // The window opens at least 192 x 111 pixels but grows to the layout's minimum size hint when
    // that is larger.
    resize(std::max(192, Least.width()), std::max(111, Least.height()));
}

void TSpmform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    if (!Built())
        return;
    FjaKnap->setText(Engelsk ? QStringLiteral("Yes") : QStringLiteral("Ja"));
    FnejKnap->setText(Engelsk ? QStringLiteral("No") : QStringLiteral("Nej"));
    FcancelKnap->setText(Engelsk ? QStringLiteral("Cancel") : QStringLiteral("Annuller"));
}

void TSpmform::Tekst(int LinieNr, const QString& S)
{
    EnsureBuilt();
    if (LinieNr == 1)
        FMemo->clear();
    FMemo->appendPlainText(S);
}

QString TSpmform::Text() const
{
    // Even const access builds the controls, because the memo is where the question is held.
    EnsureBuilt();
    return FMemo->toPlainText();
}

int TSpmform::Ask()
{
    // The hook's result is returned as it is, without the mapping to the three codes.
    if (AnswerHook)
        return AnswerHook(*this);
    EnsureBuilt();
    CentreOnMain();
    FjaKnap->setFocus();
    const int Result = exec();
    // Any result other than mrYes or mrNo counts as Cancel.
    return Result == mrYes || Result == mrNo ? Result : mrCancel;
}

void TSpmform::reject()
{
    done(mrCancel);
}
