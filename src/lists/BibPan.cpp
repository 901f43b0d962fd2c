/*
 * Lists a folder's picture files and makes their thumbnails for a button panel that shows them in
 * fields. LoadListe fills FBil with file names and resets the thumbnail list FBibList, which
 * FBibBitmap draws into the fields. A repeating zero-interval timer calls MakeNext, which makes
 * one thumbnail per run of the event loop and reports progress, so the window stays responsive.
 * Before the first paint the fields have no size, so FPending holds the making back until
 * paintEvent starts it. Each file's width and height are filled in only when its thumbnail is
 * made.
 */
#include "lists/BibPan.h"

#include "controls/FramedControls.h" // TransparentColour
#include "platform/JpegCodec.h"
#include "platform/Numerics.h"
#include "util/PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace {

bool Listed(TPictureKind Kind, TFilType FilType)
{
    // ftBegge lists any picture kind the program knows; a file whose kind is None is never listed.
    switch (FilType) {
    case ftBmp:
        return Kind == TPictureKind::Bmp;
    case ftJpg:
        return Kind == TPictureKind::Jpeg;
    case ftIco:
        return Kind == TPictureKind::Ico;
    case ftBegge:
        break;
    }
    return Kind != TPictureKind::None;
}

// The picture of a file for its thumbnail: a JPEG decoded at the smallest size that still
// covers AtLeast, every other kind whole (an icon's transparent pixels in the program's
// transparent colour). Full gets the picture's own size; False when it cannot be read.
bool ReadForThumbnail(const QString& FileName, QSize AtLeast, QImage& Picture, QSize& Full)
{
    if (PictureKindOf(FileName) == TPictureKind::Jpeg)
        return ReadJpegFileReduced(FileName, AtLeast, Picture, Full);
    TBitmap Whole;
    if (!LoadPictureFile(FileName, Whole, { .IconTransparent = TransparentColour }))
        return false;
    Picture = Whole.Image();
    Full = Picture.size();
    return !Picture.isNull();
}

} // namespace

// Scales a picture of Width by Height to fit the thumbnail inside the margins, never enlarging it.
// For example, with Thumb 100x80 and margin 4, the free area is 92x72. A 200x100 picture gets
// factors 0.46 and 0.72, so W=92 and H=46, and centred T=13, giving (4,17)-(96,63). Without
// scaling the picture keeps its own size at the origin.
TRect ThumbnailPlace(QSize Thumb, int Margen, int Width, int Height, bool Scale, bool Centrer)
{
    if (!Scale)
        return Rect(0, 0, std::max(Width, 0), std::max(Height, 0));
    const int Free = Thumb.width() - 2 * Margen; // c
    const int FreeH = Thumb.height() - 2 * Margen; // f
    if (Width <= 0 || Height <= 0 || Free <= 0 || FreeH <= 0)
        return Rect(Margen, Margen, Margen, Margen);
    const double FactorX = Free < Width ? double(Free) / Width : 1.0;
    const double FactorY = FreeH < Height ? double(FreeH) / Height : 1.0;
    const double Factor = std::min(FactorX, FactorY);
    const int W = std::max(Round(Width * Factor), 1);
    const int H = std::max(Round(Height * Factor), 1);
    int L = 0;
    int T = 0;
    if (Centrer) {
        L = W < Free ? (Free - W) / 2 : 0;
        T = H < FreeH ? (FreeH - H) / 2 : 0;
    }
    return Rect(L + Margen, T + Margen, L + Margen + W, T + Margen + H);
}

TBibPan::TBibPan(QWidget* Parent)
    : TKnapPan(Parent)
{
    FBibBitmap.SetBitType(btUnikSimpel);
    FBibBitmap.SetBitmapListe(&FBibList);
    FBibBitmap.SetScale(true);
    FBibBitmap.SetCentrer(true);
    SetBitmapFelt(&FBibBitmap);
    SetAntalIalt(0);
    // An interval of 0 fires whenever the event loop is idle, so thumbnails are made one per
    // round.
    FTimer.setSingleShot(false);
    FTimer.setInterval(0);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { MakeNext(); });
}

TBibPan::~TBibPan()
{
    FTimer.stop();
}

// ---- settings that read the folder again once the panel has been painted ----

void TBibPan::Reload()
{
    // Before the first paint only the setting is stored; the first reading uses it.
    if (!FCompoPainted)
        return;
    LoadListe();
    Redraw();
}

void TBibPan::SetBibliotek(const QString& Value)
{
    if (Value == FBibliotek)
        return;
    FBibliotek = Value;
    Reload();
}

void TBibPan::SetFilType(TFilType Value)
{
    if (Value == FFilType)
        return;
    FFilType = Value;
    Reload();
}

void TBibPan::SetCentrer(bool Value)
{
    if (Value == FCentrer)
        return;
    FCentrer = Value;
    Reload();
}

