/*
 * Keeps the desktop's shared XBEL list of recently used files. Each public call reads the whole
 * file into a DOM document through ReadList, edits it in memory and writes it back through
 * WriteList, so nothing is cached between calls and changes other programs made in the meantime
 * are kept. A bookmark is found by its file URL; its freedesktop metadata holds the MIME type and
 * one application element per program, each with a use count. When reading fails, the call returns
 * false and the file is not written.
 */
#include "platform/RecentFiles.h"

#include "platform/Files.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A list larger than this is not read (a sane list holds a few hundred entries).
constexpr qint64 MaxListBytes = 64 * 1024 * 1024;

// Declared on the root so that the bookmark: and mime: prefixes used in element names are bound
// for other readers of the file.
const QString BookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString MimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

// Times are stored in UTC as ISO 8601 with milliseconds, ending in Z.
QString Stamp(const QDateTime& When)
{
    return When.toUTC().toString(Qt::ISODateWithMs);
}

// The XML declaration is added as a processing instruction so that toByteArray writes it first,
// before the xbel root.
QDomDocument EmptyList()
{
    QDomDocument Document;
    Document.appendChild(Document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement Root = Document.createElement(QStringLiteral("xbel"));
    Root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    Root.setAttribute(QStringLiteral("xmlns:bookmark"), BookmarkNs);
    Root.setAttribute(QStringLiteral("xmlns:mime"), MimeNs);
    Document.appendChild(Root);
    return Document;
}

// Reads the list; a missing or empty file gives an empty list, a damaged one false.
bool ReadList(const QString& ListFile, QDomDocument& Document, QString* Error)
{
    // A missing or zero-length file counts as an empty list, so the first AddRecentUse creates the
    // file.
    if (!QFileInfo::exists(ListFile) || QFileInfo(ListFile).size() == 0) {
        Document = EmptyList();
        return true;
    }
    QByteArray Data;
    if (!ReadWholeFile(ListFile, Data, MaxListBytes, Error))
        return false;
    // Text that does not parse, or whose root is not xbel, is rejected, so the caller never writes
    // over a file of another kind.
    if (!Document.setContent(Data) || Document.documentElement().tagName() != QStringLiteral("xbel")) {
        if (Error)
            *Error = QStringLiteral("%1 is not a list of recently used files.").arg(ListFile);
        return false;
    }
    return true;
}

bool WriteList(const QString& ListFile, const QDomDocument& Document, QString* Error)
{
    // The data folder may not exist yet on a fresh account; its creation result is not checked
    // here. toByteArray(2) indents by two spaces.
    QDir().mkpath(QFileInfo(ListFile).absolutePath());
    return WriteFileAtomically(ListFile, Document.toByteArray(2), Error);
}

QDomElement Child(const QDomElement& Parent, const QString& Tag)
{
    return Parent.firstChildElement(Tag);
}

// Returns the first child named Tag and appends a new empty one only when there is none, so
// repeated calls never add duplicates.
QDomElement EnsureChild(QDomDocument& Document, QDomElement Parent, const QString& Tag)
{
    QDomElement Found = Child(Parent, Tag);
    if (Found.isNull()) {
        Found = Document.createElement(Tag);
        Parent.appendChild(Found);
    }
    return Found;
}

// The freedesktop metadata block of a bookmark, made when missing.
QDomElement Metadata(QDomDocument& Document, QDomElement Bookmark)
{
    QDomElement Info = EnsureChild(Document, Bookmark, QStringLiteral("info"));
    // Only the block owned by freedesktop.org is reused; metadata blocks of other owners are left
    // as they are.
    for (QDomElement M = Info.firstChildElement(QStringLiteral("metadata")); !M.isNull();
         M = M.nextSiblingElement(QStringLiteral("metadata")))
        if (M.attribute(QStringLiteral("owner")) == QStringLiteral("http://freedesktop.org"))
            return M;
    QDomElement M = Document.createElement(QStringLiteral("metadata"));
    M.setAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    Info.appendChild(M);
    return M;
}

// The comparison is on the exact href string, so the same file written with a different URL
// encoding counts as another entry.
QDomElement FindBookmark(const QDomElement& Root, const QString& Href)
{
    for (QDomElement B = Root.firstChildElement(QStringLiteral("bookmark")); !B.isNull();
         B = B.nextSiblingElement(QStringLiteral("bookmark")))
        if (B.attribute(QStringLiteral("href")) == Href)
            return B;
    return {};
}

// elementsByTagName searches all descendants, matching the prefixed tag name as it was written,
// not by namespace.
QList<QDomElement> Applications(const QDomElement& Bookmark)
{
    QList<QDomElement> Result;
    const QDomNodeList Nodes = Bookmark.elementsByTagName(QStringLiteral("bookmark:application"));
    for (int I = 0; I < Nodes.size(); ++I)
        Result << Nodes.at(I).toElement();
    return Result;
}

} // namespace

