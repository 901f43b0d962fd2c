// The picture panel: a button panel that shows the picture files of one folder as thumbnails,
// one field per file, for the picture box and the cliché box.
//
// Reading a folder lists its picture files at once (the kinds come from util/PictureFiles) and
// then makes the thumbnails one file at a time while the event loop runs, so the program
// answers while a folder of large photographs loads; the fields fill as their thumbnails are
// made and OnProgress tells how far it is. A JPEG is decoded only at the reduced size its
// thumbnail needs. A file that cannot be read gets an empty field of size 0 x 0 and the
// loading goes on. A new reading, a new folder or new counts stop a reading that runs;
// StopLoading stops it and leaves the fields not made yet empty.
#pragma once

#include "controls/KnapPan.h"
#include "platform/ImageList.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

// Which files a picture panel lists; ftBegge lists every picture kind.
enum TFilType { ftBmp, ftJpg, ftIco, ftBegge };

// One file of the folder: its whole name without folder, and the picture's size (0 x 0 when
// it could not be read, or before its thumbnail is made).
struct TBilRec
{
    QString Filnavn;
    int Bredde = 0;
    int Hojde = 0;
};

// Where a picture of Width x Height goes in a thumbnail of Thumb pixels with Margen pixels
// inside its edge: shrunk to fit (never enlarged) when Scale is on, and centred in the free
// area with Centrer. Without Scale the picture keeps its size at the margin's corner. The
// rectangle's right and bottom are excluded.
TRect ThumbnailPlace(QSize Thumb, int Margen, int Width, int Height, bool Scale, bool Centrer);

class TBibPan : public TKnapPan
{
public:
    explicit TBibPan(QWidget* Parent = nullptr);
    ~TBibPan() override;

    // The folder shown; a new one is read at once once the panel has been painted.
    const QString& Bibliotek() const { return FBibliotek; }
    void SetBibliotek(const QString& Value);
    TFilType FilType() const { return FFilType; }
    void SetFilType(TFilType Value);
    // Centre each picture in its thumbnail; shrink pictures to fit.
    bool Centrer() const { return FCentrer; }
    void SetCentrer(bool Value);
    bool Scale() const { return FScale; }
    void SetScale(bool Value);
    // The background of a thumbnail.
    TColor FeltFarve() const { return FFeltFarve; }
    void SetFeltFarve(TColor Value);
    // The margin inside a thumbnail.
    VIMLO_PROPERTY(int, IndreMargen, 0)

    // The thumbnails, drawn into the fields by the panel's bitmap painter.
    TImageList& BibList() { return FBibList; }
    TBitmapX& BibBitmap() { return FBibBitmap; }

    // The files, in list order.
    const std::vector<TBilRec>& Bil() const { return FBil; }
    // A folder has been read.
    bool ListeLoaded() const { return FListeLoaded; }
    // Thumbnails are being made.
    bool Loading() const { return FTimer.isActive() || FPending; }

    // Loading progress, 0 at the start and 100 with the last thumbnail.
    std::function<void(TBibPan* Sender, std::uint8_t Procent)> OnProgress;
    // The last thumbnail was made, or the reading stopped.
    std::function<void(TBibPan* Sender)> OnLoaded;

    // Reads Bibliotek: lists its files, announces AntalIalt and starts making the thumbnails.
    void LoadListe();
    // Shows the folder Bnavn from its first file and reads it.
    void NytBibliotek(const QString& Bnavn);
    // A new grid (counts below 1 become 1), shown from the first file, read again once the
    // panel has been painted.
    void NyeFelterVL(int AVandret, int ALodret);
    void NewDirectory(int AntV, int AntL, const QString& Dir);
    // Makes every remaining thumbnail now (tests and benchmarks; the user never waits on it).
    void FinishLoading();
    // Stops making thumbnails; the fields not made yet stay empty.
    void StopLoading();

    // The file's name, with the folder in front when MedSti; empty for no such file.
    QString GetFilnavn(int FeltNr, bool MedSti) const;
    int GetBredde(int FeltNr) const;
    int GetHojde(int FeltNr) const;

    // The size of every thumbnail with the present field size.
    QSize ThumbnailSize() const;
    // The largest column and row counts at which a thumbnail is still 1 x 1 pixel or more in
    // a panel of this size.
    int MostColumns() const;
    int MostRows() const;

    // The picture files of Folder that Kind lists, in list order: by kind as the kinds are
    // numbered, then by name without regard to case. Only regular files are listed.
    static QStringList ListFiles(const QString& Folder, TFilType Kind);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Reload();
    void ResetPointer();
    void MakeNext();
    void Finished();
    void ReportProgress(int Done);
    TBitmap MakeThumbnail(const QString& FileName, TBilRec& Rec) const;

    QString FBibliotek;
    TFilType FFilType = ftBegge;
    bool FCentrer = true;
    bool FScale = true;
    TColor FFeltFarve = clBtnFace;
    std::vector<TBilRec> FBil;
    bool FListeLoaded = false;
    TImageList FBibList;
    TBitmapX FBibBitmap;
    QTimer FTimer;
    int FNext = 0; // the next file whose thumbnail is made
    bool FPending = false; // a reading waits for the first paint
};
