/*
 * Routes every message box and question through one replaceable service kept in a function-local
 * static. MessageService builds the dialog service on first use when none is installed, and
 * ShowMessage and MessageDlg only pack a request and hand it to whatever service is current. The
 * dialog service turns the button set into result codes, button roles and an escape result, while
 * the scripted service records each request and answers from its queue. Button texts follow a
 * file-wide language flag, read each time a box is built.
 */
#include "platform/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {

bool EnglishMessages = false;

// The static is built on the first call, so every caller sees the same slot whichever file asks
// first.
std::unique_ptr<TMessageService>& CurrentService()
{
    static std::unique_ptr<TMessageService> Service;
    return Service;
}

// The order matters: the first result becomes the default button in Ask and the scripted fallback
// answer. An unknown value gives OK alone.
std::vector<int> ResultsOf(TMessageButtons Buttons)
{
    switch (Buttons) {
    case mbOk:
        return { mrOk };
    case mbYesNo:
        return { mrYes, mrNo };
    case mbYesNoCancel:
        return { mrYes, mrNo, mrCancel };
    case mbOkCancel:
        return { mrOk, mrCancel };
    }
    return { mrOk };
}

// mrOk and any value not listed get AcceptRole.
QMessageBox::ButtonRole RoleOf(int Result)
{
    switch (Result) {
    case mrYes:
        return QMessageBox::YesRole;
    case mrNo:
        return QMessageBox::NoRole;
    case mrCancel:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

QMessageBox::Icon IconOf(TMessageKind Kind)
{
    switch (Kind) {
    case mkInformation:
        return QMessageBox::Information;
    case mkQuestion:
        return QMessageBox::Question;
    case mkWarning:
        return QMessageBox::Warning;
    case mkError:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// What closing the box without a button means: Cancel, else No, else the only button.
int EscapeResult(const std::vector<int>& Results)
{
    // Example: mbYesNo gives {Yes, No}, which has no Cancel, so the result is No. mbOk gives {Ok},
    // which falls through to back(). Results is never empty because ResultsOf always returns at
    // least one.
    for (int Wanted : { mrCancel, mrNo })
        for (int Result : Results)
            if (Result == Wanted)
                return Result;
    return Results.back();
}

} // namespace

int TDialogMessageService::Ask(const TMessageRequest& Request)
{
    // Without a widget application (the batch tool) the message goes to the error stream.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Nothing waits for an answer here; mbYesNoCancel, for one, answers Cancel at once.
        std::fprintf(stderr, "%s\n", qPrintable(Request.Text));
        return EscapeResult(ResultsOf(Request.Buttons));
    }
    // The parent is null when no window is active.
    QMessageBox Box(QApplication::activeWindow());
    Box.setIcon(IconOf(Request.Kind));
    Box.setWindowTitle(Request.Caption);
    Box.setText(Request.Text);
    const std::vector<int> Results = ResultsOf(Request.Buttons);
    const int Escape = EscapeResult(Results);
    std::vector<std::pair<QAbstractButton*, int>> Buttons;
    for (int Result : Results) {
        QPushButton* Button = Box.addButton(MessageButtonText(Result), RoleOf(Result));
        Buttons.emplace_back(Button, Result);
        if (Result == Escape)
            Box.setEscapeButton(Button);
    }
    // The default is the first button: Yes, or OK.
    Box.setDefaultButton(static_cast<QPushButton*>(Buttons.front().first));
    Box.exec();
    // A box closed in any way that matches no listed button keeps the escape result.
    for (const auto& [Button, Result] : Buttons)
        if (Box.clickedButton() == Button)
            return Result;
    return Escape;
}

int TScriptedMessageService::Ask(const TMessageRequest& Request)
{
    // Each request is recorded, whichever way it is then answered.
    Requests.push_back(Request);
    if (!Answers.empty()) {
        // Queued answers are returned in order, as given, even when they match none of the
        // request's buttons.
        const int Answer = Answers.front();
        Answers.pop_front();
        return Answer;
    }
    if (DefaultAnswer != mrNone)
        return DefaultAnswer;
    return ResultsOf(Request.Buttons).front();
}

std::unique_ptr<TMessageService> SetMessageService(std::unique_ptr<TMessageService> Service)
{
    // A null Service leaves the slot empty, and MessageService then builds a new dialog service on
    // its next call.
    std::unique_ptr<TMessageService> Previous = std::move(CurrentService());
    CurrentService() = std::move(Service);
    return Previous;
}

TMessageService& MessageService()
{
    std::unique_ptr<TMessageService>& Service = CurrentService();
    if (!Service)
        Service = std::make_unique<TDialogMessageService>();
    return *Service;
}

TMessageServiceScope::TMessageServiceScope(std::unique_ptr<TMessageService> Service)
    : FPrevious(SetMessageService(std::move(Service)))
{
}

TMessageServiceScope::~TMessageServiceScope()
{
    // Puts back even a null previous service; the service this scope installed is returned and
    // destroyed here.
    SetMessageService(std::move(FPrevious));
}

void SetMessageLanguage(bool English)
{
    EnglishMessages = English;
}

bool MessageLanguageEnglish()
{
    return EnglishMessages;
}

QString MessageButtonText(int Result)
{
    switch (Result) {
    case mrYes:
        return EnglishMessages ? QStringLiteral("Yes") : QStringLiteral("Ja");
    case mrNo:
        return EnglishMessages ? QStringLiteral("No") : QStringLiteral("Nej");
    case mrCancel:
        return EnglishMessages ? QStringLiteral("Cancel") : QStringLiteral("Annuller");
    default:
        // mrOk and any other value read OK in both languages.
        return QStringLiteral("OK");
    }
}

void ShowMessage(const QString& Text)
{
    MessageService().Ask(TMessageRequest { mkInformation, QStringLiteral("Vimlo"), Text, mbOk });
}

int MessageDlg(const QString& Text, TMessageKind Kind, TMessageButtons Buttons, const QString& Caption)
{
    return MessageService().Ask(TMessageRequest { Kind, Caption, Text, Buttons });
}
