"""The texts of the help pages (see make_help.py for the markup).

TOPICS is the list of help topics of the start page's "Information" page with their
sub-topics; PAGES maps each page's file name (without ".html") to its Danish title, Danish
text, English title and English text.
"""

TOPICS = [
    ("Tegneredskaber", ["Fokus", "Zoom", "Blyant", "Special blyant", "Streg", "Rektangel",
                        "Afrundet rektangel", "Ellipse", "Polygon", "Fyld", "Fyld til", "Spray"]),
    ("Specialredskaber", ["Ramme", "Pil", "Farvevælger", "Tekst", "Tekstboks", "Specifikfarveomrids",
                          "Farveomrids"]),
    ("Multifarveredskaber", ["Farvestreg", "Areal punkter", "Areal linier", "Areal rektangler",
                             "Zoom rektangler", "Rektangel vifte", "Funktioner", "Areal ellipser",
                             "Zoom ellipser", "Cirkel vifte"]),
    ("Nyt", []),
    ("Andre funktioner", ["Til klipbord", "Fra klipbord", "Billed og farvebehandling"]),
    ("Billeder", ["Billedboks", "Klicheboks"]),
    ("Egenskaber", []),
    ("Lidt om farver", ["Lidt om RGB", "Hexadecimal notation", "Palette 17", "Palette grå",
                        "Farveovergangs palette"]),
    ("Specifikfarven", []),
    ("Transparentfarven", []),
    ("Paletter", ["Paletteboks", "Palette", "Farveboks", "Redskabsfarverne"]),
]

PAGES = {}


def page(name, da_title, da_text, en_title, en_text):
    PAGES[name] = (da_title, da_text, en_title, en_text)


# ---- welcome ----

page("Velkommen", "Velkommen til Vimlo", """
Vimlo er et tegneprogram til billeder i formaterne BMP, JPEG og ICO. Du kan have mange billeder
åbne på én gang; hvert billede får sit eget vindue og sit eget faneblad over billedområdet.

{{startside.png|Startsiden med siden Nyt}}

Øverst i hovedvinduet står startsiden med sine sider: [[Nyt]], Redskaber, Andre funktioner,
Billeder, [[Egenskaber]], Information og Version. Herfra når du de fleste kommandoer uden menuer.
Vælg et redskab, tryk med musen i billedet og træk: venstre knap tegner med penfarven, højre knap
med fyldfarven.

- Tegn med [[Tegneredskaber|tegneredskaberne]] og [[Specialredskaber|specialredskaberne]].
- Fyld områder med mønstre i mange farver med [[Multifarveredskaber|multifarveredskaberne]].
- Vælg farver i [[Farveboks|farveboksen]], og gem dem i [[Paletter|paletter]].
- Hold små billeder parat i [[Billeder|billedboksen og klicheboksen]].
- Se alle [[Genvejstaster|genvejstaster]].

Hjælpen åbnes med F1, og med knapperne "Information" rundt om i programmet. I
informationsvinduet går du frem og tilbage mellem de sider, du har set, med pilene øverst.
""", "Welcome to Vimlo", """
Vimlo is a paint program for pictures in the formats BMP, JPEG and ICO. You can have many
pictures open at once; each picture gets its own window and its own tab above the picture area.

{{startside.png|The start page on its page New}}

At the top of the main window stands the start page with its pages: [[Nyt|New]], Tools, Other
functions, Pictures, [[Egenskaber|Properties]], Information and Version. From here you reach most
commands without menus. Choose a tool, press the mouse in the picture and drag: the left button
draws with the pen colour, the right button with the fill colour.

- Draw with the [[Tegneredskaber|drawing tools]] and the [[Specialredskaber|special tools]].
- Fill areas with many-coloured patterns using the [[Multifarveredskaber|multicolour tools]].
- Choose colours in the [[Farveboks|colour box]] and keep them in [[Paletter|palettes]].
- Keep small pictures at hand in the [[Billeder|picture box and cliché box]].
- See all [[Genvejstaster|shortcut keys]].

Help opens with F1 and with the "Information" buttons around the program. In the information
window you go back and forth between the pages you have seen with the arrows at the top.
""")

page("Vimlo information", "Vimlo information", """
Her finder du hjælp til Vimlo. Start på siden [[Velkommen]], eller vælg et emne på startsidens
side "Information": [[Tegneredskaber]], [[Specialredskaber]], [[Multifarveredskaber]], [[Nyt]],
[[Andre funktioner]], [[Billeder]], [[Egenskaber]], [[Lidt om farver]], [[Specifikfarven]],
[[Transparentfarven]] og [[Paletter]].
""", "Vimlo information", """
Here you find help for Vimlo. Start on the page [[Velkommen|Welcome]], or choose a topic on the
start page's page "Information": [[Tegneredskaber|drawing tools]], [[Specialredskaber|special
tools]], [[Multifarveredskaber|multicolour tools]], [[Nyt|new]], [[Andre funktioner|other
functions]], [[Billeder|pictures]], [[Egenskaber|properties]], [[Lidt om farver|colours]],
[[Specifikfarven|the specific colour]], [[Transparentfarven|the transparent colour]] and
[[Paletter|palettes]].
""")

# ---- drawing tools ----

