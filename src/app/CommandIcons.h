// The images of the commands and tool buttons: one PNG file per command, named after the
// command, in the program's icon folder of the shipped data.
#pragma once

#include <QIcon>
#include <QString>

// The folder that holds the command images.
QString CommandIconFolder();
// The image of the command Name ("ABlyant" ...); an empty icon when it has none.
QIcon CommandIcon(const QString& Name);
