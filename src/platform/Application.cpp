/*
 * Turns exceptions into messages for the user and keeps event delivery going when a handler
 * throws. TApplication::notify wraps every event in NotifyGuarded, which passes an escaping
 * exception to HandleException. HandleException asks ExceptionMessage for a text in the message
 * language and shows it, falling back to the error stream. The icon's images come from compiled-in
 * resources that are registered once, on first use. THourglass sets and restores the override
 * cursor in pairs.
 */
#include "platform/Application.h"

#include "platform/Messages.h"

#include <cstdio>
#include <new>

EVimloError::EVimloError(const QString& Message)
    : std::runtime_error(Message.toStdString())
    , FMessage(Message)
{
}

QString ExceptionMessage(std::exception_ptr Error)
{
    const bool English = MessageLanguageEnglish();
    // Rethrowing and catching by type picks the text; a null pointer skips the throw and ends in
    // the general text.
    try {
        if (Error)
            std::rethrow_exception(Error);
    } catch (const EVimloError& E) {
        return E.Message();
    } catch (const std::bad_alloc&) {
        return English ? QStringLiteral("Out of memory.") : QStringLiteral("Der er ikke hukommelse nok.");
    } catch (const std::exception& E) {
        // A standard exception with an empty description falls through to the general text.
        const QString What = QString::fromLocal8Bit(E.what());
        if (!What.isEmpty())
            return What;
    } catch (...) {
    }
    return English ? QStringLiteral("An unknown error occurred.")
                   : QStringLiteral("Der opstod en ukendt fejl.");
}

void HandleException(std::exception_ptr Error) noexcept
{
    // Declared before the try, so the fallback can still print the text when only ShowMessage
    // failed; it stays empty if ExceptionMessage threw.
    QString Message;
    try {
        Message = ExceptionMessage(Error);
        ShowMessage(Message);
    } catch (...) {
        // Showing the message failed as well: the error stream is all that is left.
        try {
            std::fprintf(stderr, "Vimlo: %s\n", Message.toLocal8Bit().constData());
        } catch (...) {
        }
    }
}

// The icon's images are compiled into the program; the library's resources are registered
// before their first use.
static void RegisterProgramResources()
{
    // The function-local static runs the registration exactly once, even when first calls race.
    static const bool Registered = [] {
        Q_INIT_RESOURCE(vimlo);
        return true;
    }();
    (void)Registered;
}

QIcon ProgramIcon()
{
    RegisterProgramResources();
    QIcon Icon;
    for (const int Size : { 16, 32, 48, 64, 128, 256 })
        Icon.addFile(QStringLiteral(":/vimlo/icon-%1.png").arg(Size), QSize(Size, Size));
    return Icon;
}

TApplication::TApplication(int& Argc, char** Argv)
    : QApplication(Argc, Argv)
{
    setWindowIcon(ProgramIcon());
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    return NotifyGuarded(
        Receiver, Event, [this](QObject* R, QEvent* E) { return QApplication::notify(R, E); });
}

bool TApplication::NotifyGuarded(
    QObject* Receiver, QEvent* Event, const std::function<bool(QObject*, QEvent*)>& Deliver)
{
    try {
        return Deliver(Receiver, Event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

THourglass::THourglass()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

THourglass::~THourglass()
{
    QApplication::restoreOverrideCursor();
}

void ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}