page("Tegneredskaber", "Tegneredskaber", """
Tegneredskaberne står på startsidens side "Redskaber", i menuen "Tegneredskaber" og på
redskabslinjen. Vælg et redskab, og tegn i det aktive billede med musen.

{{redskaber.png|Startsidens side Redskaber}}

- Venstre museknap tegner med penfarven og fylder med fyldfarven.
- Højre museknap bytter om: stregen får fyldfarven og fyldet penfarven.
- Hold Skift nede for lige streger, kvadrater og cirkler.

Pennens bredde vælger du med knapperne 1 til 8 under "Pen bredde" eller i feltet ved siden af.
Stregens og fyldets art (prikket, stiplet, vandrette linier ...) vælges under "Canvas streg og
fyld". Hver figur ligger som et objekt, indtil du tegner den næste; objektet kan flyttes med
pileknapperne og fortrydes med Ctrl+Z. Redskabsegenskabsvinduet viser indstillingerne for det
valgte redskab.
""", "Drawing tools", """
The drawing tools are on the start page's page "Tools", in the menu "Drawing tools" and on the
tool line. Choose a tool and draw in the active picture with the mouse.

{{redskaber.png|The start page's page Tools}}

- The left mouse button draws with the pen colour and fills with the fill colour.
- The right mouse button swaps them: the line takes the fill colour and the fill the pen colour.
- Hold Shift for straight lines, squares and circles.

Choose the pen width with the buttons 1 to 8 under "Pen width" or in the field beside them. The
kind of line and fill (dotted, dashed, horizontal lines ...) is chosen under "Canvas line and
fill". Each shape stays an object until you draw the next one; the object can be moved with the
arrow buttons and undone with Ctrl+Z. The tool properties window shows the settings of the tool
chosen.
""")

page("Fokus", "Fokus", """
Med fokus (Ctrl+F) vælger du et delområde af billedet: tryk, og træk et rektangel. Det valgte
område blinker, og de fleste kommandoer virker derefter kun inden for det: kopiér, klip, fyld med
multifarveredskaberne, farvebehandling, spejlvending og drejning.

Træk i fokus for at flytte det; træk i et hjørne for at ændre størrelsen. Tryk uden for fokus
for at vælge et nyt område. "Fjern fokus" slipper valget igen, så hele billedet gælder.
""", "Focus", """
With the focus (Ctrl+F) you select part of the picture: press and drag a rectangle. The selected
area blinks, and most commands then work only inside it: copy, cut, fill with the multicolour
tools, colour treatment, flipping and rotating.

Drag the focus to move it; drag a corner to change its size. Press outside the focus to choose
a new area. "Remove focus" lets go of the choice, so the whole picture counts again.
""")

page("Zoom", "Zoom", """
Zoomvinduet viser et forstørret udsnit af billedet, pixel for pixel. Du åbner det fra menuen
"Vis" eller fra redskabsegenskabsvinduets side "Zoom". Når et fokus er valgt, viser zoomvinduet
fokus i midten.

Den lille pixellup i billedvinduet (Vis, "Pixel lup") følger musen og viser pixlerne omkring
markøren med et gitter, så du kan ramme præcist. Forstørrelsen vælges på siden "Zoom".
""", "Zoom", """
The zoom window shows an enlarged part of the picture, pixel by pixel. Open it from the menu
"View" or from the tool properties window's page "Zoom". When a focus is chosen, the zoom window
shows the focus in its middle.

The small pixel magnifier in the picture window (View, "Pixel magnifier") follows the mouse and
shows the pixels around the pointer with a grid, so you can hit them exactly. Choose the
magnification on the page "Zoom".
""")

page("Blyant", "Blyant", """
Blyanten tegner frihånd: tryk, og træk musen, så følger stregen markøren i penfarven og med
pennens bredde. Højre museknap tegner med fyldfarven.

Farvemetoden gælder også for blyanten: med "tegn kun på specifikfarven" tegner den kun på pixler
med [[Specifikfarven|specifikfarven]].
""", "Pencil", """
The pencil draws free hand: press and drag the mouse, and the line follows the pointer in the pen
colour and the pen width. The right mouse button draws with the fill colour.

The colour method applies to the pencil too: with "draw on the specific colour only" it draws
only on pixels of the [[Specifikfarven|specific colour]].
""")

page("Special blyant", "Special blyant", """
Den specielle blyant sætter en lille cirkel i fyldfarven for hvert punkt, musen passerer, og
binder punkterne sammen med en streg i penfarven. Cirklernes størrelse følger pennens bredde. Med
hurtige bevægelser bliver punkterne spredt; med langsomme ligger de tæt som en perlekæde.
""", "Special pencil", """
The special pencil puts a small circle in the fill colour at each point the mouse passes, and
joins the points with a line in the pen colour. The circles' size follows the pen width. Fast
movements spread the points; slow ones lay them close like a string of beads.
""")

page("Kopierings blyant", "Kopierings blyant", """
Kopieringsblyanten (Ctrl+B) klipper et frit formet område ud: tegn en lukket linie rundt om det,
du vil have med. Når du slipper, kopieres området inden for linien til klipbordet, og det
tidligere redskab vælges igen. Indsæt det bagefter med Ctrl+V, eventuelt transparent.
""", "Copy pencil", """
The copy pencil (Ctrl+B) cuts out a freely shaped area: draw a closed line around what you want.
When you let go, the area inside the line is copied to the clipboard and the tool you had before
is chosen again. Paste it afterwards with Ctrl+V, transparently if you like.
""")