QString RecentlyUsedFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/recently-used.xbel");
}

bool AddRecentUse(const QString& ListFile, const TRecentUse& Use, QString* Error)
{
    QDomDocument Document;
    if (!ReadList(ListFile, Document, Error))
        return false;
    QDomElement Root = Document.documentElement();
    const QString Href = QString::fromUtf8(QUrl::fromLocalFile(Use.FileName).toEncoded());
    const QString Now = Stamp(Use.When);

    QDomElement Bookmark = FindBookmark(Root, Href);
    // "added" is set only when the bookmark is created; "modified" and "visited" below change on
    // every use.
    if (Bookmark.isNull()) {
        Bookmark = Document.createElement(QStringLiteral("bookmark"));
        Bookmark.setAttribute(QStringLiteral("href"), Href);
        Bookmark.setAttribute(QStringLiteral("added"), Now);
        Root.appendChild(Bookmark);
    }
    Bookmark.setAttribute(QStringLiteral("modified"), Now);
    Bookmark.setAttribute(QStringLiteral("visited"), Now);

    QDomElement Meta = Metadata(Document, Bookmark);
    QDomElement Mime = EnsureChild(Document, Meta, QStringLiteral("mime:mime-type"));
    Mime.setAttribute(QStringLiteral("type"), Use.MimeType);
    QDomElement Apps = EnsureChild(Document, Meta, QStringLiteral("bookmark:applications"));
    QDomElement App;
    // If several application elements carry the same name, the last one found is updated.
    for (const QDomElement& A : Applications(Bookmark))
        if (A.attribute(QStringLiteral("name")) == Use.AppName)
            App = A;
    if (App.isNull()) {
        App = Document.createElement(QStringLiteral("bookmark:application"));
        App.setAttribute(QStringLiteral("name"), Use.AppName);
        // A new program starts at 0 so that the increment below makes its first use count 1.
        App.setAttribute(QStringLiteral("count"), 0);
        Apps.appendChild(App);
    }
    App.setAttribute(QStringLiteral("exec"), Use.AppExec);
    App.setAttribute(QStringLiteral("modified"), Now);
    // A missing or non-numeric count reads as 0, so such an entry restarts at 1.
    App.setAttribute(QStringLiteral("count"), App.attribute(QStringLiteral("count")).toInt() + 1);
    return WriteList(ListFile, Document, Error);
}

bool RemoveRecentUses(const QString& ListFile, const QString& AppName, QString* Error)
{
    // A missing list returns true without creating a file.
    if (!QFileInfo::exists(ListFile))
        return true;
    QDomDocument Document;
    if (!ReadList(ListFile, Document, Error))
        return false;
    QDomElement Root = Document.documentElement();
    bool Changed = false;
    for (QDomElement B = Root.firstChildElement(QStringLiteral("bookmark")); !B.isNull();) {
        // Next is taken before B may be removed, because a detached B has no next sibling and the
        // walk would stop early.
        const QDomElement Next = B.nextSiblingElement(QStringLiteral("bookmark"));
        const QList<QDomElement> Apps = Applications(B);
        // Left counts the programs that remain. A bookmark used by AppName and one other program
        // keeps the other; one used only by AppName ends at 0 and is removed; one with no
        // application elements at all is kept.
        int Left = int(Apps.size());
        for (QDomElement A : Apps)
            if (A.attribute(QStringLiteral("name")) == AppName) {
                A.parentNode().removeChild(A);
                --Left;
                Changed = true;
            }
        if (Left == 0 && Apps.size() > 0)
            Root.removeChild(B);
        B = Next;
    }
    // The file is written only when something was removed; with nothing changed, the call succeeds
    // without writing.
    return !Changed || WriteList(ListFile, Document, Error);
}
