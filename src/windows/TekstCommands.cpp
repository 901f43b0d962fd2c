// The text box's commands: their texts and shortcuts, the tool bar and the menus, and what
// each does to the editor; the font controls, the colour grid and the status line following
// the caret.
#include "windows/TekstUnit.h"

#include "controls/ColorPan.h"
#include "windows/Fontsizebox.h"
#include "windows/MemoCan.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {

// One command's caption and tool tip in Danish and English, and the key shown after the caption
// and matched by ShortcutCommand. Rows must stay in the enum's order, because the row index is the
// command's value.
struct TCommandText
{
    const char* DanishCaption;
    const char* EnglishCaption;
    const char* DanishHint;
    const char* EnglishHint;
    QKeyCombination Key;
};

// The commands' texts and shortcuts, in the order of TTekstCommand.
const TCommandText CommandTexts[TekstCommandCount] = {
    { "Klip", "Cut", "Klipper det valgte og lægger det på klipbordet",
        "Cuts the selection and puts it on the Clipboard", Qt::CTRL | Qt::Key_X },
    { "Kopier", "Copy", "Kopierer det valgte og lægger det på klipbordet",
        "Copies the selection and puts it on the Clipboard", Qt::CTRL | Qt::Key_C },
    { "Indsæt", "Paste", "Indsætter klipbordets indhold", "Inserts Clipboard contents",
        Qt::CTRL | Qt::Key_V },
    { "Vælg alt", "Select All", "Vælg hele teksten", "Selects the entire document", Qt::CTRL | Qt::Key_A },
    { "Annuller", "Undo", "Omvender sidste handling", "Reverts the last action", Qt::CTRL | Qt::Key_Z },
    { "Slet", "Delete", "Sletter valgte område", "Erases the selection", QKeyCombination(Qt::Key_Delete) },
    { "Fed", "Bold", "Fed skrift", "Bold", Qt::CTRL | Qt::Key_B },
    { "Kursiv", "Italic", "Kursiv skrift", "Italic", Qt::CTRL | Qt::Key_I },
    { "Understreget", "Underline", "Understreget tekst", "Underline", Qt::CTRL | Qt::Key_U },
    { "Overstreget", "Strikeout", "Overstreget tekst", "Strikeout", QKeyCombination() },
    { "Prik linier", "Bullets", "Indsætter eller fjerner en prik på aktuelle linie",
        "Inserts or remove a bullet on the current line", Qt::CTRL | Qt::Key_P },
    { "Venstrestil", "Align Left", "Venstrestil teksten ved venstre margen", "Aligns text at the left indent",
        QKeyCombination() },
    { "Højrestil", "Align Right", "Højrestil teksten ved højre margen", "Aligns text at the right indent",
        QKeyCombination() },
    { "Centrer", "Center", "Centrer teksten mellem venstre og højre margen", "Centers text between margins",
        QKeyCombination() },
    { "O", "H", "Sæt standard overskrift", "Set the default header", Qt::CTRL | Qt::Key_O },
    { "T", "T", "Sæt standard tekst", "Set the default text", Qt::CTRL | Qt::Key_T },
};

// ---- the tool bar's images ----

using TPaint = void (*)(QPainter& P);

// Each image is drawn on a transparent 16 by 16 pixmap with a black pen already set, so a painter
// function only adds its strokes.
QIcon DrawnIcon(TPaint Paint)
{
    QPixmap Image(16, 16);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setPen(Qt::black);
    Paint(P);
    return QIcon(Image);
}

// Draws one letter centred in the 16-pixel square in a 14-pixel face. It keeps the caller's pen,
// which is how the information image gets a white letter.
void Letter(QPainter& P, const QString& Text, bool Bold, bool Italic, bool Underline)
{
    QFont Font(SubstituteFontFamily(QStringLiteral("Times New Roman")));
    Font.setPixelSize(14);
    Font.setBold(Bold);
    Font.setItalic(Italic);
    Font.setUnderline(Underline);
    P.setFont(Font);
    P.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, Text);
}