page("Streg", "Streg", """
Streg tegner en lige linie: tryk, hvor den skal begynde, træk, og slip, hvor den skal ende. Med
Skift holdes stregen vandret, lodret eller i 45 grader. Stregens art (solid, prikket, stiplet)
vælges under "Canvas streg og fyld"; prikkede streger tegnes kun med pennens bredde 1.
""", "Line", """
Line draws a straight line: press where it starts, drag, and let go where it ends. With Shift
the line keeps horizontal, vertical or at 45 degrees. The kind of line (solid, dotted, dashed) is
chosen under "Canvas line and fill"; dotted lines are drawn with pen width 1 only.
""")

page("Rektangel", "Rektangel", """
Rektangel tegner et hult rektangel i penfarven; "Rektangel fyldt" fylder det også med
fyldfarven og fyldets mønster. Træk fra det ene hjørne til det modsatte. Med Skift bliver det et
kvadrat.

Er et fokus valgt, og er "Udfør automatisk" slået til, tegnes figuren straks i fokus, når du
vælger redskabet.
""", "Rectangle", """
Rectangle draws a hollow rectangle in the pen colour; "Rectangle filled" also fills it with the
fill colour and the fill pattern. Drag from one corner to the opposite one. With Shift it becomes
a square.

When a focus is chosen and "Perform automatically" is on, the shape is drawn in the focus at once
when you choose the tool.
""")

page("Afrundet rektangel", "Afrundet rektangel", """
Som [[Rektangel]], men med runde hjørner. Hvor runde hjørnerne bliver, indstiller du i
redskabsegenskabsvinduet; forhåndsvisningen dér viser figuren, mens du ændrer tallene.
""", "Round rectangle", """
Like [[Rektangel|Rectangle]], but with rounded corners. How round the corners are is set in the
tool properties window; its preview shows the shape while you change the numbers.
""")

page("Ellipse", "Ellipse", """
Ellipse tegner en hul ellipse inden for det rektangel, du trækker; "Ellipse fyldt" fylder den med
fyldfarven. Med Skift bliver det en cirkel.
""", "Ellipse", """
Ellipse draws a hollow ellipse inside the rectangle you drag; "Ellipse filled" fills it with the
fill colour. With Shift it becomes a circle.
""")

page("Polygon", "Polygon", """
Polygon tegner en mangekantet figur: klik for hvert hjørne, og dobbeltklik for at lukke figuren.
"Polygon fyldt" fylder figuren. Redskabsegenskabsvinduet viser, hvor mange punkter figuren har
fået.
""", "Polygon", """
Polygon draws a shape with many corners: click for each corner and double-click to close the
shape. "Polygon filled" fills the shape. The tool properties window shows how many points the
shape has got.
""")

page("Fyld", "Fyld", """
Fyld udfylder det sammenhængende område med samme farve som pixlen, du klikker på, med
fyldfarven (højre knap: penfarven). Områdets grænse er alle pixler af en anden farve. Fyldets
mønster følger "Canvas streg og fyld".
""", "Fill", """
Fill fills the connected area of the same colour as the pixel you click, with the fill colour
(right button: the pen colour). The area ends at every pixel of another colour. The fill pattern
follows "Canvas line and fill".
""")

page("Fyld til", "Fyld til", """
"Fyld til" udfylder fra det punkt, du klikker på, ud til en grænse i penfarven. Alt inden for
grænsen bliver fyldt, uanset hvilke farver det har. Er grænsen ikke lukket, løber fyldet ud i
resten af billedet; fortryd da med Ctrl+Z.
""", "Fill to", """
"Fill to" fills from the point you click out to a border in the pen colour. Everything inside the
border is filled, whatever colours it has. When the border is not closed, the fill runs out into
the rest of the picture; undo it with Ctrl+Z.
""")

page("Spray", "Spray", """
Spray sætter tilfældige punkter i fyldfarven inden for en radius om markøren. Hold knappen nede,
og bevæg musen; der kommer en ny sky, hver gang musen har flyttet sig mere end radius. Radius og
tæthed (procent) indstilles i redskabsegenskabsvinduet.
""", "Spray", """
Spray puts random points in the fill colour within a radius around the pointer. Hold the button
and move the mouse; a new burst comes each time the mouse has moved more than the radius. Radius
and density (per cent) are set in the tool properties window.
""")

# ---- special tools ----

page("Specialredskaber", "Specialredskaber", """
Specialredskaberne står i menuen "Specialredskaber" og på siden "Redskaber": rammer, pile,
farvevælgeren, tekst og omrids. De bruger de samme farver og den samme pen som
[[Tegneredskaber|tegneredskaberne]], men har flere indstillinger i redskabsegenskabsvinduet.
""", "Special tools", """
The special tools are in the menu "Special tools" and on the page "Tools": borders, arrows, the
colour picker, text and outlines. They use the same colours and pen as the
[[Tegneredskaber|drawing tools]], but have more settings in the tool properties window.
""")

