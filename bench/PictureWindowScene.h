// A picture control shown as the picture window shows it: in a content widget inside a scroll
// box of a picture window's size, scrolled into a large picture. The benchmarks of drawing
// measure there, with the repaints the platform makes of what changed.
#pragma once

#include "picture/ImagePic.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

struct TPictureWindowScene
{
    // A white picture of W x H, the box scrolled to Scroll.
    TPictureWindowScene(int W, int H, QPoint Scroll, QSize BoxSize = QSize(900, 700))
    {
        Box.setWidgetResizable(false);
        auto* Content = new QWidget;
        Picture = new TImagePic(Content);
        Picture->SetAutoDim(true);
        TBitmap White;
        White.Canvas().Brush().SetColor(clWhite);
        White.SetSize(W, H);
        Picture->SetPicture(White);
        Content->resize(Picture->size());
        Box.setWidget(Content);
        Box.resize(BoxSize);
        Box.show();
        QCoreApplication::processEvents();
        Box.horizontalScrollBar()->setValue(Scroll.x());
        Box.verticalScrollBar()->setValue(Scroll.y());
        QCoreApplication::processEvents();
    }

    // The top-left point of the control that can be seen.
    QPoint Seen() const { return Picture->SeenPart().topLeft(); }

    QScrollArea Box;
    TImagePic* Picture = nullptr;
};
