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

QIcon DrawnIcon(TPaint Paint)
{
    QPixmap Image(16, 16);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setPen(Qt::black);
    Paint(P);
    return QIcon(Image);
}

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
    static constexpr int Lengths[4] = { 14, 9, 14, 9 };
    for (int I = 0; I < 4; ++I) {
        const int L = Lengths[I];
        const int X = Align == Qt::AlignLeft ? 1 : (Align == Qt::AlignRight ? 15 - L : (16 - L) / 2);
        P.drawLine(X, 2 + 4 * I, X + L - 1, 2 + 4 * I);
    }
}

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
                P.drawEllipse(1, 2 + 5 * I, 2, 2);
                P.drawLine(6, 3 + 5 * I, 14, 3 + 5 * I);
            }
        });
    default:
        return {};
    }
}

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

void TTekstform::BuildCommands()
{
    for (int I = 0; I < TekstCommandCount; ++I) {
        const auto Which = TTekstCommand(I);
        auto* Action = new QAction(CommandImage(Which), QString(), this);
        FCommands[std::size_t(I)] = Action;
        connect(Action, &QAction::triggered, this, [this, Which] { Run(Which); });
    }
    for (const TTekstCommand Which : { TTekstCommand::Bold, TTekstCommand::Italic, TTekstCommand::Underline,
             TTekstCommand::StrikeOut, TTekstCommand::Bullets, TTekstCommand::AlignLeft,
             TTekstCommand::Center, TTekstCommand::AlignRight })
        Command(Which)->setCheckable(true);

    // The edit commands: the copy button's drop-down and the editor's pop-up menu.
    EditMenu = new QMenu(this);
    for (const TTekstCommand Which : { TTekstCommand::Cut, TTekstCommand::Copy, TTekstCommand::Paste,
             TTekstCommand::SelectAll, TTekstCommand::Undo, TTekstCommand::Delete })
        EditMenu->addAction(Command(Which));
    EditMenu->addSeparator();
    EditMenu->addAction(Command(TTekstCommand::StrikeOut));
}

void TTekstform::BuildToolBar()
{
    ToolBar = new QToolBar(this);
    ToolBar->setIconSize(QSize(16, 16));
    CopyButton = new QToolButton(ToolBar);
    CopyButton->setIcon(CommandImage(TTekstCommand::Copy));
    CopyButton->setMenu(EditMenu);
    CopyButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(CopyButton, &QToolButton::clicked, this, [this] { Run(TTekstCommand::Copy); });
    ToolBar->addWidget(CopyButton);
    ToolBar->addSeparator();
    for (const TTekstCommand Which : { TTekstCommand::Bold, TTekstCommand::Italic, TTekstCommand::Underline })
        ToolBar->addAction(Command(Which));
    ToolBar->addSeparator();
    for (const TTekstCommand Which : { TTekstCommand::AlignLeft, TTekstCommand::Center,
             TTekstCommand::AlignRight, TTekstCommand::Bullets })
        ToolBar->addAction(Command(Which));
    ToolBar->addSeparator();
    InfoAction = ToolBar->addAction(InformationImage(), QStringLiteral("Information"));
    InfoAction->setToolTip(QStringLiteral("Information"));
    PictureAction = ToolBar->addAction(PictureImage(), QString());
    connect(InfoAction, &QAction::triggered, this,
        [this] { Context().HelpInfoNew(QStringLiteral("Tekstboks")); });
    connect(PictureAction, &QAction::triggered, this, [this] { CopyAsPicture(); });
}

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
        Action->setIconText(Caption);
        Action->setToolTip(QString::fromUtf8(Engelsk ? Texts.EnglishHint : Texts.DanishHint));
    }
}

void TTekstform::ConnectEditor()
{
    Tekstbox->installEventFilter(this);
    connect(Tekstbox, &QTextEdit::customContextMenuRequested, this,
        [this](const QPoint& At) { EditMenu->popup(Tekstbox->mapToGlobal(At)); });
    connect(Tekstbox, &QTextEdit::cursorPositionChanged, this, [this] { FollowCaret(); });
    connect(Tekstbox, &QTextEdit::currentCharFormatChanged, this, [this] { FollowCaret(); });
    connect(Tekstbox, &QTextEdit::selectionChanged, this, [this] { FollowCaret(); });
    connect(Tekstbox, &QTextEdit::textChanged, this, [this] { FollowCaret(); });
    connect(
        FontName, &QComboBox::activated, this, [this](int Index) { ChooseName(FontName->itemText(Index)); });
    FontSize->OnNyFontsize = [this](TFontSizeComboBox*, int Size) { ChooseSize(Size); };
}

// ---- shortcuts ----