page("Ramme", "Ramme", """
Ramme tegner en ramme af den art, du vælger i redskabsegenskabsvinduet: udadgående, indadgående
eller riflet. "Special ramme" tegner en tredimensionel ramme med lys og skygge; den fyldte udgave
fylder også det indre. Træk rammen som et rektangel; med et fokus og "Udfør automatisk" lægges den
straks rundt om fokus.
""", "Border", """
Border draws a border of the kind you choose in the tool properties window: raised, lowered or
grooved. "Special border" draws a three-dimensional border with light and shadow; the filled one
also fills the inside. Drag the border like a rectangle; with a focus and "Perform automatically"
it is put around the focus at once.
""")

page("Pil", "Pil", """
Pil tegner en pil fra det punkt, du trykker, til det punkt, du slipper. Pilehovedets længde og
bredde indstilles i redskabsegenskabsvinduet. "Pil fyldt" fylder pilen med fyldfarven.
""", "Arrow", """
Arrow draws an arrow from the point you press to the point you let go. The length and width of
the head are set in the tool properties window. "Arrow filled" fills the arrow with the fill
colour.
""")

page("Farvevælger", "Farvevælger", """
Farvevælgeren henter en farve fra billedet: klik på en pixel, så bliver dens farve penfarve
(venstre knap) eller fyldfarve (højre knap) og vises i farveboksen. I redskabsegenskabsvinduet
kan du også bytte alle pixler af den valgte farve ud med en ny farve.
""", "Colour picker", """
The colour picker takes a colour from the picture: click a pixel, and its colour becomes the pen
colour (left button) or the fill colour (right button) and shows in the colour box. In the tool
properties window you can also replace all pixels of the chosen colour with a new colour.
""")

page("Tekst", "Tekst", """
Tekst (Ctrl+T) skriver tekst i billedet. Skriv teksten i redskabsegenskabsvinduet, vælg skrift,
størrelse og farve, og klik i billedet, hvor teksten skal stå. Teksten er et objekt, som kan
flyttes, indtil du tegner noget nyt. Teksten kan skrives med eller uden baggrund.
""", "Text", """
Text (Ctrl+T) writes text in the picture. Type the text in the tool properties window, choose
font, size and colour, and click in the picture where the text should stand. The text is an
object that can be moved until you draw something new. Text can be written with or without a
background.
""")

page("Tekstboks", "Tekstboks", """
Tekstboksen er et lille vindue, hvor du skriver og formaterer flere linier tekst, før de sættes
ind i billedet. Vælg skrift i skriftboksen, justér linierne til venstre, midt eller højre, og
klik "Overfør" for at lægge teksten i billedet som et objekt.
""", "Text box", """
The text box is a small window where you write and format several lines of text before they go
into the picture. Choose the font in the font box, align the lines left, centre or right, and
click "Transfer" to put the text into the picture as an object.
""")

page("Specifikfarveomrids", "Specifikfarveomrids", """
Specifikfarveomrids tegner en kant i penfarven rundt om alle områder af
[[Specifikfarven|specifikfarven]] inden for fokus (eller hele billedet). Brug det til at fremhæve
figurer af én bestemt farve.
""", "Specific colour outline", """
The specific colour outline draws an edge in the pen colour around every area of the
[[Specifikfarven|specific colour]] inside the focus (or the whole picture). Use it to stand out
shapes of one particular colour.
""")

page("Farveomrids", "Farveomrids", """
Farveomrids tegner en kant i penfarven rundt om alle områder, der ikke har
[[Transparentfarven|transparentfarven]], inden for fokus. På en hvid baggrund får alle figurer
således et omrids.
""", "Colour outline", """
The colour outline draws an edge in the pen colour around every area that does not have the
[[Transparentfarven|transparent colour]], inside the focus. On a white background every shape
thus gets an outline.
""")

# ---- multicolour tools ----

page("Multifarveredskaber", "Multifarveredskaber", """
Multifarveredskaberne fylder et område med mønstre i mange farver: punkter, linier, rektangler,
ellipser, vifter og trigonometriske funktioner. Farverne tages fra en farverække, som du vælger i
redskabsegenskabsvinduet: en overgang mellem to farver, en palette eller tilfældige farver.

Vælg først et [[Fokus|fokus]], og vælg så redskabet; med "Udfør automatisk" fyldes fokus straks.
Ellers trækker du området med musen. [[Transparentfarven]] springes over, når mønstret lægges i
billedet.
""", "Multicolour tools", """
The multicolour tools fill an area with patterns in many colours: points, lines, rectangles,
ellipses, fans and trigonometric functions. The colours come from a colour sequence you choose in
the tool properties window: a fade between two colours, a palette or random colours.

First choose a [[Fokus|focus]], then the tool; with "Perform automatically" the focus is filled
at once. Otherwise drag the area with the mouse. The [[Transparentfarven|transparent colour]] is
skipped when the pattern goes into the picture.
""")

page("Farvestreg", "Farvestreg", """
Farvestreg tegner en streg, hvis farve skifter langs stregen gennem farverækken. Stregens bredde
og hvor hurtigt farven skifter, indstilles i redskabsegenskabsvinduet.
""", "Colour line", """
Colour line draws a line whose colour changes along it through the colour sequence. The width of
the line and how fast the colour changes are set in the tool properties window.
""")

