// Programs as the desktop knows them: an executable file, or a desktop entry (a ".desktop"
// file whose Exec line says what to run). Both become one program with its own argument
// list and working folder, started without any shell.
#pragma once

#include <QString>
#include <QStringList>

// The keys of a desktop entry's "[Desktop Entry]" group that the program uses, with the
// string escapes (\s \n \t \r \\) already undone.
struct TDesktopEntry
{
    QString Name;
    QString Exec;
    QString Icon;
    QString Path; // the working folder the entry asks for; empty: none
};

// Whether FileName names a desktop entry (by its ".desktop" ending, in any letter case).
bool IsDesktopEntry(const QString& FileName);

// Reads the "[Desktop Entry]" group of a desktop entry. False when the file cannot be read
// or has no such group with an Exec key.
bool ReadDesktopEntry(const QString& FileName, TDesktopEntry& Entry);

// Splits an Exec value into its arguments: blanks separate them; an argument in double
// quotes keeps its blanks, and inside the quotes a backslash makes the next character
// literal. False (Arguments emptied) for an unclosed quote or an empty command.
bool SplitExec(const QString& Exec, QStringList& Arguments);

// Replaces the file field codes (%f %F %u %U) by Document, "%%" by "%", and drops every
// other field code. An argument that was only a field code goes when it becomes empty.
QStringList ExpandFieldCodes(const QStringList& Arguments, const QString& Document);

// How a program is started: the program to run, its arguments and its working folder.
struct TProgramStart
{
    QString Program;
    QStringList Arguments;
    QString WorkingFolder;
    friend bool operator==(const TProgramStart&, const TProgramStart&) = default;
};

// How ProgramFile is started with Document (empty: no document). An executable file gets
// Document as its one argument and its own folder as working folder; a desktop entry runs
// its Exec line with the field codes expanded, in the entry's Path or else the folder of
// the program it runs. False, with a reason in Error, for a desktop entry that cannot be
// read or whose Exec line is damaged.
bool ProgramStartFor(
    const QString& ProgramFile, const QString& Document, TProgramStart& Start, QString* Error = nullptr);