QAction* TTekstform::ShortcutCommand(const QKeyEvent& Key) const
{
    const QKeyCombination Pressed(Key.modifiers() & ~Qt::KeypadModifier, Qt::Key(Key.key()));
    for (int I = 0; I < TekstCommandCount; ++I)
        if (CommandTexts[std::size_t(I)].Key == Pressed && Pressed.key() != Qt::Key(0)
            && Pressed.key() != Qt::Key_Delete) // Delete with no selection deletes a character
            return FCommands[std::size_t(I)];
    return nullptr;
}

bool TTekstform::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Tekstbox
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
    QTextCharFormat Format;
    switch (Which) {
    case TTekstCommand::Cut:
        Tekstbox->cut();
        break;
    case TTekstCommand::Copy:
        Tekstbox->copy();
        break;
    case TTekstCommand::Paste:
        Tekstbox->paste();
        break;
    case TTekstCommand::SelectAll:
        Tekstbox->selectAll();
        break;
    case TTekstCommand::Undo:
        Tekstbox->undo();
        break;
    case TTekstCommand::Delete:
        Tekstbox->textCursor().removeSelectedText();
        break;
    case TTekstCommand::Bold:
        Format.setFontWeight(Tekstbox->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        MergeFormat(Format);
        break;
    case TTekstCommand::Italic:
        Format.setFontItalic(!Tekstbox->fontItalic());
        MergeFormat(Format);
        break;
    case TTekstCommand::Underline:
        Format.setFontUnderline(!Tekstbox->fontUnderline());
        MergeFormat(Format);
        break;
    case TTekstCommand::StrikeOut:
        Format.setFontStrikeOut(!Tekstbox->currentCharFormat().fontStrikeOut());
        MergeFormat(Format);
        break;
    case TTekstCommand::Bullets:
        ToggleBullets();
        break;
    case TTekstCommand::AlignLeft:
        Tekstbox->setAlignment(Qt::AlignLeft);
        break;
    case TTekstCommand::AlignRight:
        Tekstbox->setAlignment(Qt::AlignRight);
        break;
    case TTekstCommand::Center:
        Tekstbox->setAlignment(Qt::AlignHCenter);
        break;
    case TTekstCommand::Heading:
        StandardHeading();
        break;
    case TTekstCommand::Text:
        StandardText();
        break;
    }
    FollowCaret();
}

void TTekstform::MergeFormat(const QTextCharFormat& Format)
{
    Tekstbox->mergeCurrentCharFormat(Format);
}

void TTekstform::SetSelectionColour(TColor Colour)
{
    QTextCharFormat Format;
    Format.setForeground(ToQColor(Colour));
    MergeFormat(Format);
}

void TTekstform::ToggleBullets()
{
    QTextCursor Cursor = Tekstbox->textCursor();
    if (QTextList* List = Cursor.currentList()) {
        List->remove(Cursor.block());
        QTextBlockFormat Block = Cursor.blockFormat();
        Block.setIndent(0);
        Cursor.setBlockFormat(Block);
    } else {
        Cursor.createList(QTextListFormat::ListDisc);
    }
}

void TTekstform::ChooseName(const QString& Name)
{
    QTextCharFormat Format;
    Format.setFontFamilies({ Name });
    MergeFormat(Format);
    ListFont(Name);
    const int Size
        = FontSize->SetSizeOrFirst(int(std::lround(Tekstbox->currentCharFormat().fontPointSize())));
    if (Size > 0)
        ChooseSize(Size);
}

void TTekstform::ChooseSize(int Size)
{
    if (Size <= 0)
        return;
    QTextCharFormat Format;
    Format.setFontPointSize(Size);
    MergeFormat(Format);
}

void TTekstform::SizeButton(int Size)
{
    if (FontSize->SetSize(Size))
        ChooseSize(Size);
}

void TTekstform::StandardText()
{
    SizeButton(10);
    SetSelectionColour(FTextColour);
}

void TTekstform::StandardHeading()
{
    SizeButton(12);
    SetSelectionColour(FHeadingColour);
}

TColor TTekstform::GridColour() const
{
    return ColorGrid1->Farve();
}

void TTekstform::GridClicked(bool LeftButton, int FeltNr)
{
    if (LeftButton && FeltNr >= 0 && FeltNr < 16)
        ColorGrid1->NyFarve(ColorGrid1->GetColor(FeltNr));
    SetSelectionColour(GridColour());
    FollowCaret();
}

void TTekstform::TextColourClicked()
{
    FTextColour = GridColour();
    TextField->FarveFelt(0, FTextColour);
}

void TTekstform::HeadingColourClicked()
{
    FHeadingColour = GridColour();
    HeadingField->FarveFelt(0, FHeadingColour);
}

bool TTekstform::CopyAsPicture()
{
    return Tekstbox->KopierCan(Rect(0, 0, Tekstbox->width() - 4, Tekstbox->height() - 4));
}