page("Areal punkter", "Areal punkter", """
Fylder området med enkelte pixler i farverækkens farver, spredt tilfældigt. Tætheden vælges i
redskabsegenskabsvinduet.
""", "Area pixels", """
Fills the area with single pixels in the colours of the sequence, spread at random. The density
is chosen in the tool properties window.
""")

page("Areal linier", "Areal linier", """
Fylder området med linier, vandrette, lodrette eller skrå, i farverækkens farver efter hinanden.
""", "Area lines", """
Fills the area with lines, horizontal, vertical or slanted, in the colours of the sequence one
after the other.
""")

page("Areal rektangler", "Areal rektangler", """
Fylder området med fyldte rektangler i farverækkens farver. Størrelsen af rektanglerne og om de
placeres tilfældigt eller i rækker, vælges i redskabsegenskabsvinduet.
""", "Area rectangles", """
Fills the area with filled rectangles in the colours of the sequence. The size of the rectangles
and whether they are placed at random or in rows is chosen in the tool properties window.
""")

page("Zoom rektangler", "Zoom rektangler", """
Tegner rektangler inden i hinanden fra områdets kant ind mod midten, hver i den næste farve i
farverækken. Med en overgang mellem to farver giver det en tunnel-virkning.
""", "Zoom rectangles", """
Draws rectangles inside each other from the area's edge towards its middle, each in the next
colour of the sequence. With a fade between two colours this gives a tunnel effect.
""")

page("Rektangel vifte", "Rektangel vifte", """
Tegner linier fra et midtpunkt ud til alle punkter på områdets kant, som en vifte, i farverækkens
farver. Midtpunktet er områdets midte.
""", "Centre lines", """
Draws lines from a centre point out to every point on the area's edge, like a fan, in the colours
of the sequence. The centre point is the middle of the area.
""")

page("Funktioner", "Funktioner", """
Funktioner fylder området med mønstre beregnet med trigonometriske funktioner som sinus og
cosinus. Vælg funktion og dens tal i redskabsegenskabsvinduet; forhåndsvisningen viser mønstret,
før det lægges i billedet.
""", "Functions", """
Functions fills the area with patterns computed with trigonometric functions such as sine and
cosine. Choose the function and its numbers in the tool properties window; the preview shows the
pattern before it goes into the picture.
""")

page("Areal ellipser", "Areal ellipser", """
Fylder området med fyldte ellipser i farverækkens farver, som [[Areal rektangler]], men runde.
""", "Area ellipses", """
Fills the area with filled ellipses in the colours of the sequence, like
[[Areal rektangler|area rectangles]], but round.
""")

page("Zoom ellipser", "Zoom ellipser", """
Tegner ellipser inden i hinanden fra områdets kant ind mod midten, hver i den næste farve, som
[[Zoom rektangler]], men runde.
""", "Zoom ellipses", """
Draws ellipses inside each other from the area's edge towards its middle, each in the next
colour, like [[Zoom rektangler|zoom rectangles]], but round.
""")

page("Cirkel vifte", "Cirkel vifte", """
Tegner linier fra et midtpunkt ud til en cirkel eller et udsnit af den, i farverækkens farver.
Start- og slutvinkel for udsnittet indstilles i redskabsegenskabsvinduet.
""", "Circled centre lines", """
Draws lines from a centre point out to a circle or a part of it, in the colours of the sequence.
The start and end angle of the part are set in the tool properties window.
""")

# ---- new ----

page("Nyt", "Nyt", """
Siden "Nyt" på startsiden laver nye billeder og holder dine favoritter parat.

{{startside.png|Siden Nyt}}

- "Egenskaber for nyt billede": bredde og højde (eller en af de hurtige størrelser), hvor mange
  nye billeder, margener og filtype. Klik "Nyt billede" (Ctrl+N).
- "Åben billede" (F3) og "Gem billede som" (F4).
- "Favoritfiler": klik "Indsæt" for at tilføje det aktive billedes fil. Dobbeltklik en fil, eller
  vælg den og klik "Åben". "Op" og "Ned" flytter den valgte, "Slet" fjerner den, "Ryd" tømmer listen.
- "Favoritmapper": det samme for mappen, det aktive billede ligger i; "Åben" viser mappen i
  filhåndteringen.
- "Programmer": "Program menu" starter dine egne programmer med det aktive billede.
- "Internet": skriv en tekst, og søg på Google eller YouTube i din browser.
""", "New", """
The page "New" of the start page makes new pictures and keeps your favourites at hand.

{{startside.png|The page New}}

- "New image properties": width and height (or one of the quick sizes), how many new pictures,
  margins and file type. Click "New picture" (Ctrl+N).
- "Open picture" (F3) and "Save picture as" (F4).
- "Favorite files": click "Insert" to add the active picture's file. Double-click a file, or
  select it and click "Open". "Up" and "Down" move the selected one, "Delete" removes it, "Clear"
  empties the list.
- "Favorite directories": the same for the folder the active picture is in; "Open" shows the
  folder in the file manager.
- "Programs": "Program menu" starts your own programs with the active picture.
- "Internet": type a text and search Google or YouTube in your browser.
""")

# ---- other functions ----

