/*
 * Builds the shortcut help page as one complete HTML document, in Danish or English. Each command
 * that has at least one key becomes a table row with its keys, its caption and its hint. The head,
 * title, intro and column headings come from fixed Danish and English text pairs.
 */
#include "app/ShortcutPage.h"

#include "app/MainActions.h"

namespace {

// Escaped, so a caption or hint holding "<" or "&" shows as text and not as markup.
QString Cell(const QString& Text)
{
    return QStringLiteral("<td>") + Text.toHtmlEscaped() + QStringLiteral("</td>");
}

} // namespace

QString ShortcutPageHtml(const std::vector<TMainAction*>& Actions, bool English)
{
    // T returns the text of the chosen language from a fixed pair.
    const auto T = [English](const char* Dansk, const char* Engelsk) {
        return QString::fromUtf8(English ? Engelsk : Dansk);
    };
    QString Rows;
    for (const TMainAction* A : Actions) {
        // Commands without a key get no row.
        if (A->shortcuts().isEmpty())
            continue;
        QStringList Keys;
        for (const QKeySequence& Key : A->shortcuts())
            Keys << Key.toString(QKeySequence::PortableText);
        const TActionTexts& Texts = English ? A->English() : A->Danish();
        QString Caption = Texts.Caption;
        // "&" marks a caption's access letter; "&Gem" is listed as "Gem".
        Caption.remove(u'&');
        Rows += QStringLiteral("<tr>") + Cell(Keys.join(QStringLiteral(", "))) + Cell(Caption)
            + Cell(Texts.Hint) + QStringLiteral("</tr>\n");
    }
    // The rows are appended after arg(), so a "%1" inside a caption or hint is never taken as a
    // placeholder. %2 appears twice and fills both the title and the heading.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%2</title>\n"
                          "<style>body { font-family: sans-serif; } th { text-align: left; } "
                          "td, th { padding: 2px 8px; } p.nav { font-size: small; }</style>\n"
                          "</head>\n<body>\n<p class=\"nav\"><a href=\"Velkommen.html\">Vimlo</a></p>\n"
                          "<h1>%2</h1>\n<p>%3</p>\n<table>\n<tr><th>%4</th><th>%5</th><th>%6</th></tr>\n")
               .arg(English ? QStringLiteral("en") : QStringLiteral("da"),
                   T("Genvejstaster", "Shortcut keys"),
                   T("Disse taster udfører kommandoerne direkte, uanset hvor i hovedvinduet du er.",
                       "These keys run the commands directly, wherever you are in the main window."),
                   T("Taster", "Keys"), T("Kommando", "Command"), T("Beskrivelse", "Description"))
        + Rows + QStringLiteral("</table>\n</body>\n</html>\n");
}
