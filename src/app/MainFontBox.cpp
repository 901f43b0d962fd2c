// The font box and the tool properties window's text pages: a font button on those pages opens
// the box with that font and text; the box's "Tekstfont" and "Extra font" give the font and
// the text back as the main text's or the extra text's, and mark the window changed, so
// "Realiser" takes them to the active picture's text tool.
#include "app/Main.h"
#include "windows/font.h"
#include "windows/toolprops/ExtraPage.h"
#include "windows/toolprops/FontPage.h"
#include "windows/toolprops/TextPage.h"
#include "windows/toolprops/ToolPropUnit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

void TMainform::WireFontBox()
{
    if (!fontform || !Tpform)
        return;
    Tpform->OnFontBox = [this](TTpform*, bool Extra) {
        const TFontPage& Fonts = *Tpform->FontPage();
        if (Extra)
            fontform->ShowFont(Fonts.Font(TFontPage::Extra), Tpform->ExtraPage()->Edit->text());
        else
            fontform->ShowFont(Fonts.Font(TFontPage::Main), Tpform->TextPage()->Memo->toPlainText());
    };
    fontform->OnTekstFont = [this](Tfontform*, const TFont& Font, const QString& Text) {
        Tpform->FontPage()->SetFont(TFontPage::Main, Font);
        Tpform->TextPage()->Memo->setPlainText(Text);
        Tpform->SetEleModified(true);
    };
    fontform->OnExtraFont = [this](Tfontform*, const TFont& Font, const QString& Text) {
        Tpform->FontPage()->SetFont(TFontPage::Extra, Font);
        // The extra text is one line.
        Tpform->ExtraPage()->Edit->setText(QString(Text).remove(u'\n'));
        Tpform->SetEleModified(true);
    };
}