// Four lines of text, each line's start and end given by the alignment.
void TextLines(QPainter& P, Qt::Alignment Align)
{
    // Long and short lines alternate. For a 9-pixel line, left alignment starts at 1, right starts
    // at 15-9=6 and ends at 14, and any other alignment starts at (16-9)/2=3 and ends at 11.
    static constexpr int Lengths[4] = { 14, 9, 14, 9 };
    for (int I = 0; I < 4; ++I) {
        const int L = Lengths[I];
        const int X = Align == Qt::AlignLeft ? 1 : (Align == Qt::AlignRight ? 15 - L : (16 - L) / 2);
        // The four lines lie at y 2, 6, 10 and 14.
        P.drawLine(X, 2 + 4 * I, X + L - 1, 2 + 4 * I);
    }
}

// Only the tool bar's commands get a drawn image. Copy's image goes on the copy button and its
// action.
QIcon CommandImage(TTekstCommand Command)
{
    switch (Command) {
    case TTekstCommand::Copy:
        return DrawnIcon([](QPainter& P) {
            P.setBrush(Qt::white);
            P.drawRect(1, 1, 8, 10);
            P.drawRect(6, 4, 8, 10);
        });
    case TTekstCommand::Bold:
        return DrawnIcon([](QPainter& P) { Letter(P, QStringLiteral("B"), true, false, false); });
    case TTekstCommand::Italic:
        // The italic letter is also bold, so it has the same weight as B and U.
        return DrawnIcon([](QPainter& P) { Letter(P, QStringLiteral("I"), true, true, false); });
    case TTekstCommand::Underline:
        return DrawnIcon([](QPainter& P) { Letter(P, QStringLiteral("U"), true, false, true); });
    case TTekstCommand::AlignLeft:
        return DrawnIcon([](QPainter& P) { TextLines(P, Qt::AlignLeft); });
    case TTekstCommand::Center:
        return DrawnIcon([](QPainter& P) { TextLines(P, Qt::AlignHCenter); });
    case TTekstCommand::AlignRight:
        return DrawnIcon([](QPainter& P) { TextLines(P, Qt::AlignRight); });
    case TTekstCommand::Bullets:
        return DrawnIcon([](QPainter& P) {
            P.setBrush(Qt::black);
            for (int I = 0; I < 3; ++I) {
                // There are three rows 5 pixels apart, each a small dot followed by a line at the
                // dot's middle height.
                P.drawEllipse(1, 2 + 5 * I, 2, 2);
                P.drawLine(6, 3 + 5 * I, 14, 3 + 5 * I);
            }
        });
    // Every other command gets a null icon and shows only its text in the menus.
    default:
        return {};
    }
}

// A white bold "i" on an antialiased dark blue disc. The pen is removed for the disc and then set
// to white for the letter.
QIcon InformationImage()
{
    return DrawnIcon([](QPainter& P) {
        P.setRenderHint(QPainter::Antialiasing);
        P.setBrush(QColor(0, 0, 160));
        P.setPen(Qt::NoPen);
        P.drawEllipse(1, 1, 14, 14);
        P.setPen(Qt::white);
        Letter(P, QStringLiteral("i"), true, false, false);
    });
}

QIcon PictureImage()
{
    return DrawnIcon([](QPainter& P) {
        P.setBrush(QColor(200, 230, 255));
        P.drawRect(0, 2, 15, 12);
        P.setBrush(QColor(0, 128, 0));
        P.drawPolygon(
            QPolygon({ QPoint(1, 13), QPoint(6, 7), QPoint(10, 11), QPoint(12, 9), QPoint(14, 13) }));
        P.setBrush(Qt::yellow);
        P.drawEllipse(10, 4, 3, 3);
    });
}

} // namespace

