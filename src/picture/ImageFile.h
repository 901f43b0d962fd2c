// Level 8 of the picture editor control: a new picture, loading and saving.
#pragma once

#include "picture/ImageEdit.h"

class TImageFile : public TImageEdit
{
public:
    explicit TImageFile(QWidget* Parent = nullptr);

    // Starts a new blank picture of B x H pixels in the paper colour, without undo. A size
    // of 0 or less, or too large, only removes the focus (False).
    bool NewBitmap(int B, int H);
    // Reads a file into the picture quietly: no undo, no events.
    bool InitBitmap(const QString& Fnavn);
    // Opens a file as the picture, keeping the previous picture as the undo state. A file
    // that cannot be read changes nothing and gives False.
    bool LoadBitmap(const QString& FNavn);
    // Writes the picture; False (and nothing changed) when it could not be written.
    bool SaveBitmap(const QString& FNavn);
};
