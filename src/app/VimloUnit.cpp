/*
 * Implements the picture window: a scroll area around a content widget that holds the picture
 * (Image) and, to its right, the pixel magnifier (MiniPic). The constructor makes the window the
 * active picture and counts it; for a new picture it also makes the bitmap, a name and a tab.
 * Discard or PictureWindowClosed undo the count once, and FClosed keeps closeEvent from doing it
 * again. Image's callbacks carry mouse positions, colour picks, copies, loads and scales to the
 * main window and its tool windows. Paint events seen by the event filter keep both magnifiers in
 * step, and the sizing methods size the frame from the picture plus the options' margins.
 */
#include "app/VimloUnit.h"

#include "app/Main.h"
#include "app/NewSheet.h"
#include "controls/ColorPan.h"
#include "controls/ControlTypes.h"
#include "lists/Kliche.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "windows/FarveBox.h"
#include "windows/SpmBox.h"
#include "windows/ZoomUnit.h"
#include "windows/toolprops/ToolPropUnit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

TFont BoldCourier(int Height)
{
    TFont Font;
    Font.SetName(QStringLiteral("Courier New"));
    Font.SetHeight(Height);
    Font.SetStyle(fsBold);
    return Font;
}

} // namespace

TVimloform::TVimloform(TMainform& Main)
    : FMain(Main)
{
    const TOptions& Opt = Main.Opt;
    FMiniPix = false;
    BuildBox();
    ConnectEvents();

    // Without an MDI area the widget gets no sub-window; Frame() is then null and the sizing acts
    // on the widget itself.
    if (QMdiArea* Area = Main.MdiArea()) {
        QMdiSubWindow* Sub = Area->addSubWindow(this);
        Sub->setAttribute(Qt::WA_DeleteOnClose);
        Sub->setWindowIcon(ProgramIcon());
        Sub->showMaximized();
    }

    // This count is taken back once, by either Discard or PictureWindowClosed.
    Main.SetActivePicture(this);
    ++Main.PictureCount;

    Image->SetSprog(Main.Engelsk() ? stEngelsk : stDansk);
    Image->move(Opt.MarginLeft(), Opt.MarginTop());
    // With SameTool the window takes the user's current tool; otherwise it takes the options' tool
    // number.
    Image->SetToolNr(Opt.SameTool ? Main.UserToolnummer : Opt.GToolNr);

    // Only a new picture gets a bitmap, a name and a tab here.
    if (!Main.NewImage)
        return;
    // The counter rises before the bitmap is tried, so a failed picture still uses up its number.
    // The third new picture, for example, is named with 3.
    ++Main.newPictureCount;
    const int Bredde = Opt.NewPictureWidth();
    const int Hojde = Opt.NewPictureHeight();
    // The Empty check also rejects a bitmap that is reported made but holds nothing.
    if (!Image->NewBitmap(Bredde, Hojde) || Image->Picture().Empty()) {
        // Takes the window back out of the count and, if it is active, clears the active picture
        // before the message is shown.
        Discard();
        ShowMessage(Main.Tekst(QStringLiteral("Billedet på %1 x %2 kunne ikke oprettes!"),
                            QStringLiteral("The picture of %1 x %2 could not be made!"))
                        .arg(Bredde)
                        .arg(Hojde));
        return;
    }
    MakeNewName();
    SetPNavn(PNavn);
    Main.AddTab(PNavn);
    if (Main.Tpform)
        Main.Tpform->OldToolNr = -1; // the new picture's pages are built anew
}

TVimloform::~TVimloform() = default;

void TVimloform::Discard()
{
    // A second call does nothing, so the count never falls twice.
    if (!FValid)
        return;
    FValid = false;
    // With FClosed set, a later closeEvent accepts at once, without asking to save or counting
    // down.
    FClosed = true; // nothing to undo at close: the window is no longer counted
    --FMain.PictureCount;
    if (FMain.GForm == this)
        FMain.SetActivePicture(nullptr);
}