// Makes one action per command at the index of its enum value, so FCommands, CommandTexts and
// TTekstCommand line up. Each action runs its command through Run. The texts come later from
// SetCommandTexts.
void TTekstform::BuildCommands()
{
    for (int I = 0; I < TekstCommandCount; ++I) {
        const auto Which = TTekstCommand(I);
        auto* Action = new QAction(CommandImage(Which), QString(), this);
        FCommands[std::size_t(I)] = Action;
        connect(Action, &QAction::triggered, this, [this, Which] { Run(Which); });
    }
    // These commands show an on/off state, which ShowCommandStates sets from the caret. The edit
    // commands and T/O have no state.
    for (const TTekstCommand Which : { TTekstCommand::Bold, TTekstCommand::Italic, TTekstCommand::Underline,
             TTekstCommand::StrikeOut, TTekstCommand::Bullets, TTekstCommand::AlignLeft,
             TTekstCommand::Center, TTekstCommand::AlignRight })
        Command(Which)->setCheckable(true);

    // The edit commands: the copy button's drop-down and the editor's pop-up menu.
    FEditMenu = new QMenu(this);
    // The same action objects serve the copy button's drop-down and the context menu. Enabling
    // Cut, Copy or Delete therefore shows in both.
    for (const TTekstCommand Which : { TTekstCommand::Cut, TTekstCommand::Copy, TTekstCommand::Paste,
             TTekstCommand::SelectAll, TTekstCommand::Undo, TTekstCommand::Delete })
        FEditMenu->addAction(Command(Which));
    FEditMenu->addSeparator();
    // Strikeout has no tool bar button, so this menu is its only mouse entry.
    FEditMenu->addAction(Command(TTekstCommand::StrikeOut));
}

// Runs after BuildCommands, because it adds the command actions and hangs FEditMenu on the copy
// button.
void TTekstform::BuildToolBar()
{
    FToolBar = new QToolBar(this);
    FToolBar->setIconSize(QSize(16, 16));
    FCopyButton = new QToolButton(FToolBar);
    FCopyButton->setIcon(CommandImage(TTekstCommand::Copy));
    FCopyButton->setMenu(FEditMenu);
    // With this mode the button's main part runs Copy and its arrow opens the edit menu.
    FCopyButton->setPopupMode(QToolButton::MenuButtonPopup);
    // The button is not the Copy action, so its click calls Run directly, and its enabled state is
    // its own.
    connect(FCopyButton, &QToolButton::clicked, this, [this] { Run(TTekstCommand::Copy); });
    FToolBar->addWidget(FCopyButton);
    FToolBar->addSeparator();
    for (const TTekstCommand Which : { TTekstCommand::Bold, TTekstCommand::Italic, TTekstCommand::Underline })
        FToolBar->addAction(Command(Which));
    FToolBar->addSeparator();
    for (const TTekstCommand Which : { TTekstCommand::AlignLeft, TTekstCommand::Center,
             TTekstCommand::AlignRight, TTekstCommand::Bullets })
        FToolBar->addAction(Command(Which));
    FToolBar->addSeparator();
    // This action keeps the text "Information" in both languages; SetSprog sets no text for it.
    FInfoAction = FToolBar->addAction(InformationImage(), QStringLiteral("Information"));
    FInfoAction->setToolTip(QStringLiteral("Information"));
    FPictureAction = FToolBar->addAction(PictureImage(), QString());
    connect(FInfoAction, &QAction::triggered, this,
        [this] { Context().HelpInfoNew(QStringLiteral("Tekstboks")); });
    connect(FPictureAction, &QAction::triggered, this, [this] { CopyAsPicture(); });
}