page("Andre funktioner", "Andre funktioner", """
Siden "Andre funktioner" samler klipbordet, farvebehandlingen og billedbehandlingen.

- Fortryd (Ctrl+Z) og gentag, kopiér, klip og sæt ind.
- "Gem klip" gemmer hver kopi som et klip i klicheboksen.
- "Indsæt som oval" sætter klipbordets billede ind som en ellipse.
- Farvebehandling: gråtoner, farvereduktion, toning, indre overgange og invertering.
- Billedbehandling: spejlvend, drej, skalér og flyt.
- Skriv et hexadecimalt farvenavn som FFFFFF, og giv farven til farveboksen.
""", "Other functions", """
The page "Other functions" gathers the clipboard, the colour treatment and the picture
treatment.

- Undo (Ctrl+Z) and redo, copy, cut and paste.
- "Save clips" keeps every copy as a clip in the cliché box.
- "Insert as oval" pastes the clipboard's picture as an ellipse.
- Colour treatment: grey scale, colour reduction, toning, inner fades and inversion.
- Picture treatment: flip, rotate, scale and move.
- Type a hexadecimal colour name such as FFFFFF and give the colour to the colour box.
""")

page("Til klipbord", "Til klipbord", """
"Kopier" (Ctrl+C) lægger fokus, eller hele billedet uden fokus, på klipbordet. "Klip" (Ctrl+X)
gør det samme og fylder området med fyldfarven bagefter. Med [[Kopierings blyant|kopierings
blyanten]] kopierer du et frit formet område. Når "Gem klip" er slået til, gemmes hver kopi også i
klicheboksen.
""", "To clipboard", """
"Copy" (Ctrl+C) puts the focus, or the whole picture without a focus, on the clipboard. "Cut"
(Ctrl+X) does the same and fills the area with the fill colour afterwards. With the
[[Kopierings blyant|copy pencil]] you copy a freely shaped area. When "Save clips" is on, every
copy is also kept in the cliché box.
""")

page("Fra klipbord", "Fra klipbord", """
"Sæt ind" (Ctrl+V) lægger klipbordets billede i det aktive billede som et objekt, som du kan
flytte på plads. "Sæt ind transparent" springer [[Transparentfarven|transparentfarven]] over.
"Gentaget indsæt" sætter ind igen og igen ved hvert klik. "Indsæt som nyt" (Ctrl+P) laver et nyt
billede af klipbordets indhold.
""", "From clipboard", """
"Paste" (Ctrl+V) puts the clipboard's picture into the active picture as an object that you move
into place. "Paste transparent" skips the [[Transparentfarven|transparent colour]]. "Repeated
paste" pastes again at every click. "Paste as new" (Ctrl+P) makes a new picture of the
clipboard's content.
""")

page("Billed og farvebehandling", "Billed- og farvebehandling", """
Billedbehandlingen spejlvender (vandret og lodret), drejer (90, 180 og 270 grader), skalerer (i
procent, til en bredde eller en højde) og flytter billedet. Farvebehandlingen virker på fokus
eller hele billedet:

- Gråtoner og farvereduktion til færre farver.
- Toning lysere eller mørkere, og skift af én farve til en anden.
- Indre overgange lodret og vandret mellem kanternes farver.
- Invertering af alle farver.
- "Juster farver" ændrer rød, grøn og blå med skydere.

Alle ændringer kan fortrydes med Ctrl+Z. Se også [[Farve manipulationer]].
""", "Picture and colour treatment", """
The picture treatment flips (horizontally and vertically), rotates (90, 180 and 270 degrees),
scales (in per cent, to a width or a height) and moves the picture. The colour treatment works on
the focus or the whole picture:

- Grey scale and colour reduction to fewer colours.
- Toning lighter or darker, and changing one colour into another.
- Inner fades vertically and horizontally between the edges' colours.
- Inversion of all colours.
- "Adjust colors" changes red, green and blue with sliders.

Every change can be undone with Ctrl+Z. See also [[Farve manipulationer|colour manipulations]].
""")

page("Farve manipulationer", "Farve manipulationer", """
Farvemanipulationerne ændrer farverne i fokus eller hele billedet: gråtoner, farvereduktion,
toning, farveskift, indre overgange og invertering. I redskabsegenskabsvinduets side for farver
indstiller du, hvor meget der tones, og hvilke farver der skiftes. Læs mere under
[[Billed og farvebehandling]].
""", "Colour manipulations", """
The colour manipulations change the colours in the focus or the whole picture: grey scale, colour
reduction, toning, colour change, inner fades and inversion. On the tool properties window's
colour page you set how much is toned and which colours change. Read more under
[[Billed og farvebehandling|picture and colour treatment]].
""")

# ---- pictures ----

page("Billeder", "Billeder", """
Billedboksen og klicheboksen holder små billeder parat, som du kan sætte ind i det aktive billede
med et klik. De kan stå som egne vinduer eller ligge på startsidens side "Billeder".
""", "Pictures", """
The picture box and the cliché box keep small pictures at hand that you put into the active
picture with a click. They can stand as windows of their own or lie on the start page's page
"Pictures".
""")

