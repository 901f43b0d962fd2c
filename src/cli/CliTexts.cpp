/*
 * Holds the user-facing texts of vimlo-cli as pairs of UTF-8 literals and picks one of each pair
 * by the Danish flag. CliHelp returns the whole usage text in one piece. CliHelpPointer returns
 * the line printed after each usage error, both by main and by the runner's refused steps. The
 * texts describe behaviour that lives elsewhere: the listed exit statuses match TCliStatus, and
 * the focus being shown again before every step matches TCliRunner::RunStep. A change there needs
 * the matching change in both languages here.
 */
#include "cli/CliTexts.h"

// Only the chosen text is decoded, as UTF-8, so the Danish letters come out right when the
// literals are stored as UTF-8. Both arguments must be NUL-terminated byte strings.
QString CliText(bool Danish, const char* English, const char* Dansk)
{
    return QString::fromUtf8(Danish ? Dansk : English);
}

// Names --help in both languages, because the option's spelling is the same whichever language the
// messages use.
QString CliHelpPointer(bool Danish)
{
    return CliText(Danish, "Try 'vimlo-cli --help' for more information.",
        "Skriv 'vimlo-cli --help' for at få mere at vide.");
}

// Raw string literals keep the help's layout, line breaks and apostrophes exactly as written. Each
// text starts straight after the opening parenthesis, so there is no leading empty line, and it
// ends with a single line break. The option names must match in both texts, because only the
// explanations are translated.
QString CliHelp(bool Danish)
{
    return CliText(Danish,
        R"(Usage:
  vimlo-cli INPUT [STEP ...] OUTPUT
  vimlo-cli --new WIDTHxHEIGHT [STEP ...] OUTPUT
  vimlo-cli --info FILE          prints: width height kind (bmp|jpg|ico|png)
  vimlo-cli --help

Runs Vimlo's picture operations on BMP, JPEG, ICO and PNG files without a window. The steps
run in order. Before each step the focus last given by --focus is shown again (the whole
picture when none was given), and the step works on it. The kind of OUTPUT comes from its
extension (.bmp, .jpg, .jpeg, .ico, .png). A new picture takes the paper colour given before its
first drawing step.

Settings:
  --focus X1,Y1,X2,Y2      the area the following steps work on
  --pen RRGGBB             pen colour (hexadecimal)
  --fill RRGGBB            fill colour
  --paper RRGGBB           paper colour
  --pen-width N            pen width in pixels (1-1000)
  --quality N              JPEG quality of the output, 1-100 (default 100)
  --lang da|en             Danish or English messages

Drawing:
  --tool N                 draw tool N on the focus: 3 rectangle, 4 filled rectangle,
                           5/6 rounded, 7/8 ellipse, 22 spray, 30 border, 31/32 special
                           border, 33/34 arrow, 40 text, 60-65, 70, 71, 80 generators

Colours (on the focus):
  --grey                   grey tones
  --reduce R,G,B           levels per channel (0-255; 0 removes the channel)
  --adjust R1,G1,B1,R2,G2,B2   lowest and highest value per channel
  --tone N                 lighter by N (0-255)
  --tone-dark N            darker by N
  --fade-h, --fade-v       blend with a fade from the pen to the fill colour
  --invert                 each pixel xor the fill colour (white: ordinary inversion)
  --replace METHOD,COLOUR,VALUE
                           pixels of COLOUR change: 0 to VALUE, 1 xor VALUE, 2 or VALUE,
                           3 shifted left by VALUE bits (0-31)

Picture:
  --flip h|v               mirror the focus: h left to right, v top to bottom
  --rotate 90|180|270      turn the picture clockwise
  --scale PERCENT          scale the picture (1-100000)
  --width N, --height N    scale to a width or a height, keeping the proportions
  --crop                   cut the picture to the focus

Exit status: 0 written; 1 usage error; 2 the input cannot be read; 3 the output cannot
be written (an existing file is left untouched).
)",
        R"(Brug:
  vimlo-cli INDDATA [TRIN ...] UDDATA
  vimlo-cli --new BREDDExHØJDE [TRIN ...] UDDATA
  vimlo-cli --info FIL           skriver: bredde højde art (bmp|jpg|ico|png)
  vimlo-cli --help

Udfører Vimlos billedoperationer på BMP-, JPEG-, ICO- og PNG-filer uden vindue. Trinene udføres i
rækkefølge. Før hvert trin vises det fokus som --focus sidst angav igen (hele billedet når
intet er angivet), og trinet virker på det. Uddatafilens art følger af dens endelse (.bmp,
.jpg, .jpeg, .ico, .png). Et nyt billede får den papirfarve der er angivet før første tegnetrin.

Indstillinger:
  --focus X1,Y1,X2,Y2      det område de følgende trin virker på
  --pen RRGGBB             penfarve (hexadecimal)
  --fill RRGGBB            fyldfarve
  --paper RRGGBB           papirfarve
  --pen-width N            penbredde i pixels (1-1000)
  --quality N              JPEG-kvalitet for uddata, 1-100 (standard 100)
  --lang da|en             danske eller engelske meddelelser

Tegning:
  --tool N                 tegn værktøj N på fokus: 3 rektangel, 4 rektangel fyldt,
                           5/6 afrundet, 7/8 ellipse, 22 spray, 30 ramme, 31/32 special
                           ramme, 33/34 pil, 40 tekst, 60-65, 70, 71, 80 generatorer

Farver (på fokus):
  --grey                   gråtoning
  --reduce R,G,B           niveauer pr. kanal (0-255; 0 fjerner kanalen)
  --adjust R1,G1,B1,R2,G2,B2   laveste og højeste værdi pr. kanal
  --tone N                 lysere med N (0-255)
  --tone-dark N            mørkere med N
  --fade-h, --fade-v       bland med en overgang fra pen- til fyldfarven
  --invert                 hver pixel xor fyldfarven (hvid: almindelig invertering)
  --replace METODE,FARVE,VÆRDI
                           pixels i FARVE skifter: 0 til VÆRDI, 1 xor VÆRDI, 2 or VÆRDI,
                           3 skiftet VÆRDI bit til venstre (0-31)

Billede:
  --flip h|v               spejlvend fokus: h venstre mod højre, v top mod bund
  --rotate 90|180|270      drej billedet med uret
  --scale PROCENT          skaler billedet (1-100000)
  --width N, --height N    skaler til en bredde eller højde med samme forhold
  --crop                   beskær billedet til fokus

Slutstatus: 0 skrevet; 1 forkert brug; 2 inddata kan ikke læses; 3 uddata kan ikke
skrives (en eksisterende fil røres ikke).
)");
}
