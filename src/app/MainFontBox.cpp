// The font box's hand-over: the font and the text it gives go to the text tool of the active
// picture, as its main text or its extra text.
#include "app/Main.h"
#include "picture/ImagePic.h"
#include "windows/font.h"

namespace {

// The lines of a text; a line break at the end adds no line.
QStringList LinesOf(const QString& Text)
{
    QStringList Lines = Text.split(u'\n');
    if (Lines.size() > 1 && Lines.last().isEmpty())
        Lines.removeLast();
    return Lines;
}

// The font handed over, in the colour the text tool writes in.
TFont HandedFont(const TFont& Old, const TFont& Font)
{
    TFont Result = Font;
    Result.SetColor(Old.Color());
    return Result;
}

} // namespace

void TMainform::WireFontBox()
{
    fontform->OnTekstFont = [this](Tfontform*, const TFont& Font, const QString& Text) {
        TImagePic* Image = ActiveImage();
        if (!Image)
            return;
        Image->SetFont(HandedFont(Image->Font(), Font));
        if (!Text.trimmed().isEmpty())
            Image->SetTekstListe(LinesOf(Text));
    };
    fontform->OnExtraFont = [this](Tfontform*, const TFont& Font, const QString& Text) {
        TImagePic* Image = ActiveImage();
        if (!Image)
            return;
        Image->SetMerFont(HandedFont(Image->MerFont(), Font));
        // The extra texts of the lines are joined by "#" ("a#b#" for two lines).
        QStringList Extra = QString(Text).remove(u'\n').split(u'#');
        if (Extra.size() > 1 && Extra.last().isEmpty())
            Extra.removeLast();
        if (!Text.trimmed().isEmpty())
            Image->SetMerTekst(Extra);
    };
}
