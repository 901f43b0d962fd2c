// A picture like a photograph for the codec benchmarks: soft waves of colour with a little grain.
#pragma once

#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

// Phase shifts the waves and Seed the grain, so that several pictures differ.
inline QImage Photograph(int Width, int Height, double Phase = 0, quint32 Seed = 2024)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    QRandomGenerator Random(Seed);
    for (int Y = 0; Y < Height; ++Y) {
        auto* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        const double V = double(Y) / Height;
        for (int X = 0; X < Width; ++X) {
            const double U = double(X) / Width;
            const int Grain = int(Random.generate() % 13) - 6;
            const auto Channel = [Grain](double Value) { return std::clamp(int(Value) + Grain, 0, 255); };
            Row[X] = qRgb(Channel(128 + 100 * std::sin(6.0 * U + 2.0 * V + Phase)),
                Channel(110 + 90 * std::cos(4.0 * V - 3.0 * U * V + Phase)),
                Channel(60 + 150 * U * V + 30 * std::sin(20.0 * V)));
        }
    }
    return Image;
}
