// Levels 9 to 11 of the picture editor control: the multi-colour generators.
#pragma once

#include "picture/ImageFile.h"

// Level 9: the settings of the multi-colour generators.
class TImagePreProdu : public TImageFile
{
public:
    explicit TImagePreProdu(QWidget* Parent = nullptr);
};

// Level 10: the multi-colour generators.
class TImageProdu : public TImagePreProdu
{
public:
    explicit TImageProdu(QWidget* Parent = nullptr);
};

// Level 11: the generators as tools of a mouse stroke.
class TImageProduTool : public TImageProdu
{
public:
    explicit TImageProduTool(QWidget* Parent = nullptr);
};
