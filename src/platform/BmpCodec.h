// Windows bitmap files: reading every common flavour and writing in the format the
// picture was read in when that loses nothing, else 24-bit.
#pragma once

#include "platform/PixelFormat.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

// Reads a BMP file held in Data into Image (QImage::Format_RGB32) and Format (the file's
// pixel format, palette and masks). Returns False, with a reason in Error, on a damaged,
// truncated, unsupported or too large file; Image and Format are then left unchanged.
bool ReadBmp(const QByteArray& Data, QImage& Image, TFileFormat& Format, QString* Error = nullptr);

// Encodes Image as a BMP file: in Format's pixel format when every colour of Image can be
// stored in it exactly, otherwise as 24-bit. Gives an empty array for an empty Image or one
// too large for the file format's 32-bit sizes.
QByteArray WriteBmp(const QImage& Image, const TFileFormat& Format);

// The same straight to an open device, a few rows at a time. False, with a reason in Error,
// for an empty Image, one too large for the file format, or a device that refuses bytes.
bool WriteBmp(const QImage& Image, const TFileFormat& Format, QIODevice& Device, QString* Error = nullptr);
