// The options record: the program's settings and the places and sizes of its windows,
// kept in the data folder as OptionsMDI.opt, one record of 292 bytes. The main window reads
// it while it is created and writes it back when it closes.
//
// The record is stored field by field at fixed offsets, little-endian, never as a copy of a
// C++ struct. Every one-byte field keeps the byte it was read with and the padding bytes
// are kept too, so a record read and written again gives back the same bytes. Values that
// make no sense where they are used (a size of 0, a JPEG quality of 0) stay in the record
// as they are; the functions below give the value to use instead.
#pragma once

#include "controls/RammeX.h"
#include "platform/Colors.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// A Boolean of the record: one byte, 0 False and anything else True. Assigning a bool
// stores 0 or 1; the byte read from a file is kept as it was.
class TBoolByte
{
public:
    constexpr TBoolByte(bool Value = false)
        : FRaw(Value ? 1 : 0)
    {
    }
    constexpr operator bool() const { return FRaw != 0; }
    constexpr TBoolByte& operator=(bool Value)
    {
        FRaw = Value ? 1 : 0;
        return *this;
    }
    constexpr std::uint8_t Raw() const { return FRaw; }
    constexpr void SetRaw(std::uint8_t Value) { FRaw = Value; }

private:
    std::uint8_t FRaw;
};

constexpr int OptionsRecordSize = 292;

// The defaults are those of a first start without any options file.
struct TOptions
{
    TBoolByte HentPics = true;
    TBoolByte BigColBox = true;
    TBoolByte AP = true;
    TBoolByte GBoxVis = true;
    TBoolByte KBoxVis = true;
    TBoolByte FBoxVis = true;
    TBoolByte PBoxVis = true;
    TBoolByte CBoxVis = true;
    TBoolByte Tbvis = false;
    TBoolByte ObjVis = false;
    std::array<std::uint8_t, 2> Padding10 {}; // bytes 10 and 11
    std::int32_t GBredde = 200;
    std::int32_t GHojde = 200;
    std::int32_t GMargenL = 12;
    std::int32_t GMargenV = 12;
    std::int32_t GToolNr = 0;
    TBoolByte InfoIn = true;
    TBoolByte FilBog = true;
    TBoolByte Zuse = true;
    TBoolByte Toolbar = true;
    TBoolByte DontUseFcol = false;
    TBoolByte AutoDec = true;
    TBoolByte ToolDock = false;
    TBoolByte ColDock = true;
    TBoolByte ObjDock = true;
    TBoolByte GalDock = false;
    TBoolByte KlicheDock = true;
    TBoolByte TekstDock = false;
    std::uint8_t Sprog = 0;
    std::array<std::uint8_t, 3> Padding45 {}; // bytes 45 to 47
    std::int32_t RPos = 8;
    std::int32_t GPos = 16;
    std::int32_t BPos = 1;
    std::uint8_t JPGkvali = 100;
    TBoolByte SameTool = true;
    TBoolByte SameColors = true;
    TBoolByte SorVis = false;
    std::int32_t MainX = 250;
    std::int32_t MainY = 250;
    std::int32_t MainW = 1100;
    std::int32_t MainH = 1000;
    std::int32_t GBoxX = 100;
    std::int32_t GBoxY = 100;
    std::int32_t GBoxW = 465;
    std::int32_t GBoxH = 212;
    std::int32_t GBoxV = 3;
    std::int32_t GBoxL = 1;
    std::int32_t BBoxX = 120;
    std::int32_t BBoxY = 120;
    std::int32_t KBoxX = 200;
    std::int32_t KBoxY = 200;
    std::int32_t KBoxW = 465;
    std::int32_t KBoxH = 212;
    std::int32_t KBoxV = 3;
    std::int32_t KBoxL = 1;
    std::int32_t FBoxX = 300;
    std::int32_t FBoxY = 300;
    std::int32_t Fpal = 1;
    std::int32_t PBoxX = 50;
    std::int32_t PBoxY = 300;
    std::int32_t CBoxX = 200;
    std::int32_t CBoxY = 300;
    std::int32_t ZmaxW = 36;
    std::int32_t ZmaxH = 36;
    std::int32_t JustX = 200;
    std::int32_t JustY = 200;
    std::int32_t PalX = 200;
    std::int32_t PalY = 200;
    std::int32_t SorX = 300;
    std::int32_t SorY = 200;
    std::int32_t TbX = 200;
    std::int32_t TbY = 200;
    std::int32_t TbB = 431;
    std::int32_t TbH = 274;
    std::int32_t TBwidth = 180;
    std::int32_t TBheight = 49;
    std::int32_t ZoomX = 200;
    std::int32_t ZoomY = 200;
    std::int32_t ScaleX = 200;
    std::int32_t ScaleY = 200;
    std::int32_t FlytX = 200;
    std::int32_t FlytY = 200;
    std::int32_t ReguX = 200;
    std::int32_t ReguY = 200;
    std::int32_t NewX = 200;
    std::int32_t NewY = 200;
    std::int32_t ObjX = 200;
    std::int32_t ObjY = 200;
    TColor GridCol = clGray;
    TColor RammeCol = clRed;
    TColor KnapSelFarve = 0;
    TColor PalSelFarve = 0;
    std::uint8_t ColRArt = rtInd;
    std::uint8_t ColRRo = 1;
    std::uint8_t KnapArt = rtIngen;
    std::uint8_t KnapRo = 1;
    std::uint8_t PladsRed = 1;
    TBoolByte mixBar = true;
    TBoolByte picBar = true;
    std::uint8_t Padding291 = 0;