// The menu text is the caption, a tab and the key in the platform's native form, for example
// "Bold\tCtrl+B" where Ctrl is written so. A command with an empty key, such as Strikeout, gets
// the caption alone.
void TTekstform::SetCommandTexts(bool Engelsk)
{
    for (int I = 0; I < TekstCommandCount; ++I) {
        const TCommandText& Texts = CommandTexts[std::size_t(I)];
        QAction* Action = FCommands[std::size_t(I)];
        const QString Caption = QString::fromUtf8(Engelsk ? Texts.EnglishCaption : Texts.DanishCaption);
        const QString Key = QKeySequence(Texts.Key).toString(QKeySequence::NativeText);
        // The shortcut is shown in the menus; the editor itself runs it (no shortcut is registered,
        // so none shadows the main window's).
        Action->setText(Key.isEmpty() ? Caption : Caption + u'\t' + Key);
        // The icon text holds the caption alone. SetSprog copies it onto the T and O buttons.
        Action->setIconText(Caption);
        Action->setToolTip(QString::fromUtf8(Engelsk ? Texts.EnglishHint : Texts.DanishHint));
    }
}

// Needs the editor, the font lists and the edit menu to exist. Every change of caret, character
// format, selection or text brings the controls up to date through FollowCaret.
void TTekstform::ConnectEditor()
{
    FTekstbox->installEventFilter(this);
    connect(FTekstbox, &QTextEdit::customContextMenuRequested, this,
        [this](const QPoint& At) { FEditMenu->popup(FTekstbox->mapToGlobal(At)); });
    connect(FTekstbox, &QTextEdit::cursorPositionChanged, this, [this] { FollowCaret(); });
    connect(FTekstbox, &QTextEdit::currentCharFormatChanged, this, [this] { FollowCaret(); });
    connect(FTekstbox, &QTextEdit::selectionChanged, this, [this] { FollowCaret(); });
    connect(FTekstbox, &QTextEdit::textChanged, this, [this] { FollowCaret(); });
    // activated fires only on a choice by the user, not when ListFont sets the index, so following
    // the caret does not apply the font again.
    connect(FFontName, &QComboBox::activated, this,
        [this](int Index) { ChooseName(FFontName->itemText(Index)); });
    // The size list reports a chosen size here. ChooseSize ignores sizes of zero or less.
    FFontSize->OnNyFontsize = [this](TFontSizeComboBox*, int Size) { ChooseSize(Size); };
}

// ---- shortcuts ----

QAction* TTekstform::ShortcutCommand(const QKeyEvent& Key) const
{
    // The keypad flag is dropped so that a key on the number pad matches its main-keyboard twin.
    // Every other modifier must match exactly, so Ctrl+Shift+B is not Bold.
    const QKeyCombination Pressed(Key.modifiers() & ~Qt::KeypadModifier, Qt::Key(Key.key()));
    for (int I = 0; I < TekstCommandCount; ++I)
        if (CommandTexts[std::size_t(I)].Key == Pressed && Pressed.key() != Qt::Key(0)
            && Pressed.key() != Qt::Key_Delete) // Delete with no selection deletes a character
            return FCommands[std::size_t(I)];
    return nullptr;
}

// The ShortcutOverride is accepted so the key reaches the editor as a key press instead of firing
// a shortcut of the program. The action runs only on the key press, so one key runs the command
// once. Returning true keeps the key from the editor, so Ctrl+Z undoes through Run, which then
// calls FollowCaret.
bool TTekstform::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FTekstbox
        && (Event->type() == QEvent::ShortcutOverride || Event->type() == QEvent::KeyPress)) {
        // The editor's own shortcuts go before the program's while it has the focus.
        auto* Key = static_cast<QKeyEvent*>(Event);
        if (QAction* Action = ShortcutCommand(*Key)) {
            Event->accept();
            if (Event->type() == QEvent::KeyPress)
                Action->trigger();
            return true;
        }
    }
    return TToolWindow::eventFilter(Watched, Event);
}

// ---- the commands ----

