// JPEG files through libjpeg-turbo.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG file held in Data into Image (QImage::Format_RGB32). Returns False, with
// a reason in Error, on a damaged, truncated, unsupported or too large file.
bool ReadJpeg(const QByteArray& Data, QImage& Image, QString* Error = nullptr);

// Encodes Image as a baseline JPEG with the quality clamped to 1..100.
bool WriteJpeg(const QImage& Image, int Quality, QByteArray& Out, QString* Error = nullptr);