page("Billedboks", "Billedboks", """
Billedboksen viser billederne i en mappe som små billeder. Vælg mappen med knappen øverst.
Klik på et billede for at sætte det ind i det aktive billede som et objekt; dobbeltklik for at
åbne det i sit eget vindue. Med "Transparent" springes transparentfarven over ved indsætningen.
""", "Picture box", """
The picture box shows the pictures of a folder as small pictures. Choose the folder with the
button at the top. Click a picture to put it into the active picture as an object; double-click
to open it in a window of its own. With "Transparent" the transparent colour is skipped when it
is put in.
""")

page("Klicheboks", "Klicheboks", """
Klicheboksen rummer små stempler (klicheer) og de klip, du har gemt fra klipbordet. Klik på en
kliche for at sætte den ind i billedet som et objekt. Klip gemmes, når "Gem klip" er slået til på
siden "Andre funktioner".
""", "Cliché box", """
The cliché box holds small stamps (clichés) and the clips you have kept from the clipboard. Click
a cliché to put it into the picture as an object. Clips are kept when "Save clips" is on, on the
page "Other functions".
""")

# ---- properties ----

page("Egenskaber", "Egenskaber", """
Siden "Egenskaber" indstiller programmet. Indstillingerne gemmes, når programmet lukkes.

- Sprog: dansk eller engelsk; skiftet sker med det samme.
- Design: programmets udseende.
- Farvepaneler og knapper: rammens art og farven, når musen er over.
- Zoom: gitter- og rammefarver og de største mål for zoomvinduet.
- Placering af redskabsboksen, startsiden og redskabslinjen.
- Om programmet skal åbne de billeder, der var åbne, da det blev lukket sidst.
- JPEG-kvalitet, og om nye billeder får samme redskab som sidst.
""", "Properties", """
The page "Properties" sets up the program. The settings are kept when the program closes.

- Language: Danish or English; the switch happens at once.
- Design: the program's look.
- Colour panels and buttons: the kind of frame and the colour when the mouse is over.
- Zoom: grid and frame colours and the largest sizes of the zoom window.
- Where the tool box, the start page and the tool line stand.
- Whether the program opens the pictures that were open when it was closed last.
- JPEG quality, and whether new pictures get the same tool as last time.
""")

# ---- colours ----

page("Lidt om farver", "Lidt om farver", """
En farve på skærmen blandes af tre lys: rød, grøn og blå. Hver af dem har en styrke fra 0 til
255, så der er over 16 millioner farver at vælge imellem. I Vimlo har du altid tre farver i
hånden: penfarven (venstre knap), fyldfarven (højre knap) og mellemfarven (midterste knap).

Derudover har hvert billede en [[Specifikfarven|specifikfarve]] og en
[[Transparentfarven|transparentfarve]], som styrer, hvor objekter lægges, og hvad der springes
over.
""", "A little about colours", """
A colour on the screen is mixed from three lights: red, green and blue. Each has a strength from
0 to 255, so there are more than 16 million colours to choose from. In Vimlo you always have three
colours in hand: the pen colour (left button), the fill colour (right button) and the middle
colour (middle button).

Besides, every picture has a [[Specifikfarven|specific colour]] and a
[[Transparentfarven|transparent colour]], which decide where objects go and what is skipped.
""")

page("Lidt om RGB", "Lidt om RGB", """
RGB står for rød, grøn og blå. En farve skrives som tre tal, fx RGB(255, 0, 0) for ren rød,
RGB(0, 0, 0) for sort og RGB(255, 255, 255) for hvid. Lige meget af alle tre giver grå. I
farveboksen kan du indstille hver af de tre med en skyder.
""", "A little about RGB", """
RGB stands for red, green and blue. A colour is written as three numbers, for example
RGB(255, 0, 0) for pure red, RGB(0, 0, 0) for black and RGB(255, 255, 255) for white. The same
amount of all three gives grey. In the colour box you set each of the three with a slider.
""")

page("Hexadecimal notation", "Hexadecimal notation", """
En farve kan også skrives med seks hexadecimale cifre (0-9 og A-F), to for hver af rød, grøn og
blå: FF0000 er rød, 00FF00 grøn, 0000FF blå og FFFFFF hvid. Skriv et sådant navn i feltet på
siden "Andre funktioner", og klik "Udfør", så får farveboksen farven. Et foranstillet # er
tilladt.
""", "Hexadecimal notation", """
A colour can also be written with six hexadecimal digits (0-9 and A-F), two for each of red,
green and blue: FF0000 is red, 00FF00 green, 0000FF blue and FFFFFF white. Type such a name in the
field on the page "Other functions" and click "Execute", and the colour box takes the colour. A
leading # is allowed.
""")

page("Palette 17", "Palette 17", """
Palette 17 er programmets grundpalette: de 16 standardfarver plus én ekstra. Den står i
farveboksen og bruges til ikoner med 16 farver.
""", "Palette 17", """
Palette 17 is the program's basic palette: the 16 standard colours plus one more. It stands in the
colour box and is used for icons with 16 colours.
""")

page("Palette grå", "Palette grå", """
Den grå palette går i lige store trin fra sort til hvid. Brug den til gråtonebilleder og til at
vælge en bestemt lyshed.
""", "Grey palette", """
The grey palette goes in equal steps from black to white. Use it for grey-scale pictures and to
choose a particular lightness.
""")