void TVimloform::BuildBox()
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Box = new QScrollArea(this);
    Box->setFrameShape(QFrame::NoFrame);
    Box->setMinimumSize(1, 1);
    // Not widget-resizable, so FContent keeps the size UpdateContentSize gives it, and scroll bars
    // appear when that size is larger than the view.
    Box->setWidgetResizable(false);
    Box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PaintBackground(Box->viewport(), clAppWorkSpace);
    Layout->addWidget(Box);

    FContent = new QWidget;
    PaintBackground(FContent, clAppWorkSpace);
    Box->setWidget(FContent);

    // Image lies inside FContent at the margins that the constructor sets with move().
    Image = new TImagePic(FContent);
    Image->SetAutoDim(true);
    Image->setFocusPolicy(Qt::StrongFocus);
    PaintBackground(Image, clBtnFace);
    // The text tool writes in bold "Courier New", its extra texts a size smaller.
    Image->SetFont(BoldCourier(-13));
    Image->SetMerFont(BoldCourier(-11));
    Image->SetTekstBog(&TekstX1);
    Image->SetFarveMetode(fmInterval);
    Image->SetBorderCount(1);
    Image->SetPainting(false);
    TekstX1.SetAlignVandret(avVenstre);
    TekstX1.SetAlignLodret(alOppe);
    // The tool properties window's shadow box shows the painter's shadow.
    TekstX1.OnChange = [this](TTekstGrundX*) {
        if (FMain.Tpform)
            FMain.Tpform->ShowSkygge(TekstX1.SkyggeTekst());
    };

    BuildMiniPic();

    // The filter sees Image's resizes and paints, and right presses on the viewport and the empty
    // content around the picture.
    Image->installEventFilter(this);
    Box->viewport()->installEventFilter(this);
    FContent->installEventFilter(this);
    resize(377, 243);
}

void TVimloform::BuildMiniPic()
{
    // Hidden until the magnifier is turned on. It draws from Image and uses the main window's
    // shared ZoomRammeMini as its frame.
    MiniPic = new TPixelPic(FContent);
    MiniPic->hide();
    MiniPic->SetRamme(&FMain.ZoomRammeMini);
    MiniPic->SetGrafik(Image);
    MiniPic->resize(180, 180);
    MiniPic->OnMus = [this](TPixelPic*, int X, int Y) {
        // Puts the coordinates the magnifier reports into the status bar, in the same form the
        // picture uses.
        FMain.SetStatusXY(QStringLiteral("X: %1").arg(X), QStringLiteral("Y: %1").arg(Y));
    };
}

void TVimloform::ConnectEvents()
{
    Image->OnMusPos = [this](TImageCurs*, int X, int Y) {
        FMain.SetStatusXY(QStringLiteral("X: %1").arg(X), QStringLiteral("Y: %1").arg(Y));
    };
    Image->OnPosition = [this](TImageCurs*, int X, int Y) { FMain.ShowPosition(X, Y); };
    // The picture's cursor is also set on the magnifier and, while the focus zoom is on, on the
    // zoom window's field.
    Image->OnCursor = [this](TImageCurs*, TCursor Value) {
        MiniPic->setCursor(ScreenCursor(Value));
        if (FFocusZoom && FMain.Zoomform)
            FMain.Zoomform->Zoomfelt->setCursor(ScreenCursor(Value));
    };
    Image->OnObjekt = [this](TImageCurs*, bool, int) { ObjektChanged(); };
    // The tab is found by the picture's name, so PNavn must match the name used in AddTab.
    Image->OnModifiedChange = [this](TImageCurs*, bool Modified) { FMain.MarkTab(PNavn, Modified); };
    Image->OnAutoPerform = [this](TImageCurs*, bool NewPicture) { AutoPerformed(NewPicture); };
    Image->OnPixelInfo = [this](TImageCurs*, int, int, std::uint8_t, std::uint8_t, std::uint8_t, TColor Farve,
                             Qt::MouseButton) { ColourPicked(Farve); };
    Image->OnLoad = [this](TImageCurs*, int B, int H) { PictureLoaded(B, H); };
    Image->OnScale = [this](TImageCurs*, int, int, double) { PictureScaled(); };
    Image->OnFriFocus = [this](TImageCurs*, bool& NoNew) {
        ShowMessage(FMain.Tekst(
            QStringLiteral("Fokus blyanten har opbrugt sin kapasitet!\nOmråder er blevet kopieret."),
            QStringLiteral("No more capacity!\nThe area has been copied.")));
        // After the message, NoNew is handed back as false.
        NoNew = false;
    };
    Image->OnCopy = [this](TImageCurs*, const TBitmap& Copied) {
        // A copy is shown in the tool properties window and, when clip saving is on, also written
        // to a file by SaveClip.
        if (FMain.Tpform)
            FMain.Tpform->ShowCopy(Copied, FMain.Shared.ShowClipboard);
        SaveClip(Copied);
    };
    Image->OnPoly = [this](TImageCurs*) {
        // Only the active picture's polygon count is shown.
        if (FMain.Tpform && FMain.ActiveImage() == Image)
            FMain.Tpform->ShowPolyCount(Image->PolyCount());
    };
}

