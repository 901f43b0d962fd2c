// The text box: a small stay-on-top note window with a formatted editor. The user writes text
// in fonts, sizes, styles and colours, and copies the editor's visible area as a picture to the
// clipboard, from where it is pasted into a picture. The font controls and the status line
// follow the caret; the editor's shortcuts work only while it has the keyboard focus.
#pragma once

#include "platform/Colors.h"
#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <QString>

#include <array>
#include <memory>
#include <span>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QTextCharFormat;
class QToolBar;
class QToolButton;
class QWidget;
class TColorPan;
class TFontSizeComboBox;
class TRammeGrundX;
class TReditCan;

// The editor's commands, in the order of their texts.
enum class TTekstCommand {
    Cut,
    Copy,
    Paste,
    SelectAll,
    Undo,
    Delete,
    Bold,
    Italic,
    Underline,
    StrikeOut,
    Bullets,
    AlignLeft,
    AlignRight,
    Center,
    Heading,
    Text,
};
constexpr int TekstCommandCount = int(TTekstCommand::Text) + 1;

class TTekstform : public TToolWindow
{
public:
    explicit TTekstform(TWindowContext& Context);
    ~TTekstform() override;

    void SetSprog(bool Engelsk) override;
    // Also keeps the width of the left panel and the editor's height, as the window's size.
    void StorePlace() const override;

    // Runs one of the editor's commands as its button, menu entry or shortcut does.
    void Run(TTekstCommand Command);
    QAction* Command(TTekstCommand Command) const
    {
        EnsureBuilt();
        return FCommands[std::size_t(Command)];
    }

    // Chooses a font name or a size as the user does in the lists; a size button.
    void ChooseName(const QString& Name);
    void ChooseSize(int Size);
    void SizeButton(int Size);
    // "T" and "O": the standard text and heading.
    void StandardText();
    void StandardHeading();
    // A click on the colour grid: the field's colour becomes the foreground (left button) and
    // the selection takes the foreground colour.
    void GridClicked(bool LeftButton, int FeltNr);
    // A click on the text's or the heading's colour field takes the grid's foreground colour.
    void TextColourClicked();
    void HeadingColourClicked();
    TColor TextColour() const { return FTextColour; }
    TColor HeadingColour() const { return FHeadingColour; }
    // The grid's foreground colour.
    TColor GridColour() const;
    // The copy-as-picture button: the editor's area within its frame goes to the clipboard.
    bool CopyAsPicture();
    // Brings the controls and the status line up to the caret's place and format.
    void FollowCaret();

    // Last font listed in the name list and in the size list.
    QString OldFontname;
    QString OldFontSizname;

    // The controls, made when the box is first shown or reached.
    TReditCan* Tekstbox() const { return BuiltControl(*this, FTekstbox); }
    TColorPan* ColorGrid1() const { return BuiltControl(*this, FColorGrid1); }
    QComboBox* FontName() const { return BuiltControl(*this, FFontName); }
    TFontSizeComboBox* FontSize() const { return BuiltControl(*this, FFontSize); }
    QLabel* FontNameLabel() const { return BuiltControl(*this, FFontNameLabel); }
    QLabel* FontSizeLabel() const { return BuiltControl(*this, FFontSizeLabel); }
    QToolButton* HeadingButton() const { return BuiltControl(*this, FHeadingButton); }
    TColorPan* TextField() const { return BuiltControl(*this, FTextField); }
    QAction* PictureAction() const { return BuiltControl(*this, FPictureAction); }
    QSplitter* Across() const { return BuiltControl(*this, FAcross); } // the left panel | the editor
    QSplitter* Down() const { return BuiltControl(*this, FDown); } // the editor above the area below
    // "Linie antal", count, "Linie", line, "Position", column.
    const std::array<QLabel*, 6>& Status() const { return BuiltControl(*this, FStatus); }

protected:
    void BuildControls() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildCommands();
    void SetCommandTexts(bool Engelsk);
    void BuildToolBar();
    // A panel of colour fields in Columns columns, clicked only as the window says.
    TColorPan* NewColourFields(QWidget* Parent, std::span<const TColor> Colours, int Columns);
    QWidget* BuildLeftPanel();
    QWidget* BuildFontControls(QWidget* Parent);
    QWidget* BuildStyleControls(QWidget* Parent);
    void BuildLayout();
    void ConnectEditor();
    void ApplyPanelSizes();
    // Merges a format into the selection (the word at the caret when nothing is selected).
    void MergeFormat(const QTextCharFormat& Format);
    void SetSelectionColour(TColor Colour);
    void ToggleBullets();
    // Selects the name in the name list and refills the size list, each only for a new name.
    void ListFont(const QString& Name);
    // The size in points at the caret.
    int CaretSize() const;
    void MarkGridColour(TColor Colour);
    void ShowStatus();
    void ShowCommandStates();
    // The command for a key pressed in the editor; none for keys the editor does not own.
    QAction* ShortcutCommand(const QKeyEvent& Key) const;

    std::array<QAction*, TekstCommandCount> FCommands {};
    TReditCan* FTekstbox = nullptr;
    TColorPan* FColorGrid1 = nullptr;
    QComboBox* FFontName = nullptr;
    TFontSizeComboBox* FFontSize = nullptr;
    QLabel* FFontNameLabel = nullptr;
    QLabel* FFontSizeLabel = nullptr;
    std::array<QToolButton*, 5> FSizeButtons {};
    QToolButton* FTextButton = nullptr;
    QToolButton* FHeadingButton = nullptr;
    TColorPan* FTextField = nullptr;
    TColorPan* FHeadingField = nullptr;
    QToolBar* FToolBar = nullptr;
    QToolButton* FCopyButton = nullptr;
    QAction* FInfoAction = nullptr;
    QAction* FPictureAction = nullptr;
    QMenu* FEditMenu = nullptr;
    QSplitter* FAcross = nullptr;
    QSplitter* FDown = nullptr;
    QStatusBar* FStatusBar = nullptr;
    std::array<QLabel*, 6> FStatus {};
    std::unique_ptr<TRammeGrundX> FFieldFrame;
    TColor FTextColour = clBlack;
    TColor FHeadingColour = clBlue;
    bool FFollowing = false;
};
