// Message boxes. All code shows its messages and asks its questions through one service,
// which tests replace to record the requests and give the answers.
#pragma once

#include <QString>
#include <deque>
#include <memory>
#include <vector>

// The results of a message box, with the values the program compares them against.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

enum TMessageKind { mkInformation, mkQuestion, mkWarning, mkError };
enum TMessageButtons { mbOk, mbYesNo, mbYesNoCancel, mbOkCancel };

struct TMessageRequest
{
    TMessageKind Kind = mkInformation;
    QString Caption;
    QString Text;
    TMessageButtons Buttons = mbOk;
};

// Shows one message box and returns the button chosen (mrOk, mrCancel, mrYes or mrNo).
class TMessageService
{
public:
    virtual ~TMessageService() = default;
    virtual int Ask(const TMessageRequest& Request) = 0;
};

// The real message box: modal, centred on the active window (or the screen when there is
// none), with button texts in the current message language. Closing the box without a
// button gives Cancel, or No when there is no Cancel button.
class TDialogMessageService : public TMessageService
{
public:
    int Ask(const TMessageRequest& Request) override;
};

// Records every request and answers from a queue of results; when the queue is empty it
// answers DefaultAnswer, or the first button of the request (OK or Yes) when that is mrNone.
class TScriptedMessageService : public TMessageService
{
public:
    int Ask(const TMessageRequest& Request) override;

    std::vector<TMessageRequest> Requests;
    std::deque<int> Answers;
    int DefaultAnswer = mrNone;
};

// Installs Service for all later messages and returns the one it replaces. A null Service
// installs the real message box.
std::unique_ptr<TMessageService> SetMessageService(std::unique_ptr<TMessageService> Service);
TMessageService& MessageService();

// Installs a service for the life of the scope and puts the previous one back afterwards.
class TMessageServiceScope
{
public:
    explicit TMessageServiceScope(std::unique_ptr<TMessageService> Service);
    ~TMessageServiceScope();
    TMessageServiceScope(const TMessageServiceScope&) = delete;
    TMessageServiceScope& operator=(const TMessageServiceScope&) = delete;

private:
    std::unique_ptr<TMessageService> FPrevious;
};

// The language of the buttons of the real message box: Danish (the default) or English.
void SetMessageLanguage(bool English);
bool MessageLanguageEnglish();

// The text of a message box button in the current language (mrOk, mrCancel, mrYes, mrNo).
QString MessageButtonText(int Result);

// The information box with an OK button and the caption "Vimlo".
void ShowMessage(const QString& Text);

// Asks a question; returns the button chosen.
int MessageDlg(const QString& Text, TMessageKind Kind, TMessageButtons Buttons,
    const QString& Caption = QStringLiteral("Vimlo"));
