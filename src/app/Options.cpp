/*
 * Converts the options record to and from its 292-byte file form and reads it from the user's
 * file, else the fallback file, else the defaults. VisitFields is the single table of byte
 * offsets, and two visitors walk it: TWriter fills a zeroed buffer and TReader copies values out
 * of a buffer already checked for length. ReadOptions builds the result in a local record and
 * assigns it to Opt only at the end. It then forces three dock flags on. Writing hands the bytes
 * to an atomic file write.
 */
#include "app/Options.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <QFile>

namespace {

// Calls Visit(Offset, Field) for every field of the record, padding included, in the
// order of the file. Reading and writing share this one list of offsets.
template <typename TRecord, typename TVisit> void VisitFields(TRecord& Opt, TVisit&& Visit)
{
    // Each offset is the previous one plus that field's size; Padding10 fills bytes 10 and 11, so
    // GBredde starts at 12. Changing a field's type or adding a field means shifting every later
    // offset. The last field, at byte 291, ends the record at 292 bytes.
    Visit(0, Opt.HentPics);
    Visit(1, Opt.BigColBox);
    Visit(2, Opt.AP);
    Visit(3, Opt.GBoxVis);
    Visit(4, Opt.KBoxVis);
    Visit(5, Opt.FBoxVis);
    Visit(6, Opt.PBoxVis);
    Visit(7, Opt.CBoxVis);
    Visit(8, Opt.Tbvis);
    Visit(9, Opt.ObjVis);
    Visit(10, Opt.Padding10);
    Visit(12, Opt.GBredde);
    Visit(16, Opt.GHojde);
    Visit(20, Opt.GMargenL);
    Visit(24, Opt.GMargenV);
    Visit(28, Opt.GToolNr);
    Visit(32, Opt.InfoIn);
    Visit(33, Opt.FilBog);
    Visit(34, Opt.Zuse);
    Visit(35, Opt.Toolbar);
    Visit(36, Opt.DontUseFcol);
    Visit(37, Opt.AutoDec);
    Visit(38, Opt.ToolDock);
    Visit(39, Opt.ColDock);
    Visit(40, Opt.ObjDock);
    Visit(41, Opt.GalDock);
    Visit(42, Opt.KlicheDock);
    Visit(43, Opt.TekstDock);
    Visit(44, Opt.Sprog);
    Visit(45, Opt.Padding45);
    Visit(48, Opt.RPos);
    Visit(52, Opt.GPos);
    Visit(56, Opt.BPos);
    Visit(60, Opt.JPGkvali);
    Visit(61, Opt.SameTool);
    Visit(62, Opt.SameColors);
    Visit(63, Opt.SorVis);
    Visit(64, Opt.MainX);
    Visit(68, Opt.MainY);
    Visit(72, Opt.MainW);
    Visit(76, Opt.MainH);
    Visit(80, Opt.GBoxX);
    Visit(84, Opt.GBoxY);
    Visit(88, Opt.GBoxW);
    Visit(92, Opt.GBoxH);
    Visit(96, Opt.GBoxV);
    Visit(100, Opt.GBoxL);
    Visit(104, Opt.BBoxX);
    Visit(108, Opt.BBoxY);
    Visit(112, Opt.KBoxX);
    Visit(116, Opt.KBoxY);
    Visit(120, Opt.KBoxW);
    Visit(124, Opt.KBoxH);
    Visit(128, Opt.KBoxV);
    Visit(132, Opt.KBoxL);
    Visit(136, Opt.FBoxX);
    Visit(140, Opt.FBoxY);
    Visit(144, Opt.Fpal);
    Visit(148, Opt.PBoxX);
    Visit(152, Opt.PBoxY);
    Visit(156, Opt.CBoxX);
    Visit(160, Opt.CBoxY);
    Visit(164, Opt.ZmaxW);
    Visit(168, Opt.ZmaxH);
    Visit(172, Opt.JustX);
    Visit(176, Opt.JustY);
    Visit(180, Opt.PalX);
    Visit(184, Opt.PalY);
    Visit(188, Opt.SorX);
    Visit(192, Opt.SorY);
    Visit(196, Opt.TbX);
    Visit(200, Opt.TbY);
    Visit(204, Opt.TbB);
    Visit(208, Opt.TbH);
    Visit(212, Opt.TBwidth);
    Visit(216, Opt.TBheight);
    Visit(220, Opt.ZoomX);
    Visit(224, Opt.ZoomY);
    Visit(228, Opt.ScaleX);
    Visit(232, Opt.ScaleY);
    Visit(236, Opt.FlytX);
    Visit(240, Opt.FlytY);
    Visit(244, Opt.ReguX);
    Visit(248, Opt.ReguY);
    Visit(252, Opt.NewX);
    Visit(256, Opt.NewY);
    Visit(260, Opt.ObjX);
    Visit(264, Opt.ObjY);
    Visit(268, Opt.GridCol);
    Visit(272, Opt.RammeCol);
    Visit(276, Opt.KnapSelFarve);
    Visit(280, Opt.PalSelFarve);
    Visit(284, Opt.ColRArt);
    Visit(285, Opt.ColRRo);
    Visit(286, Opt.KnapArt);
    Visit(287, Opt.KnapRo);
    Visit(288, Opt.PladsRed);
    Visit(289, Opt.mixBar);
    Visit(290, Opt.picBar);
    Visit(291, Opt.Padding291);
}

// Puts fields into a 292-byte buffer.
struct TWriter
{
    // Not owned and never bounds-checked; the caller supplies at least 292 bytes.
    unsigned char* Bytes;

