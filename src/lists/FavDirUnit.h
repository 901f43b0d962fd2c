// The favourites lists (favourite folders, favourite files): uncapped lists of paths kept
// in a text file and shown in a list box (TFavListBox), or in a submenu.
//
// File (favoritmapper.txt, favoritfiler.txt): no header; for each entry, top first, its
// caption and its path on two lines. An empty list is an empty file. The file is written
// after every change.
#pragma once

#include "lists/FavListBox.h"
#include "lists/MenuFiler.h"

#include <QPointer>

class TReopenFilerX : public TReopenBase
{
public:
    // Folders by default (Itemtype itBibliotek), with the settings of the folder list's
    // submenu; Filantal is 24 but limits nothing.
    explicit TReopenFilerX(QObject* Parent = nullptr);
    ~TReopenFilerX() override;

    // The list box it fills (not owned).
    TFavListBox* ListeBoks() const { return FListeBoks; }
    void SetListeBoks(TFavListBox* Value);

    // A submenu entry was chosen: the item, the entry's caption and path.
    std::function<void(QAction* Sender, const QString& Capnavn, const QString& Filnavn)> OnKlik;
    // A list box row was clicked or double-clicked (and its file or folder exists).
    std::function<void(TReopenFilerX* Sender, const QString& Capnavn, const QString& Filnavn)> OnListeKlik;
    std::function<void(TReopenFilerX* Sender, const QString& Capnavn, const QString& Filnavn)> OnDblListeKlik;

    // Loads the list from Itemfile (a missing file gives an empty list), pairing the lines:
    // an odd number of lines leaves the last entry with an empty path. Then refills the list
    // box. False only when the file exists but cannot be read.
    bool HentReopenFiler(QString* Error = nullptr);
    // Writes the list to Itemfile (nothing when it is empty). Entries whose caption or path
    // holds a line break are left out. False, with the reason in Error, when it fails.
    bool GemReopenFiler(QString* Error = nullptr);

    // Puts an entry at the top and refills the list box: nothing for an itFil path that is not
    // an existing file or for a path or caption holding a line break; an entry of the same
    // path, in any case, moves up instead of repeating. Does not save.
    void InsertItem(const QString& FNavn, const QString& MenuCaption);

    // Remove the first entry of that path or caption (ignoring case), or at Index, then save
    // and refill the list box (with Opdater False: neither). An index that is not an entry
    // and a path or caption without a match change nothing. A failed save is reported.
    void DeleteItem(const QString& FNavn, bool Opdater = true);
    void DeleteItem(const TCapNavn& CapNavn);
    void DeleteItem(int Index);

    // Asks "Skal alle indførte elementer i listen slettes?" and on OK clears, saves and
    // refills the list box.
    void SletAlleItems(QObject* Sender = nullptr);
    // Clears, saves and refills without asking.
    void DeleteAlleItems();

    // Swap the entry with the one above (flytOp) or below (flytNed); False, nothing moved,
    // when there is none. Neither saves nor refills.
    bool flytOp(int aIndex);
    bool flytNed(int aIndex);

    // Refills the list box: row i is entry i. Its squares are green for folders, blue else.
    void MakeListeMenu();
    // Rebuilds MainItem like the recent list's submenu (images by OnlyOneImageIndex).
    void MakeMenu();

    // The question and the messages of the list, as shown.
    static QString DeleteAllQuestion();
    static QString FolderNotFoundText();
    static QString FileNotFoundText();
    static QString MenuFolderNotFoundText();

protected:
    void EntryChosen(QAction* Item, int Index) override;
    void DeleteItemChosen() override;

private:
    // Saves and refills; a save that fails is shown in a message box.
    void SaveAndRefill();
    void ListClicked(bool Double);
    // Takes the list's handlers off the list box.
    void Unhook();

    QPointer<TFavListBox> FListeBoks;
};

// The folder of a picture's path, for the favourite folders: the directory part without a
// trailing separator, except for a root ("D:\", "/").
QString FavoriteFolder(const QString& PicturePath);
// The caption of that folder: its own name, or for a drive root its first two characters
// ("D:"); the root "/" is captioned "/".
QString FavoriteFolderCaption(const QString& Folder);