page("Farveovergangs palette", "Farveovergangs palette", """
En farveovergangspalette går jævnt fra én farve til en anden. Vælg de to farver i farveboksen, så
fyldes paletten med trinene imellem dem. Multifarveredskaberne kan bruge en sådan overgang som
deres farverække.
""", "Fade palette", """
A fade palette goes evenly from one colour to another. Choose the two colours in the colour box,
and the palette fills with the steps between them. The multicolour tools can use such a fade as
their colour sequence.
""")

page("Specifikfarven", "Specifikfarven", """
Specifikfarven bruges af farvemetoden, når figurer lægges i billedet:

- Normal: figuren tegnes overalt.
- Kun på specifikfarven: figuren tegnes kun på pixler, der har specifikfarven.
- Ikke på specifikfarven: figuren tegnes kun på pixler af andre farver.

Vælg specifikfarven fra farveboksen eller direkte fra billedet med knapperne ved farvefeltet på
siden "Redskaber". Med metoden "kun på specifikfarven" og hvid som specifikfarve kan du male
baggrunden bag en tegning uden at ramme tegningen.
""", "The specific colour", """
The specific colour is used by the colour method when shapes go into the picture:

- Normal: the shape is drawn everywhere.
- On the specific colour only: the shape is drawn only on pixels of the specific colour.
- Not on the specific colour: the shape is drawn only on pixels of other colours.

Choose the specific colour from the colour box or straight from the picture with the buttons by
the colour field on the page "Tools". With the method "on the specific colour only" and white as
the specific colour you can paint the background behind a drawing without touching the drawing.
""")

page("Transparentfarven", "Transparentfarven", """
Transparentfarven er den farve, der springes over, når et objekt lægges i billedet: ved
transparent indsætning fra klipbordet, ved billeder fra billedboksen og klicheboksen og ved
multifarveredskaberne. Pixler med transparentfarven bliver gennemsigtige, så billedet bagved
ses. Vælg den fra farveboksen med knappen ved farvefeltet på siden "Redskaber".
""", "The transparent colour", """
The transparent colour is the colour that is skipped when an object goes into the picture: on a
transparent paste from the clipboard, for pictures from the picture box and the cliché box and
with the multicolour tools. Pixels of the transparent colour become see-through, so the picture
behind shows. Choose it from the colour box with the button by the colour field on the page
"Tools".
""")

# ---- palettes ----

page("Paletter", "Paletter", """
En palette er en række farver gemt i en fil (".pal"). Paletter vises i farveboksen og i
paletteboksen, og du kan bygge dine egne, sortere dem og bruge dem i multifarveredskaberne.
""", "Palettes", """
A palette is a row of colours kept in a file (".pal"). Palettes show in the colour box and in the
palette box, and you can build your own, sort them and use them in the multicolour tools.
""")

page("Paletteboks", "Paletteboks", """
Paletteboksen viser en palettefil som felter. Klik et felt med venstre knap for penfarven, med
højre for fyldfarven. Hent en anden palette med knappen "Hent", byg en ny ved at sætte farver ind
fra farveboksen, og gem den med "Gem". Paletten kan sorteres efter farvetone, lyshed eller mætning.
""", "Palette box", """
The palette box shows a palette file as fields. Click a field with the left button for the pen
colour, with the right for the fill colour. Load another palette with the button "Load", build a
new one by inserting colours from the colour box, and save it with "Save". The palette can be
sorted by hue, lightness or saturation.
""")

page("Palette", "Palette", """
Menuen "Andre sager", "Palette" starter det separate paletteprogram, hvis det er installeret i
programmets mappe. Det får sproget og den aktuelle palettefil med. Findes programmet ikke, siger
Vimlo det. Paletter kan også bygges direkte i [[Paletteboks|paletteboksen]] og
[[Farveboks|farveboksen]].
""", "Palette", """
The menu "Other stuff", "Palette" starts the separate palette program when it is installed in the
program's folder. It is given the language and the current palette file. When the program is not
found, Vimlo says so. Palettes can also be built right in the [[Paletteboks|palette box]] and the
[[Farveboks|colour box]].
""")

page("Farveboks", "Farveboks", """
Farveboksen er stedet, hvor du vælger farver. Klik i et farvepanel med venstre knap for
penfarven, højre knap for fyldfarven og midterste knap for mellemfarven. Skyderne for rød, grøn
og blå finjusterer den valgte farve, og farvelageret gemmer farver, du vil bruge igen.

{{farveboks.png|Farveboksen}}
""", "Colour box", """
The colour box is where you choose colours. Click a colour panel with the left button for the
pen colour, the right button for the fill colour and the middle button for the middle colour. The
sliders for red, green and blue fine-tune the chosen colour, and the colour store keeps colours
you want to use again.

{{farveboks.png|The colour box}}
""")

page("Redskabsfarverne", "Redskabsfarverne", """
Redskabsfarverne er pennens, fyldets og mellemfarvens farver. De vises på farveboksens side
"Redskabsfarverne", hvor du kan bytte dem om, og hvor du ser, hvilke farver det næste redskab vil
bruge. Se også [[Lidt om farver]].
""", "Tool colours", """
The tool colours are the pen's, the fill's and the middle colour. They show on the colour box's
page "Tool colors", where you can swap them and see which colours the next tool will use. See
also [[Lidt om farver|a little about colours]].
""")