void TBibPan::SetScale(bool Value)
{
    if (Value == FScale)
        return;
    FScale = Value;
    Reload();
}

void TBibPan::SetFeltFarve(TColor Value)
{
    if (Value == FFeltFarve)
        return;
    FFeltFarve = Value;
    Reload();
}

// ---- the folder ----

QStringList TBibPan::ListFiles(const QString& Folder, TFilType Kind)
{
    if (Folder.isEmpty())
        return {};
    // Hidden files are included, in case-insensitive name order.
    const QFileInfoList Entries = QDir(Folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    struct TEntry
    {
        int Kind;
        QString Name;
    };
    std::vector<TEntry> Found;
    for (const QFileInfo& Entry : Entries) {
        const TPictureKind Of = PictureKindOf(Entry.fileName());
        if (Entry.isFile() && Listed(Of, Kind))
            Found.push_back({ int(Of), Entry.fileName() });
    }
    // A stable sort groups the names by picture kind and keeps each group in name order.
    std::stable_sort(
        Found.begin(), Found.end(), [](const TEntry& A, const TEntry& B) { return A.Kind < B.Kind; });
    QStringList Names;
    for (const TEntry& Entry : Found)
        Names << Entry.Name;
    return Names;
}

QSize TBibPan::ThumbnailSize() const
{
    const int Bf = FRammeFelt ? std::max(FRammeFelt->Bredde(), 0) : 0;
    // The field size minus its frame on both sides and one pixel, never below 1. For example, a
    // 60x50 field with frame width 2 gives 55x45.
    return { std::max(FFeltBredde - 2 * Bf - 1, 1), std::max(FFeltHojde - 2 * Bf - 1, 1) };
}

void TBibPan::LoadListe()
{
    FTimer.stop();
    FPending = false;
    FBil.clear();
    FNext = 0;
    const QStringList Names = ListFiles(FBibliotek, FFilType);
    for (const QString& Name : Names)
        FBil.push_back({ Name, 0, 0 });
    // Once painted, the fields get their layout before the thumbnail size is taken from them.
    if (FCompoPainted)
        EnsureLayout();
    const QSize Thumb = ThumbnailSize();
    FBibList.SetSize(Thumb.width(), Thumb.height());
    FBibBitmap.SetBitmapListe(&FBibList);
    FListeLoaded = true;
    SetAntalIalt(int(FBil.size()));
    if (OnAntalIalt)
        OnAntalIalt(this, AntalIalt());
    ReportProgress(0);
    // An empty folder ends at once, and OnLoaded still fires.
    if (FBil.empty()) {
        Finished();
        return;
    }
    setCursor(Qt::BusyCursor);
    // The thumbnails are made once the panel shows: before that its fields have no size.
    FPending = !FCompoPainted;
    if (FCompoPainted)
        FTimer.start();
}

void TBibPan::paintEvent(QPaintEvent* Event)
{
    // Taken before the base class paints, to know whether this is the panel's first paint.
    const bool First = !FCompoPainted;
    TKnapPan::paintEvent(Event);
    if (First && FPending) {
        // The thumbnails waited for the fields' size.
        FPending = false;
        const QSize Thumb = ThumbnailSize();
        FBibList.SetSize(Thumb.width(), Thumb.height());
        FTimer.start();
    }
}

void TBibPan::ResetPointer()
{
    SetStartNr(0);
    // Back to the first entry with every field released.
    for (int I = 0; I < FeltCount(); ++I)
        InitUp(I);
}

void TBibPan::NytBibliotek(const QString& Bnavn)
{
    FBibliotek = Bnavn;
    ResetPointer();
    LoadListe();
    if (FCompoPainted)
        Redraw();
}

void TBibPan::NyeFelterVL(int AVandret, int ALodret)
{
    ResetPointer();
    // Clamped to what fits. For example, asking for 20 columns where 6 fit gives 6.
    SetAntalVandret(std::clamp(AVandret, 1, MostColumns()));
    SetAntalLodret(std::clamp(ALodret, 1, MostRows()));
    if (FCompoPainted) {
        ComputeFieldLayout();
        LoadListe();
        Redraw();
    }
}

void TBibPan::NewDirectory(int AntV, int AntL, const QString& Dir)
{
    FBibliotek = Dir;
    NyeFelterVL(AntV, AntL);
}

int TBibPan::MostColumns() const
{
    if (!FCompoBeregnet || FFeltRekt.Right <= FFeltRekt.Left)
        return MaxFeltSide;
    const int Bf = FRammeFelt ? std::max(FRammeFelt->Bredde(), 0) : 0;
    const int Gap = FRammeFelt ? std::max(FRammeFelt->AfstandLodret(), 0) : 0;
    const int Span = FFeltRekt.Right - FFeltRekt.Left;
    // Each field needs its frame twice plus 2 pixels, and fields are separated by Gap. For
    // example, a span of 300 with frame 2 and gap 4 gives 304 / 10 = 30, then capped at
    // MaxFeltSide.
    return std::clamp((Span + Gap) / (2 * Bf + 2 + Gap), 1, MaxFeltSide);
}

int TBibPan::MostRows() const
{
    if (!FCompoBeregnet || FFeltRekt.Bottom <= FFeltRekt.Top)
        return MaxFeltSide;
    const int Bf = FRammeFelt ? std::max(FRammeFelt->Bredde(), 0) : 0;
    const int Gap = FRammeFelt ? std::max(FRammeFelt->AfstandVandret(), 0) : 0;
    const int Span = FFeltRekt.Bottom - FFeltRekt.Top;
    return std::clamp((Span + Gap) / (2 * Bf + 2 + Gap), 1, MaxFeltSide);
}

// ---- making the thumbnails ----

TBitmap TBibPan::MakeThumbnail(const QString& FileName, TBilRec& Rec) const
{
    const QSize Thumb = QSize(FBibList.Width(), FBibList.Height());
    TBitmap Result(Thumb.width(), Thumb.height());
    // The field colour stays as the whole thumbnail when the file cannot be read, and the entry's
    // sizes stay 0.
    Result.Image().fill(ToQRgb(FFeltFarve));
    // The free area is measured on the field's inner size, one pixel more than the thumbnail.
    const QSize Inner = Thumb + QSize(1, 1);
    QImage Picture;
    QSize Full;
    const QSize Free(Inner.width() - 2 * FIndreMargen, Inner.height() - 2 * FIndreMargen);
    // A JPEG is decoded reduced only while scaling; the entry's sizes come from Full, the
    // picture's own size.
    if (!ReadForThumbnail(FileName, FScale ? Free : QSize(), Picture, Full) || Full.isEmpty())
        return Result;
    Rec.Bredde = Full.width();
    Rec.Hojde = Full.height();
    QPainter Painter(&Result.Image());
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const TRect Place = ThumbnailPlace(Inner, FIndreMargen, Full.width(), Full.height(), FScale, FCentrer);
    const QRect Target(Place.Left, Place.Top, Place.Right - Place.Left, Place.Bottom - Place.Top);
    if (FScale)
        Painter.drawImage(Target, Picture);
    else
        Painter.drawImage(Target.topLeft(), Picture); // whole, clipped by the thumbnail
    return Result;
}

void TBibPan::ReportProgress(int Done)
{
    if (!OnProgress)
        return;
    const int Count = int(FBil.size());
    // For example, 7 of 20 files done gives 35, and 1 of 3 gives 33.
    OnProgress(this, std::uint8_t(Count > 0 ? Round(double(Done) / Count * 100) : 0));
}

void TBibPan::MakeNext()
{
    if (FNext >= int(FBil.size())) {
        Finished();
        return;
    }
    const int Index = FNext++;
    TBilRec& Rec = FBil[std::size_t(Index)];
    const TBitmap Thumb = MakeThumbnail(QDir(FBibliotek).filePath(Rec.Filnavn), Rec);
    FBibList.Add(Thumb);
    // Only a field on the visible page is repainted.
    if (Index >= StartNr() && Index < StartNr() + Antal())
        RepaintFelt(Index - StartNr(), false);
    ReportProgress(FNext);
    if (FNext >= int(FBil.size()))
        Finished();
}

void TBibPan::Finished()
{
    FTimer.stop();
    unsetCursor();
    if (OnLoaded)
        OnLoaded(this);
}

void TBibPan::FinishLoading()
{
    FPending = false;
    // Makes every remaining thumbnail now; the last MakeNext calls Finished.
    while (FListeLoaded && FNext < int(FBil.size()))
        MakeNext();
}

void TBibPan::StopLoading()
{
    FPending = false;
    // The entries not yet made keep no thumbnail; FNext stays, so FinishLoading can still make
    // them.
    if (FTimer.isActive())
        Finished();
}

// ---- the files ----

QString TBibPan::GetFilnavn(int FeltNr, bool MedSti) const
{
    if (FeltNr < 0 || FeltNr >= int(FBil.size()))
        return {};
    const QString& Name = FBil[std::size_t(FeltNr)].Filnavn;
    // With MedSti the folder is joined to the name; an index outside the list gives an empty
    // string.
    return MedSti ? QDir(FBibliotek).filePath(Name) : Name;
}

int TBibPan::GetBredde(int FeltNr) const
{
    return FeltNr >= 0 && FeltNr < int(FBil.size()) ? FBil[std::size_t(FeltNr)].Bredde : 0;
}

int TBibPan::GetHojde(int FeltNr) const
{
    return FeltNr >= 0 && FeltNr < int(FBil.size()) ? FBil[std::size_t(FeltNr)].Hojde : 0;
}