void TTekstform::Run(TTekstCommand Which)
{
    EnsureBuilt();
    // The format starts empty, so merging sets only the one property a branch gives it and leaves
    // font, size and colour alone.
    QTextCharFormat Format;
    switch (Which) {
    case TTekstCommand::Cut:
        FTekstbox->cut();
        break;
    case TTekstCommand::Copy:
        FTekstbox->copy();
        break;
    case TTekstCommand::Paste:
        FTekstbox->paste();
        break;
    case TTekstCommand::SelectAll:
        FTekstbox->selectAll();
        break;
    case TTekstCommand::Undo:
        FTekstbox->undo();
        break;
    case TTekstCommand::Delete:
        // With no selection, nothing is removed.
        FTekstbox->textCursor().removeSelectedText();
        break;
    case TTekstCommand::Bold:
        // Any weight above normal counts as bold. The toggle reads the format at the caret, so a
        // mixed selection takes the opposite of the caret's state.
        Format.setFontWeight(FTekstbox->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        MergeFormat(Format);
        break;
    case TTekstCommand::Italic:
        Format.setFontItalic(!FTekstbox->fontItalic());
        MergeFormat(Format);
        break;
    case TTekstCommand::Underline:
        Format.setFontUnderline(!FTekstbox->fontUnderline());
        MergeFormat(Format);
        break;
    case TTekstCommand::StrikeOut:
        // QTextEdit has no strikeout getter, so the state comes from the current character format.
        Format.setFontStrikeOut(!FTekstbox->currentCharFormat().fontStrikeOut());
        MergeFormat(Format);
        break;
    case TTekstCommand::Bullets:
        ToggleBullets();
        break;
    case TTekstCommand::AlignLeft:
        FTekstbox->setAlignment(Qt::AlignLeft);
        break;
    case TTekstCommand::AlignRight:
        FTekstbox->setAlignment(Qt::AlignRight);
        break;
    case TTekstCommand::Center:
        FTekstbox->setAlignment(Qt::AlignHCenter);
        break;
    case TTekstCommand::Heading:
        StandardHeading();
        break;
    case TTekstCommand::Text:
        StandardText();
        break;
    }
    // Runs after every command, so checks and enabled states update even when a command emits none
    // of the editor's signals.
    FollowCaret();
}

void TTekstform::MergeFormat(const QTextCharFormat& Format)
{
    FTekstbox->mergeCurrentCharFormat(Format);
}

// Merges only the foreground, so the font and style stay as they are.
void TTekstform::SetSelectionColour(TColor Colour)
{
    QTextCharFormat Format;
    Format.setForeground(ToQColor(Colour));
    MergeFormat(Format);
}

// When the caret's paragraph is in a list, only that paragraph leaves it and its indent goes back
// to 0. Otherwise a disc list is made starting at the caret's paragraph.
void TTekstform::ToggleBullets()
{
    QTextCursor Cursor = FTekstbox->textCursor();
    if (QTextList* List = Cursor.currentList()) {
        List->remove(Cursor.block());
        QTextBlockFormat Block = Cursor.blockFormat();
        Block.setIndent(0);
        Cursor.setBlockFormat(Block);
    } else {
        Cursor.createList(QTextListFormat::ListDisc);
    }
}

// Applies the family, and ListFont refills the size list for the new name.
void TTekstform::ChooseName(const QString& Name)
{
    EnsureBuilt();
    QTextCharFormat Format;
    Format.setFontFamilies({ Name });
    MergeFormat(Format);
    ListFont(Name);
    const int Size
        = FFontSize->SetSizeOrFirst(int(std::lround(FTekstbox->currentCharFormat().fontPointSize())));
    if (Size > 0)
        ChooseSize(Size);
}

void TTekstform::ChooseSize(int Size)
{
    EnsureBuilt();
    if (Size <= 0)
        return;
    QTextCharFormat Format;
    Format.setFontPointSize(Size);
    MergeFormat(Format);
}

// The size is merged only when the size list's SetSize reports true.
void TTekstform::SizeButton(int Size)
{
    EnsureBuilt();
    if (FFontSize->SetSize(Size))
        ChooseSize(Size);
}

// T gives 10 points and the text colour, and O gives 12 points and the heading colour. Both go
// through SizeButton, so the size list shows the size too.
void TTekstform::StandardText()
{
    EnsureBuilt();
    SizeButton(10);
    SetSelectionColour(FTextColour);
}

void TTekstform::StandardHeading()
{
    EnsureBuilt();
    SizeButton(12);
    SetSelectionColour(FHeadingColour);
}

TColor TTekstform::GridColour() const
{
    EnsureBuilt();
    return FColorGrid1->Farve();
}

// A click with another button, or outside fields 0 to 15, leaves the grid alone but still colours
// the selection with the grid's current colour. FollowCaret then marks the field again.
void TTekstform::GridClicked(bool LeftButton, int FeltNr)
{
    EnsureBuilt();
    if (LeftButton && FeltNr >= 0 && FeltNr < 16)
        FColorGrid1->NyFarve(FColorGrid1->GetColor(FeltNr));
    SetSelectionColour(GridColour());
    FollowCaret();
}

// Later T commands use the stored colour, and the field shows it.
void TTekstform::TextColourClicked()
{
    EnsureBuilt();
    FTextColour = GridColour();
    FTextField->FarveFelt(0, FTextColour);
}

void TTekstform::HeadingColourClicked()
{
    EnsureBuilt();
    FHeadingColour = GridColour();
    FHeadingField->FarveFelt(0, FHeadingColour);
}

// The rectangle starts at the origin and is 4 pixels narrower and lower than the editor: a 300 by
// 200 editor gives 296 by 196.
bool TTekstform::CopyAsPicture()
{
    EnsureBuilt();
    return FTekstbox->KopierCan(Rect(0, 0, FTekstbox->width() - 4, FTekstbox->height() - 4));
}

// ---- following the caret ----

void TTekstform::ListFont(const QString& Name)
{
    // The compares ignore case and use the last names listed. Following the caret on each move
    // therefore neither selects the name again nor refills the size list for the same font.
    if (Name.compare(OldFontname, Qt::CaseInsensitive) != 0) {
        OldFontname = Name;
        QStringList Names;
        for (int I = 0; I < FFontName->count(); ++I)
            Names << FFontName->itemText(I);
        FFontName->setCurrentIndex(FontNameIndex(Names, Name));
    }
    if (Name.compare(OldFontSizname, Qt::CaseInsensitive) != 0) {
        OldFontSizname = Name;
        // The size list has its own remembered name, so it is refilled only when its font changes.
        FFontSize->SetFontName(Name);
    }
}

int TTekstform::CaretSize() const
{
    const double Points = FTekstbox->currentCharFormat().fontPointSize();
    // Zero points means the format sets no size, so the editor's own font size is used. 10.5
    // points shows as 11.
    return int(std::lround(Points > 0 ? Points : FTekstbox->font().pointSizeF()));
}

void TTekstform::FollowCaret()
{
    EnsureBuilt();
    // FFollowing makes any call that arrives while the controls are being updated return at once,
    // instead of updating them again from inside.
    if (FFollowing)
        return;
    FFollowing = true;
    const QTextCharFormat Format = FTekstbox->currentCharFormat();
    const QStringList Families = Format.fontFamilies().toStringList();
    // A format without a family of its own shows the editor's font.
    const QString Family = Families.isEmpty() ? FTekstbox->font().family() : Families.first();
    ListFont(Family);
    FFontSize->SetSizeOrFirst(CaretSize());
    const TColor Colour = FromQColor(
        Format.hasProperty(QTextFormat::ForegroundBrush) ? Format.foreground().color() : Qt::black);
    FColorGrid1->NyFarve(Colour);
    // Field 15 is set as the background again on each update.
    FColorGrid1->NyFarveBg(FColorGrid1->GetColor(15));
    MarkGridColour(Colour);
    ShowCommandStates();
    ShowStatus();
    FFollowing = false;
}

void TTekstform::MarkGridColour(TColor Colour)
{
    // The field of the foreground colour is down; none is for a colour not in the grid.
    for (int I = 0; I < 16; ++I)
        if (FColorGrid1->GetColor(I) == Colour) {
            // The field's state is read first, so a field that is already down is not set again.
            if (!FColorGrid1->Down(I))
                FColorGrid1->SetKnapDown(I, true);
            return;
        }
    // When the colour is in no field, the field FunkNr names is released if it is down.
    if (FColorGrid1->FunkNr() >= 0 && FColorGrid1->Down(FColorGrid1->FunkNr()))
        FColorGrid1->SetKnapDown(FColorGrid1->FunkNr(), false);
}

void TTekstform::ShowCommandStates()
{
    const QTextCursor Cursor = FTekstbox->textCursor();
    const QTextCharFormat Format = FTekstbox->currentCharFormat();
    const Qt::Alignment Align = FTekstbox->alignment();
    Command(TTekstCommand::Bold)->setChecked(Format.fontWeight() > QFont::Normal);
    Command(TTekstCommand::Italic)->setChecked(Format.fontItalic());
    Command(TTekstCommand::Underline)->setChecked(Format.fontUnderline());
    Command(TTekstCommand::StrikeOut)->setChecked(Format.fontStrikeOut());
    Command(TTekstCommand::Bullets)->setChecked(Cursor.currentList() != nullptr);
    // Justified text checks the left alignment button.
    Command(TTekstCommand::AlignLeft)->setChecked(Align & (Qt::AlignLeft | Qt::AlignJustify));
    Command(TTekstCommand::Center)->setChecked(Align & Qt::AlignHCenter);
    Command(TTekstCommand::AlignRight)->setChecked(Align & Qt::AlignRight);
    // Cut, Copy and Delete need a selection. Paste and Select All stay enabled.
    for (const TTekstCommand Which : { TTekstCommand::Cut, TTekstCommand::Copy, TTekstCommand::Delete })
        Command(Which)->setEnabled(Cursor.hasSelection());
    Command(TTekstCommand::Undo)->setEnabled(FTekstbox->document()->isUndoAvailable());
}

void TTekstform::ShowStatus()
{
    // Lines as they show on the screen: a paragraph wrapped over three lines counts three.
    const auto LinesOf = [](const QTextBlock& Block) {
        const QTextLayout* Layout = Block.layout();
        // A paragraph that has not been laid out yet counts as one line.
        return Layout && Layout->lineCount() > 0 ? Layout->lineCount() : 1;
    };
    const QTextCursor Cursor = FTekstbox->textCursor();
    const QTextBlock Current = Cursor.block();
    int Count = 0;
    int Line = 0;
    for (QTextBlock Block = FTekstbox->document()->begin(); Block.isValid(); Block = Block.next()) {
        if (Block == Current) {
            const QTextLayout* Layout = Block.layout();
            const QTextLine Within
                = Layout ? Layout->lineForTextPosition(Cursor.positionInBlock()) : QTextLine();
            // Line is counted from 0. For paragraphs of 3 and 2 screen lines with the caret on the
            // second line of the second, Line is 3+1=4 and Count ends at 5.
            Line = Count + (Within.isValid() ? Within.lineNumber() : 0);
        }
        Count += LinesOf(Block);
    }
    // The odd labels hold values; SetSprog writes the even ones.
    FStatus[1]->setText(QString::number(Count));
    // One is added, so the first line shows as 1.
    FStatus[3]->setText(QString::number(Line + 1) + u' ');
    // The column counts within the caret's screen line, starting at 0.
    FStatus[5]->setText(QString::number(std::max(Cursor.columnNumber(), 0)) + u' ');
}
