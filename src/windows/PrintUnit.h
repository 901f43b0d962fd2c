// The print dialog: the size of the print in percent of the picture, the left and top
// margins with the right and bottom ones computed, the number of copies, buttons that move
// and centre the picture, and a preview of the picture on the page at 1/16 of its size.
// All distances are printer dots. The main window's print command fills the dialog, shows
// it, reads it and prints (RunPrint); the printer set-up command is RunPrinterSetup.
#pragma once

#include "util/AlmenX.h"
#include "util/BitmapPrint.h"
#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

class QGroupBox;
class QHBoxLayout;
class QScrollArea;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TBitmap;

// The numbers the dialog shows for one state of its fields.
struct TPrintLayout
{
    int Width = 0; // printed picture, dots
    int Height = 0;
    int RightMargin = 0; // negative when the picture runs off the page
    int BottomMargin = 0;
    QSize PreviewPaper; // the paper at 1/16
    QRect PreviewPicture; // the picture on it at 1/16
};

// The layout update: the picture of PictureSize pixels printed at Procent percent with its
// top-left corner at Left, Top on a page of Paper dots.
TPrintLayout PrintLayout(QSize Paper, QSize PictureSize, int Procent, int Left, int Top);
// The margin that centres Picture dots on Paper dots (negative when the picture is larger).
int CentreMargin(int Paper, int Picture);
// A margin moved by Step dots, never below 0.
int MovedMargin(int Margin, int Step);

// The paper at 1/16 with the picture stretched onto its place.
class TPrintPreview : public QWidget
{
public:
    explicit TPrintPreview(QWidget* Parent = nullptr);
    void SetPicture(const QImage& Picture);
    void SetLayout(QSize Paper, const QRect& Picture);
    QSize Paper() const { return FPaper; }
    QRect PictureRect() const { return FPictureRect; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage FPicture;
    QSize FPaper;
    QRect FPictureRect;
};

class TPrintform : public TToolWindow
{
public:
    explicit TPrintform(TWindowContext& Context);
    ~TPrintform() override;

    void SetSprog(bool Engelsk) override;

    // The print component; it keeps its margins and copies between prints.
    TBitmapPrint& BitmapPrint() { return FBitmapPrint; }

    // The step of the move buttons: 10, 50 (at creation) or 100 dots.
    int flytInterval() const { return FflytInterval; }
    void SetflytInterval(int Value);

    // The picture shown in the preview; its size is the one the layout update prints.
    void SetPicture(const TBitmap& Picture);
    QSize PictureSize() const { return FPictureSize; }

    // The layout update: recomputes the printed size, the right and bottom margins and the
    // preview from the margins, the size and the paper (run on every change of those fields).
    void UpdateLayout();

    // Shows the dialog modally and returns QDialog::Accepted or Rejected. Tests set
    // OnShowModal to stand for the user; it is skipped when unassigned.
    std::function<int(TPrintform* Sender)> OnShowModal;
    int ShowModal();

    // The move and centre buttons.
    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();
    void CentreHorizontally();
    void CentreVertically();

    // Controls (named as the rest of the program knows them), made when the dialog is first
    // shown or reached.
    QLineEdit* Edit1() const { return BuiltControl(*this, FEdit1); } // left margin
    QLineEdit* Edit2() const { return BuiltControl(*this, FEdit2); } // top margin
    QLineEdit* Edit3() const { return BuiltControl(*this, FEdit3); } // right margin (computed)
    QLineEdit* Edit4() const { return BuiltControl(*this, FEdit4); } // bottom margin (computed)
    QLineEdit* Edit5() const { return BuiltControl(*this, FEdit5); } // copies
    QLineEdit* Edit6() const { return BuiltControl(*this, FEdit6); } // printed width
    QLineEdit* Edit7() const { return BuiltControl(*this, FEdit7); } // paper width
    QLineEdit* Edit8() const { return BuiltControl(*this, FEdit8); } // paper height
    QLineEdit* Edit9() const { return BuiltControl(*this, FEdit9); } // printed height
    QLineEdit* EditProcent() const { return BuiltControl(*this, FEditProcent); }
    const std::vector<QPushButton*>& SizeButtons() const
    {
        return BuiltControl(*this, FSizeButtons);
    } // 25 % .. 600 %
    const std::vector<QPushButton*>& StepButtons() const
    {
        return BuiltControl(*this, FStepButtons);
    } // 10, 50, 100
    QToolButton* LeftKnap() const { return BuiltControl(*this, FLeftKnap); }
    QToolButton* RightKnap() const { return BuiltControl(*this, FRightKnap); }
    QToolButton* UpKnap() const { return BuiltControl(*this, FUpKnap); }
    QToolButton* DownKnap() const { return BuiltControl(*this, FDownKnap); }
    QPushButton* centHknap() const { return BuiltControl(*this, FcentHknap); }
    QPushButton* centVknap() const { return BuiltControl(*this, FcentVknap); }
    QPushButton* okKnap() const { return BuiltControl(*this, FokKnap); }
    QPushButton* cancelKnap() const { return BuiltControl(*this, FcancelKnap); }
    TPrintPreview* Preview() const { return BuiltControl(*this, FPreview); }

protected:
    void BuildControls() override;

private:
    QWidget* Texted(QWidget* Control, const char* Danish, const char* English);
    QLabel* TextLabel(const char* Danish, const char* English);
    QGroupBox* PictureGroup();
    QGroupBox* MarginGroup();
    QHBoxLayout* MoveButtons();
    QGroupBox* InfoGroup();
    QScrollArea* PreviewArea();
    QHBoxLayout* Buttons();
    int Value(QLineEdit* Edit) const;
    void SetMargins(int Left, int Top);

    TBitmapPrint FBitmapPrint;
    TAlmenX FPF;
    int FflytInterval = 50;
    QSize FPictureSize;
    QLineEdit* FEdit1 = nullptr;
    QLineEdit* FEdit2 = nullptr;
    QLineEdit* FEdit3 = nullptr;
    QLineEdit* FEdit4 = nullptr;
    QLineEdit* FEdit5 = nullptr;
    QLineEdit* FEdit6 = nullptr;
    QLineEdit* FEdit7 = nullptr;
    QLineEdit* FEdit8 = nullptr;
    QLineEdit* FEdit9 = nullptr;
    QLineEdit* FEditProcent = nullptr;
    std::vector<QPushButton*> FSizeButtons;
    std::vector<QPushButton*> FStepButtons;
    QToolButton* FLeftKnap = nullptr;
    QToolButton* FRightKnap = nullptr;
    QToolButton* FUpKnap = nullptr;
    QToolButton* FDownKnap = nullptr;
    QPushButton* FcentHknap = nullptr;
    QPushButton* FcentVknap = nullptr;
    QPushButton* FokKnap = nullptr;
    QPushButton* FcancelKnap = nullptr;
    TPrintPreview* FPreview = nullptr;

    // Texts switched by the language.
    struct TText
    {
        QWidget* Control;
        QString Danish;
        QString English;
    };
    std::vector<TText> FTexts;
};

// The largest print bitmap, in pixels, the print command will make.
constexpr long long MaxPrintPixels = 1LL << 28;