    // The values to use. Each gives the record's value when it makes sense and the default
    // otherwise: sizes and thumbnail counts must be at least 1, the JPEG quality 1..100, the
    // language 0 or 1; the colour panels' frame style must be one the options page offers
    // (rtIngen, rtUd, rtInd) and their reaction 0 or 1; the buttons' style and reaction
    // any frame type.
    int NewPictureWidth() const { return UsableSize(GBredde, 200); }
    int NewPictureHeight() const { return UsableSize(GHojde, 200); }
    int JpegQuality() const { return JPGkvali >= 1 && JPGkvali <= 100 ? JPGkvali : 100; }
    bool English() const { return Sprog == 1; }
    TRammeXType ColourPanelStyle() const { return ColRArt <= rtInd ? TRammeXType(ColRArt) : rtInd; }
    TRammeXType ColourPanelReaction() const { return ColRRo <= 1 ? TRammeXType(ColRRo) : rtUd; }
    TRammeXType ButtonStyle() const { return KnapArt <= rtRifletInd ? TRammeXType(KnapArt) : rtIngen; }
    TRammeXType ButtonReaction() const { return KnapRo <= rtRifletInd ? TRammeXType(KnapRo) : rtUd; }
    // The picture's margins in its window: 0..999, else 12 (a damaged record's huge number
    // would overflow the window's size).
    int MarginLeft() const { return UsableMargin(GMargenL); }
    int MarginTop() const { return UsableMargin(GMargenV); }
    static int UsableMargin(std::int32_t Value) { return Value >= 0 && Value <= 999 ? Value : 12; }
    // The dock panel stands at the right edge unless the record says 0 (left).
    bool DockPanelRight() const { return PladsRed != 0; }

    // Value when it is at least 1, else Default: for the window and text-box sizes and the
    // thumbnail counts of the picture and cliché boxes.
    static int UsableSize(std::int32_t Value, std::int32_t Default) { return Value >= 1 ? Value : Default; }

    // The quality stored for a number typed into the options page's JPEG-quality field:
    // above 100 gives 100, 0 gives 1.
    static std::uint8_t LimitJpegQuality(int Value)
    {
        return std::uint8_t(Value < 1 ? 1 : Value > 100 ? 100 : Value);
    }
};

// The 292 bytes of the record.
QByteArray OptionsToBytes(const TOptions& Opt);

// Reads the record from the first 292 bytes of Data (more bytes are ignored). Fails
// (False, Opt unchanged) when Data is shorter than one record.
bool OptionsFromBytes(const QByteArray& Data, TOptions& Opt);

// Where the record was read from.
enum class TOptionsSource { User, Fallback, Defaults };

// The options file of the data folder Dir, and the fallback file used when it has none.
QString OptionsFileName(const QString& Dir);
QString FallbackOptionsFileName();

// Reads the options: the record of UserFile, else the record of FallbackFile, else the
// defaults. A file that is missing, unreadable or shorter than one record counts as
// missing, and nothing is reported. Afterwards ColDock, ObjDock and KlicheDock are True.
TOptionsSource ReadOptions(const QString& UserFile, const QString& FallbackFile, TOptions& Opt);

// Reads the options of the data folder Dir with the fixed fallback file.
TOptionsSource ReadOptions(const QString& Dir, TOptions& Opt);

// Writes the record as the whole file, atomically. False, with the reason in Error, when
// it cannot be written. The fallback file is never written by the program.
bool WriteOptions(const QString& FileName, const TOptions& Opt, QString* Error = nullptr);
