// The "Nyt" sheet, page 0 of the tool book: the size, count, margins and file type of new
// pictures, the quick-size buttons and the icon palette check box.
#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TMainform;

class TNewSheet : public QWidget
{
public:
    explicit TNewSheet(TMainform& Main);

    void SetSprog(bool Engelsk);
    // Puts Opt.GBredde, GHojde, GMargenL, GMargenV into the fields and "1" into the count.
    void LoadFromOptions();

    // The file type chosen: 0 bmp, 1 jpg, 2 ico.
    int FileType() const;
    void SetFileType(int Index);
    bool PalChecked() const;

    // Binds the buttons to the main window's file actions once they exist (called again by
    // the main window after it made its actions; buttons already bound stay as they are).
    void BindActions();
    // Puts Button under the file buttons.
    void AddButton(QWidget* Button);

    QLineEdit* Edit1 = nullptr; // width
    QLineEdit* Edit2 = nullptr; // height
    QLineEdit* Edit3 = nullptr; // count
    QLineEdit* Edit4 = nullptr; // "Top margin": Opt.GMargenL
    QLineEdit* Edit5 = nullptr; // "Venstre margin": Opt.GMargenV
    QCheckBox* palCheck = nullptr;
    QGroupBox* filtypeBox = nullptr;
    QGroupBox* NewGroup = nullptr; // "Egenskaber for nyt billede"
    // The quick sizes "16x16" .. "400x400".
    QList<QPushButton*> QuickSizes;
    QToolButton* NewButton = nullptr; // ANewVimlo, "Nyt billede"
    QToolButton* OpenButton = nullptr; // AOpenVimlo
    QToolButton* SaveAsButton = nullptr; // ASaveVimloAs

private:
    QLineEdit* MakeField(int MaxLength);
    void filtypeBoxClick();

    TMainform& FMain;
    QButtonGroup* FFileTypes = nullptr;
    QVBoxLayout* FButtons = nullptr; // the column of the file buttons
    QLabel* FLabels[5] = {};
};