// ---- following the caret ----

void TTekstform::ListFont(const QString& Name)
{
    if (Name.compare(OldFontname, Qt::CaseInsensitive) != 0) {
        OldFontname = Name;
        QStringList Names;
        for (int I = 0; I < FontName->count(); ++I)
            Names << FontName->itemText(I);
        FontName->setCurrentIndex(FontNameIndex(Names, Name));
    }
    if (Name.compare(OldFontSizname, Qt::CaseInsensitive) != 0) {
        OldFontSizname = Name;
        FontSize->SetFontName(Name);
    }
}

int TTekstform::CaretSize() const
{
    const double Points = Tekstbox->currentCharFormat().fontPointSize();
    return int(std::lround(Points > 0 ? Points : Tekstbox->font().pointSizeF()));
}

void TTekstform::FollowCaret()
{
    if (FFollowing)
        return;
    FFollowing = true;
    const QTextCharFormat Format = Tekstbox->currentCharFormat();
    const QStringList Families = Format.fontFamilies().toStringList();
    const QString Family = Families.isEmpty() ? Tekstbox->font().family() : Families.first();
    ListFont(Family);
    FontSize->SetSizeOrFirst(CaretSize());
    const TColor Colour = FromQColor(
        Format.hasProperty(QTextFormat::ForegroundBrush) ? Format.foreground().color() : Qt::black);
    ColorGrid1->NyFarve(Colour);
    ColorGrid1->NyFarveBg(ColorGrid1->GetColor(15));
    MarkGridColour(Colour);
    ShowCommandStates();
    ShowStatus();
    FFollowing = false;
}

void TTekstform::MarkGridColour(TColor Colour)
{
    // The field of the foreground colour is down; none is for a colour not in the grid.
    for (int I = 0; I < 16; ++I)
        if (ColorGrid1->GetColor(I) == Colour) {
            if (!ColorGrid1->Down(I))
                ColorGrid1->SetKnapDown(I, true);
            return;
        }
    if (ColorGrid1->FunkNr() >= 0 && ColorGrid1->Down(ColorGrid1->FunkNr()))
        ColorGrid1->SetKnapDown(ColorGrid1->FunkNr(), false);
}

void TTekstform::ShowCommandStates()
{
    const QTextCursor Cursor = Tekstbox->textCursor();
    const QTextCharFormat Format = Tekstbox->currentCharFormat();
    const Qt::Alignment Align = Tekstbox->alignment();
    Command(TTekstCommand::Bold)->setChecked(Format.fontWeight() > QFont::Normal);
    Command(TTekstCommand::Italic)->setChecked(Format.fontItalic());
    Command(TTekstCommand::Underline)->setChecked(Format.fontUnderline());
    Command(TTekstCommand::StrikeOut)->setChecked(Format.fontStrikeOut());
    Command(TTekstCommand::Bullets)->setChecked(Cursor.currentList() != nullptr);
    Command(TTekstCommand::AlignLeft)->setChecked(Align & (Qt::AlignLeft | Qt::AlignJustify));
    Command(TTekstCommand::Center)->setChecked(Align & Qt::AlignHCenter);
    Command(TTekstCommand::AlignRight)->setChecked(Align & Qt::AlignRight);
    for (const TTekstCommand Which : { TTekstCommand::Cut, TTekstCommand::Copy, TTekstCommand::Delete })
        Command(Which)->setEnabled(Cursor.hasSelection());
    Command(TTekstCommand::Undo)->setEnabled(Tekstbox->document()->isUndoAvailable());
}

void TTekstform::ShowStatus()
{
    // Lines as they show on the screen: a paragraph wrapped over three lines counts three.
    const auto LinesOf = [](const QTextBlock& Block) {
        const QTextLayout* Layout = Block.layout();
        return Layout && Layout->lineCount() > 0 ? Layout->lineCount() : 1;
    };
    const QTextCursor Cursor = Tekstbox->textCursor();
    const QTextBlock Current = Cursor.block();
    int Count = 0;
    int Line = 0;
    for (QTextBlock Block = Tekstbox->document()->begin(); Block.isValid(); Block = Block.next()) {
        if (Block == Current) {
            const QTextLayout* Layout = Block.layout();
            const QTextLine Within
                = Layout ? Layout->lineForTextPosition(Cursor.positionInBlock()) : QTextLine();
            Line = Count + (Within.isValid() ? Within.lineNumber() : 0);
        }
        Count += LinesOf(Block);
    }
    Status[1]->setText(QString::number(Count));
    Status[3]->setText(QString::number(Line + 1) + u' ');
    Status[5]->setText(QString::number(std::max(Cursor.columnNumber(), 0)) + u' ');
}
