// The command line of vimlo-cli: what to read (a file or a new blank picture), the steps to
// run on the picture in order, and where to write it.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

enum class TCliMode { Help, Info, Convert };

enum class TStepKind {
    Focus,
    Pen,
    Fill,
    Paper,
    PenWidth,
    Tool,
    Grey,
    Reduce,
    Adjust,
    Tone,
    ToneDark,
    FadeH,
    FadeV,
    Invert,
    Replace,
    Flip,
    Rotate,
    Scale,
    Width,
    Height,
    Crop,
    Quality
};

struct TStep
{
    TStepKind Kind = TStepKind::Grey;
    // The numbers of the option, in the order they were given; colours as TColor values.
    std::array<int, 6> Args {};
    // The option and its value as given, for messages.
    QString Text;
};

struct TCliCommand
{
    TCliMode Mode = TCliMode::Convert;
    bool Danish = false;
    QString Input; // the file to read (Info, Convert without NewPicture)
    bool NewPicture = false;
    int NewWidth = 0;
    int NewHeight = 0;
    std::vector<TStep> Steps;
    QString Output;
};

struct TCliParse
{
    bool Ok = false;
    // Why the command line was refused, in the command line's language.
    QString Error;
    TCliCommand Command;
};

// Reads the arguments (without the program name). Every number is checked against its range
// here, so that running the steps meets only values the picture control accepts.
TCliParse ParseCliArguments(const QStringList& Args);

// Whether a file name has an extension a picture can be written as (bmp, jpg, jpeg, ico, png).
bool IsPictureFileName(const QString& FileName);
