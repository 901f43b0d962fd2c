// Helpers shared by the picture control's tests: a control with a known picture and a log
// of every event it fires, written as short lines so that a failing test shows the sequence.
#pragma once

#include "picture/ImagePic.h"

#include <QString>
#include <QStringList>
#include <memory>

// A bitmap of the given size in one colour.
inline TBitmap SolidBitmap(int Width, int Height, TColor Color)
{
    TBitmap B;
    B.Canvas().Brush().SetColor(Color);
    B.SetSize(Width, Height);
    return B;
}

// Whether every pixel of the rectangle R of B has the colour C.
inline bool AreaIs(const TBitmap& B, const TRect& R, TColor C)
{
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            if (B.Canvas().Pixels(X, Y) != C)
                return false;
    return true;
}

// The screen (the control's backing image) as a bitmap, for pixel comparisons.
inline TBitmap ScreenBitmap(const TImagePic& Pic)
{
    TBitmap B;
    B.AssignImage(Pic.Screen());
    return B;
}

inline bool SamePixels(const QImage& A, const QImage& B)
{
    if (A.size() != B.size())
        return false;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            if ((A.pixel(X, Y) & 0xFFFFFF) != (B.pixel(X, Y) & 0xFFFFFF))
                return false;
    return true;
}

struct TEventLog
{
    QStringList Lines;

    void Attach(TImagePic& Pic)
    {
        Pic.OnMusPos
            = [this](TImageCurs*, int X, int Y) { Add(QStringLiteral("MusPos %1 %2").arg(X).arg(Y)); };
        Pic.OnPosition
            = [this](TImageCurs*, int X, int Y) { Add(QStringLiteral("Position %1 %2").arg(X).arg(Y)); };
        Pic.OnCursor = [this](TImageCurs*, TCursor C) { Add(QStringLiteral("Cursor %1").arg(C)); };
        Pic.OnObjekt = [this](TImageCurs*, bool Objekt, int Nr) {
            Add(QStringLiteral("Objekt %1 %2").arg(int(Objekt)).arg(Nr));
        };
        Pic.OnFocusEnd = [this](TImageCurs*, const TRect& R) {
            Add(QStringLiteral("FocusEnd %1 %2 %3 %4").arg(R.Left).arg(R.Top).arg(R.Right).arg(R.Bottom));
        };
        Pic.OnAutoPerform = [this](TImageCurs*, bool NewPicture) {
            Add(QStringLiteral("AutoPerform %1").arg(int(NewPicture)));
        };
    }
    void Add(const QString& Line) { Lines << Line; }
    QString Text() const { return Lines.join(QLatin1Char('|')); }
    void Clear() { Lines.clear(); }
    int Count(const QString& Prefix) const
    {
        int N = 0;
        for (const QString& L : Lines)
            N += L.startsWith(Prefix) ? 1 : 0;
        return N;
    }
};

// A control with AutoDim on and a picture of the given size and colour, not shown.
inline std::unique_ptr<TImagePic> MakePic(int Width = 60, int Height = 40, TColor Color = clWhite)
{
    auto Pic = std::make_unique<TImagePic>();
    Pic->SetAutoDim(true);
    Pic->SetPicture(SolidBitmap(Width, Height, Color));
    return Pic;
}
