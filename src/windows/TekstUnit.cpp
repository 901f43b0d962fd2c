#include "windows/TekstUnit.h"

#include "app/Main.h"

TTekstform::TTekstform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Tekstboks"), QStringLiteral("Textbox"))
{
    SetBounds(Main.Opt.TbX, Main.Opt.TbY, Main.Opt.TbB, Main.Opt.TbH);
}
