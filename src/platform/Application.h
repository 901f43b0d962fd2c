// The application object and the program's own error types. An exception that no code
// handles is shown in a message box and the program keeps running.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

// The base of the program's own errors; the message is what the user sees.
class EVimloError : public std::runtime_error
{
public:
    explicit EVimloError(const QString& Message);
    QString Message() const { return FMessage; }

private:
    QString FMessage;
};

// A text that cannot be read as a number, or a number too large for its type.
class EConvertError : public EVimloError
{
public:
    using EVimloError::EVimloError;
};

// A file that cannot be read or written.
class EInOutError : public EVimloError
{
public:
    using EVimloError::EVimloError;
};

// The text shown for an exception: the message of the program's own errors, the
// description of a standard exception, or a general text in the message language.
QString ExceptionMessage(std::exception_ptr Error);

// Shows the exception's message through ShowMessage. Never throws.
void HandleException(std::exception_ptr Error) noexcept;

class TApplication : public QApplication
{
public:
    TApplication(int& Argc, char** Argv);

    // Delivers every event inside NotifyGuarded.
    bool notify(QObject* Receiver, QEvent* Event) override;

    // Calls Deliver(Receiver, Event); an exception escaping it goes to HandleException and
    // the event counts as not handled (False).
    static bool NotifyGuarded(
        QObject* Receiver, QEvent* Event, const std::function<bool(QObject*, QEvent*)>& Deliver);
};

// The program's own icon, at every size it is drawn in (16 to 256 pixels).
QIcon ProgramIcon();

// Shows the busy cursor (the hourglass) while a long piece of work runs, for the life of the
// guard; guards nest.
class THourglass
{
public:
    THourglass();
    ~THourglass();
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

// Lets the events that are waiting run now (a repaint, a click, a window closing). Anything
// may have happened afterwards: a caller that holds a picture window or picture control looks
// it up again, or checks its guarded pointer, before using it.
void ProcessPendingEvents();