void TVimloform::SetMiniPix(bool Value)
{
    FMiniPix = Value;
    // Turning either magnifier on gives ftNormal and turning it off gives ftMove, whatever the
    // other flag holds.
    Image->SetFocusType(Value ? ftNormal : ftMove);
    ShowZoomState();
}

void TVimloform::SetFocusZoom(bool Value)
{
    FFocusZoom = Value;
    Image->SetFocusType(Value ? ftNormal : ftMove);
    ShowZoomState();
}

void TVimloform::ShowZoomState()
{
    // Only the active window updates the zoom page.
    if (FMain.Tpform && FMain.GForm == this)
        FMain.Tpform->ShowZoomPage(FMiniPix, FFocusZoom);
}

void TVimloform::MakeNewName()
{
    static const char* const Extensions[] = { ".bmp", ".jpg", ".ico" };
    // A file type outside 0..2, or no NewSheet, falls back to ".bmp". With newPictureCount 3, type
    // 1 and English, the name is "Noname3.jpg".
    int Type = FMain.NewSheet ? FMain.NewSheet->FileType() : 0;
    if (Type < 0 || Type > 2)
        Type = 0;
    PNavn = (FMain.Engelsk() ? QStringLiteral("Noname") : QStringLiteral("UdenNavn"))
        + QString::number(FMain.newPictureCount) + QLatin1String(Extensions[Type]);
}

void TVimloform::SetPNavn(const QString& Navn)
{
    PNavn = Navn;
    setWindowTitle(Navn);
    if (QWidget* Sub = Frame())
        Sub->setWindowTitle(Navn);
}