    void operator()(int Offset, std::uint8_t Value) const { Bytes[Offset] = Value; }
    void operator()(int Offset, TBoolByte Value) const { Bytes[Offset] = Value.Raw(); }
    void operator()(int Offset, std::int32_t Value) const
    {
        const auto Bits = static_cast<std::uint32_t>(Value);
        for (int I = 0; I < 4; ++I)
            Bytes[Offset + I] = static_cast<unsigned char>(Bits >> (8 * I));
    }
    template <std::size_t N> void operator()(int Offset, const std::array<std::uint8_t, N>& Value) const
    {
        for (std::size_t I = 0; I < N; ++I)
            Bytes[Offset + int(I)] = Value[I];
    }
};

// Takes fields out of a buffer of at least 292 bytes.
struct TReader
{
    const unsigned char* Bytes;

    void operator()(int Offset, std::uint8_t& Value) const { Value = Bytes[Offset]; }
    // SetRaw keeps the byte as read, so a True stored as 2 is written back as 2, not as 1.
    void operator()(int Offset, TBoolByte& Value) const { Value.SetRaw(Bytes[Offset]); }
    void operator()(int Offset, std::int32_t& Value) const
    {
        std::uint32_t Bits = 0;
        for (int I = 0; I < 4; ++I)
            Bits |= std::uint32_t(Bytes[Offset + I]) << (8 * I);
        // The reverse of the writer: FF FF FF FF gives back -1 and C8 00 00 00 gives 200.
        Value = static_cast<std::int32_t>(Bits);
    }
    template <std::size_t N> void operator()(int Offset, std::array<std::uint8_t, N>& Value) const
    {
        for (std::size_t I = 0; I < N; ++I)
            Value[I] = Bytes[Offset + int(I)];
    }
};

// The first record of a file; False when the file is missing, unreadable or too short.
bool ReadRecordFile(const QString& FileName, TOptions& Opt)
{
    // An empty name returns false without touching the file system, so an unset file counts as
    // missing.
    if (FileName.isEmpty())
        return false;
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    // At most one record is read; a shorter result makes OptionsFromBytes fail before any field of
    // Opt is changed.
    return OptionsFromBytes(File.read(OptionsRecordSize), Opt);
}

} // namespace

QByteArray OptionsToBytes(const TOptions& Opt)
{
    // Every byte from 0 to 291 belongs to some field, so the zero fill is overwritten entirely.
    QByteArray Data(OptionsRecordSize, '\0');
    VisitFields(Opt, TWriter { reinterpret_cast<unsigned char*>(Data.data()) });
    return Data;
}

bool OptionsFromBytes(const QByteArray& Data, TOptions& Opt)
{
    // TReader reads up to byte 291 without checks, so the length test must come first.
    if (Data.size() < OptionsRecordSize)
        return false;
    VisitFields(Opt, TReader { reinterpret_cast<const unsigned char*>(Data.constData()) });
    return true;
}

QString OptionsFileName(const QString& Dir)
{
    return Dir + QStringLiteral("/OptionsMDI.opt");
}

QString FallbackOptionsFileName()
{
    return MapPath(QStringLiteral("C:\\Vimlomappe\\Programfiler\\OptionsMDI.opt"));
}

TOptionsSource ReadOptions(const QString& UserFile, const QString& FallbackFile, TOptions& Opt)
{
    TOptionsSource Source = TOptionsSource::Defaults;
    // Read starts with the defaults. A failed user file leaves it untouched, so the fallback file,
    // or the defaults, fill a clean record.
    TOptions Read;
    if (ReadRecordFile(UserFile, Read))
        Source = TOptionsSource::User;
    else if (ReadRecordFile(FallbackFile, Read))
        Source = TOptionsSource::Fallback;
    // Opt is replaced in every case, including when Source stays Defaults.
    Opt = Read;
    // These three are set after reading, so whatever the file says about them is overridden.
    Opt.ColDock = true;
    Opt.ObjDock = true;
    Opt.KlicheDock = true;
    return Source;
}

TOptionsSource ReadOptions(const QString& Dir, TOptions& Opt)
{
    return ReadOptions(OptionsFileName(Dir), FallbackOptionsFileName(), Opt);
}

bool WriteOptions(const QString& FileName, const TOptions& Opt, QString* Error)
{
    // Error is passed through unchanged, so the caller sees the reason the atomic write gave.
    return WriteFileAtomically(FileName, OptionsToBytes(Opt), Error);
}