QWidget* TVimloform::Frame() const
{
    // qobject_cast gives null when the parent is not an MDI sub-window.
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool TVimloform::Maximized() const
{
    const QWidget* Sub = Frame();
    return Sub ? Sub->isMaximized() : isMaximized();
}

void TVimloform::SetClientSize(int Width, int Height)
{
    // Nothing is done while the frame is maximized.
    if (Maximized())
        return;
    // Negative sizes become 0.
    const QSize Wanted(std::max(Width, 0), std::max(Height, 0));
    if (QWidget* Sub = Frame()) {
        // The frame's borders and title bar are what the frame is larger than its client.
        QLayout* Layout = Sub->layout();
        if (Layout)
            Layout->activate();
        // The frame keeps its extra size over the client: a 400 x 300 frame around a 380 x 270
        // client, asked for 200 x 100, becomes 220 x 130. Activating the layout first makes size()
        // reflect the client's current place.
        Sub->resize(Sub->size() - size() + Wanted);
        if (Layout)
            Layout->activate(); // places the client at once, also while the frame is hidden
    } else
        resize(Wanted);
}

void TVimloform::ResizeFormToPic()
{
    const TOptions& Opt = FMain.Opt;
    // Adds a margin on each side of the picture, both across and down.
    SetClientSize(Image->width() + 2 * Opt.MarginLeft(), Image->height() + 2 * Opt.MarginTop());
}

// ---- activation and close ----

void TVimloform::Activated()
{
    if (ReturnToTool)
        return; // a pick of the specific colour is running in this window
    FMain.SetActivePicture(this);
    FMain.TabFocus(PNavn);
    if (FMain.Opt.SameTool)
        Image->SetToolNr(FMain.UserToolnummer);
    FMain.ShowToolPage(Image->ToolNr());
    if (FMain.Tpform)
        FMain.Tpform->SetEleModified(true);
}

bool TVimloform::LukImage()
{
    // Asks whether to save the modified picture before closing. It returns true when the window
    // may close: "No" closes without saving, "Yes" closes only once the picture is saved, and any
    // other answer keeps the window open.
    const bool English = FMain.Engelsk();
    const QString Lines[] = { English ? QStringLiteral("The picture:") : QStringLiteral("Billedet:"),
        PNavn + (English ? QStringLiteral(" is modified!") : QStringLiteral(" er modificeret!")),
        English ? QStringLiteral("Do you want to save it?") : QStringLiteral("Skal det gemmes?") };
    int Answer = mrCancel;
    QPointer<TVimloform> Self(this);
    if (TSpmform* Spm = FMain.Spmform) {
        // The question window's three text lines are numbered from 1.
        for (int Nr = 1; Nr <= 3; ++Nr)
            Spm->Tekst(Nr, Lines[Nr - 1]);
        Answer = Spm->Ask();
    } else {
        Answer = MessageDlg(Lines[0] + u'\n' + Lines[1] + u'\n' + Lines[2], mkQuestion, mbYesNoCancel);
    }
    // The window may be deleted while the question is open; Self is then null, and false is
    // returned without touching any member.
    if (!Self)
        return false;
    switch (Answer) {
    case mrNo:
        return true;
    case mrYes:
        // The picture is kept when it was not saved (the dialog cancelled or the writing failed).
        return FMain.SavePicture(this);
    default:
        return false;
    }
}

void TVimloform::closeEvent(QCloseEvent* Event)
{
    // Already closed or discarded: accepted with no question and no further count.
    if (FClosed) {
        Event->accept();
        return;
    }
    if (Image->Modified()) {
        if (!LukImage()) {
            Event->ignore();
            return;
        }
        // Cleared once the user has agreed, so the picture is not asked about again.
        Image->SetModified(false);
    }
    Event->accept();
    PictureWindowClosed();
    // Deletes the sub-window, which takes this widget with it. deleteLater waits until this event
    // handler has returned.
    if (QWidget* Sub = Frame())
        Sub->deleteLater();
    else
        deleteLater();
}

void TVimloform::PictureWindowClosed()
{
    // FClosed is set first, so any later close is simply accepted.
    FClosed = true;
    if (FFocusZoom)
        CloseFocusZoom();
    --FMain.PictureCount;
    FMiniPix = false;
    FFocusZoom = false;
    MiniPic->hide();
    FMain.RemoveTab(PNavn);
    FMain.SetStatusXY(QStringLiteral("X:"), QStringLiteral("Y:"));
    FMain.SetActivePicture(nullptr);
}

bool TVimloform::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Image && Event->type() == QEvent::Resize) {
        UpdateContentSize();
    } else if (Watched == Image && Event->type() == QEvent::Paint) {
        // What the picture shows changed: the magnifiers follow.
        const QRect R = static_cast<QPaintEvent*>(Event)->rect();
        // QRect's right() and bottom() are the last pixel inside, so +1 gives the edge just past
        // them: a 10 x 5 rect at 0,0 becomes 0, 0, 10, 5.
        TransferMagnifiers(Rect(R.left(), R.top(), R.right() + 1, R.bottom() + 1));
    } else if ((Watched == FContent || (Box && Watched == Box->viewport()))
        && Event->type() == QEvent::MouseButtonPress) {
        auto* Mouse = static_cast<QMouseEvent*>(Event);
        // A right press on the empty area opens the main popup menu and is used up; all other
        // events go on as usual.
        if (Mouse->button() == Qt::RightButton && FMain.PU) {
            FMain.PU->popup(Mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

// ---- picture events ----

void TVimloform::ObjektChanged()
{
    if (Image->ToolNr() == 101) { // the copy pencil has copied: back to the tool before it
        // Returns to the tool in OldToolNr, both in the picture and as the user's tool.
        Image->SetToolNr(OldToolNr);
        FMain.UserToolnummer = OldToolNr;
        FMain.ShowToolPage(OldToolNr);
    }
}

void TVimloform::HideMiniPix()
{
    FMiniPix = false;
    // With FMiniPix already false, MiniBitmap hides the magnifier and sizes the window back to the
    // picture.
    MiniBitmap(true, false);
}

void TVimloform::CloseFocusZoom()
{
    if (FMain.Zoomform)
        FMain.Zoomform->close();
    SetFocusZoom(false);
}

void TVimloform::TransferMagnifiers(const TRect& Area)
{
    if (FMiniPix)
        MiniPic->Transfer(Area);
    // The zoom window is updated only while its field shows this window's Image.
    if (FFocusZoom && FMain.Zoomform && FMain.Zoomform->Zoomfelt->Grafik() == Image)
        FMain.Zoomform->Zoomfelt->Transfer(Area);
}

void TVimloform::AutoPerformed(bool NewPicture)
{
    // An unchanged picture has its whole area copied into the magnifiers; after a new picture,
    // both magnifiers are closed.
    if (!NewPicture) {
        TransferMagnifiers(Rect(0, 0, Image->width(), Image->height()));
        return;
    }
    if (FMiniPix)
        HideMiniPix();
    if (FFocusZoom)
        CloseFocusZoom();
}

void TVimloform::PictureLoaded(int B, int H)
{
    // Saved before HideMiniPix clears FMiniPix. If the magnifier was shown, HideMiniPix's
    // MiniBitmap does the resizing from the new Image size.
    const bool WasMini = FMiniPix;
    if (FMiniPix)
        HideMiniPix();
    else
        SetClientSize(B + 2 * FMain.Opt.MarginLeft(), H + 2 * FMain.Opt.MarginTop());
    if (FFocusZoom)
        CloseFocusZoom();
    QPointer<TVimloform> Self(this);
    // Handling pending events can close this window; after that, Self is null and nothing more is
    // touched.
    ProcessPendingEvents();
    if (!Self || !WasMini)
        return;
    // The magnifier comes back through the zoom command, sized for the new picture, unless
    // the new picture is beyond the options' limits.
    FMain.MiniPixOn(this);
}

void TVimloform::PictureScaled()
{
    if (FMiniPix)
        HideMiniPix();
    if (FFocusZoom)
        CloseFocusZoom();
}

void TVimloform::ShowColourBox(TColor Farve)
{
    if (!FMain.Farveform)
        return;
    // The colour window is shown first if it is hidden.
    if (!FMain.Farveform->Visible())
        FMain.Farveform->ShowWindow();
    FMain.Farveform->SetOutFarve(Farve, true, true);
}

void TVimloform::ColourPicked(TColor Farve)
{
    // There are three cases. A one-shot pick shows the colour and returns to the earlier tool.
    // With the picker tool itself, the colour is also passed to the tool properties. A pick for a
    // specific colour sets the meta colour and returns to the tool.
    if (OnlyColor) {
        OnlyColor = false;
        ShowColourBox(Farve);
        Image->SetToolNr(OldToolNr);
    } else if (!ReturnToTool) {
        ShowColourBox(Farve); // the colour picker tool itself: it stays chosen
        if (FMain.Tpform && FMain.Farveform)
            FMain.Tpform->SetPixelFarve(FMain.Farveform->OutFarve());
    } else {
        // Cleared so Activated stops skipping its work in this window.
        ReturnToTool = false;
        Image->SetMetaFarve(Farve);
        FMain.ShowMetaFarve(Farve);
        Image->SetToolNr(OldToolNr);
    }
}

// ---- clips ----

QString TVimloform::NextClipName(const QString& Folder, int& Count)
{
    // Count is the last clip number used; the search starts at Count + 1 (at least 0). With Count
    // 6 and "Klip_0007.bmp" taken, it returns "Klip_0008.bmp" and sets Count to 8. Numbers are
    // padded to four digits, and larger numbers simply grow.
    auto NameOf = [&Folder](int Number) {
        return Folder + QStringLiteral("/Klip_") + QStringLiteral("%1").arg(Number, 4, 10, QLatin1Char('0'))
            + QStringLiteral(".bmp");
    };
    // At INT_MAX an empty name is returned, so the number never overflows.
    if (Count == INT_MAX)
        return {};
    int Number = std::max(Count + 1, 0);
    QString Name = NameOf(Number);
    while (QFileInfo::exists(Name)) {
        if (Number == INT_MAX)
            return {};
        Name = NameOf(++Number);
    }
    Count = Number;
    return Name;
}

void TVimloform::SaveClip(const TBitmap& Copied)
{
    if (!FMain.Shared.gemKlip)
        return;
    // The bitmap is encoded once and reused for each try.
    const QByteArray Data = Copied.SaveToData();
    QString Name;
    QString Error;
    bool Existed = true;
    // A clip never replaces a file: a name taken after it was chosen makes the next one used.
    while (Existed) {
        Name = NextClipName(FMain.KlipbordBib, FMain.KlipbordCount);
        if (Name.isEmpty()) {
            Error = QStringLiteral("No free clip number.");
            break;
        }
        // After a failed write, the loop goes on only while Existed stays true; any other failure
        // ends it and the error is shown.
        if (WriteNewFile(Name, Data, &Existed, &Error)) {
            if (FMain.Klicheform)
                FMain.Klicheform->BkKnapClick();
            return;
        }
    }
    ShowMessage(FMain.Tekst(QStringLiteral("Fejl: Filen kunne ikke gemmes!"),
                    QStringLiteral("Error: The file was not saved!"))
        + u'\n' + Name + u'\n' + Error);
}

// ---- layout ----

int TVimloform::MiniDim(int Width, int Height)
{
    // The larger side picks the cell size. A 50 x 20 picture has side 50, which is at most 64, so
    // cells of 8; a 16 x 16 picture gets 16; any side above 160 gets 2.
    const int Side = std::max(Width, Height);
    struct TStep
    {
        int UpTo;
        int Dim;
    };
    static constexpr TStep Steps[]
        = { { 16, 16 }, { 24, 12 }, { 32, 10 }, { 64, 8 }, { 80, 6 }, { 128, 4 }, { 160, 3 } };
    for (const TStep& Step : Steps)
        if (Side <= Step.UpTo)
            return Step.Dim;
    return 2;
}

int TVimloform::GetMiniDim() const
{
    return MiniDim(Image->width(), Image->height());
}

void TVimloform::MiniBitmap(bool NyeDim, bool AutoFeltDim)
{
    // Without NyeDim, nothing changes.
    if (!NyeDim)
        return;
    const TOptions& Opt = FMain.Opt;
    const int W = Image->width();
    const int H = Image->height();
    if (FMiniPix) {
        // One cell per pixel of the picture, beside it.
        MiniPic->Felter().SetAntalV(W);
        MiniPic->Felter().SetAntalL(H);
        if (AutoFeltDim)
            MiniPic->SetFeltDim(GetMiniDim());
        // The magnifier sits to the right of the picture, one margin after it: x = margin + W +
        // margin.
        MiniPic->move(2 * Opt.MarginLeft() + W, Opt.MarginTop());
        // Width is margin, picture, margin, magnifier and margin; height is the magnifier plus the
        // top and bottom margins.
        SetClientSize(MiniPic->width() + 3 * Opt.MarginLeft() + W, MiniPic->height() + 2 * Opt.MarginTop());
    } else {
        // Gives back the magnifier's cell dimensions, and the window shrinks to the picture alone.
        MiniPic->FreeDim();
        SetClientSize(W + 2 * Opt.MarginLeft(), H + 2 * Opt.MarginTop());
    }
    MiniPic->setVisible(FMiniPix);
    UpdateContentSize();
}

QRect TVimloform::MiniRect() const
{
    // isVisibleTo(this) ignores whether the window itself is shown; a hidden magnifier gives an
    // empty rect, which UpdateContentSize leaves out.
    return MiniPic->isVisibleTo(this) ? MiniPic->geometry() : QRect();
}

void TVimloform::UpdateContentSize()
{
    if (!FContent)
        return;
    const TOptions& Opt = FMain.Opt;
    // The content covers the picture plus a margin to the right and below, and the magnifier too
    // when it is shown, so the scroll area can reach both.
    int W = Image->x() + Image->width() + Opt.MarginLeft();
    int H = Image->y() + Image->height() + Opt.MarginTop();
    const QRect Mini = MiniRect();
    if (!Mini.isEmpty()) {
        W = std::max(W, Mini.x() + Mini.width() + Opt.MarginLeft());
        H = std::max(H, Mini.y() + Mini.height() + Opt.MarginTop());
    }
    FContent->resize(W, H);
}
