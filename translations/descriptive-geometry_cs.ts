<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CommandLine</name>
    <message>
        <source>Descriptive geometry: %1.</source>
        <translation>Deskriptivní geometrie: %1.</translation>
    </message>
    <message>
        <source>A settings file to open at start.</source>
        <translation>Soubor nastavení, který se otevře při spuštění.</translation>
    </message>
    <message>
        <source>Press &quot;Start&quot; once the windows are shown.</source>
        <translation>Po zobrazení oken stisknout „Spustit“.</translation>
    </message>
    <message>
        <source>Give at most one settings file.</source>
        <translation>Zadejte nejvýše jeden soubor nastavení.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou v pohyblivé řádové čárce</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operace v pohyblivé řádové čárce</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení v pohyblivé řádové čárce</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Chyba kontroly rozsahu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Cannot sample the range of %1: the step is zero or too small to reach the upper limit.</source>
        <extracomment>%1 is the name of a parameter or variable of the surface, as r, s, x, y, fi or psi.</extracomment>
        <translation>Rozsah proměnné %1 nelze projít: krok je nulový nebo příliš malý na dosažení horní meze.</translation>
    </message>
    <message>
        <source>Range check error: a curve needs at least two points (a parameter range ends below its start).</source>
        <translation>Chyba kontroly rozsahu: křivka potřebuje alespoň dva body (rozsah parametru končí pod svým začátkem).</translation>
    </message>
    <message>
        <source>Range check error: a curve cannot hold more than 801 points.</source>
        <translation>Chyba kontroly rozsahu: křivka nemůže mít více než 801 bodů.</translation>
    </message>
</context>
<context>
    <name>FormulaHelp</name>
    <message>
        <source>Formula language</source>
        <translation>Jazyk vzorců</translation>
    </message>
    <message>
        <source>Fill the panel with:</source>
        <translation>Vyplnit panel příkladem:</translation>
    </message>
    <message>
        <source>Puts this example&apos;s formulas and ranges into the panel; &quot;Start&quot; draws it.</source>
        <translation>Vloží vzorce a meze tohoto příkladu do panelu; „Spustit“ jej vykreslí.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Names are read by position: &quot;%1&quot; was read as the function %2, which then has no argument. Write the product as &quot;%3&quot;.</source>
        <translation>Názvy se čtou podle pořadí: „%1“ se přečetlo jako funkce %2, které pak chybí argument. Součin pište jako „%3“.</translation>
    </message>
    <message>
        <source>Names are read by position: &quot;%1&quot; was read as the function %2, which then has no argument. Write the sum as &quot;%3&quot;.</source>
        <translation>Názvy se čtou podle pořadí: „%1“ se přečetlo jako funkce %2, které pak chybí argument. Součet pište jako „%3“.</translation>
    </message>
    <message>
        <source>Names are read by position: &quot;%1&quot; was read as the function %2, which then has no argument. Write the difference as &quot;%3&quot;.</source>
        <translation>Názvy se čtou podle pořadí: „%1“ se přečetlo jako funkce %2, které pak chybí argument. Rozdíl pište jako „%3“.</translation>
    </message>
    <message>
        <source>Names are read by position: &quot;%1&quot; was read as the function %2, which then has no argument. Write the quotient as &quot;%3&quot;.</source>
        <translation>Názvy se čtou podle pořadí: „%1“ se přečetlo jako funkce %2, které pak chybí argument. Podíl pište jako „%3“.</translation>
    </message>
    <message>
        <source>Names are read by position: &quot;%1&quot; was read as the function %2, which then has no argument. Write the power as &quot;%3&quot;.</source>
        <translation>Názvy se čtou podle pořadí: „%1“ se přečetlo jako funkce %2, které pak chybí argument. Mocninu pište jako „%3“.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Licence: GNU GPL version 3 or later</source>
        <translation>Licence: GNU GPL verze 3 nebo pozdější</translation>
    </message>
    <message>
        <source>This program comes with absolutely no warranty.</source>
        <translation>Na tento program se nevztahuje žádná záruka.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Formula language</source>
        <translation>&amp;Jazyk vzorců</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programu %1</translation>
    </message>
    <message>
        <source>Empty: read as 0.</source>
        <translation>Prázdné: čte se jako 0.</translation>
    </message>
    <message>
        <source>Read as %1: the decimal point is &quot;.&quot;.</source>
        <translation>Čte se jako %1: desetinná tečka je „.“.</translation>
    </message>
    <message>
        <source>Read as %1: the reading stops at the blank.</source>
        <translation>Čte se jako %1: čtení končí u mezery.</translation>
    </message>
    <message>
        <source>Read as %1: the reading stops at &quot;%2&quot;.</source>
        <translation>Čte se jako %1: čtení končí u „%2“.</translation>
    </message>
    <message>
        <source>Read as %1: the exponent has no digits.</source>
        <translation>Čte se jako %1: exponent nemá číslice.</translation>
    </message>
    <message>
        <source>Read as %1: there are no digits.</source>
        <translation>Čte se jako %1: chybí číslice.</translation>
    </message>
    <message>
        <source>Empty: the formula reads as 1e-20, practically 0.</source>
        <translation>Prázdné: vzorec se čte jako 1e-20, prakticky 0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the formula language: write %2.</source>
        <translation>„%1“ do jazyka vzorců nepatří: pište %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the formula language: the decimal point is &quot;.&quot;.</source>
        <translation>„%1“ do jazyka vzorců nepatří: desetinná tečka je „.“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the formula language.</source>
        <translation>„%1“ do jazyka vzorců nepatří.</translation>
    </message>
    <message>
        <source>Write only the right-hand side: leave out &quot;%1&quot;.</source>
        <translation>Pište jen pravou stranu: vynechte „%1“.</translation>
    </message>
    <message>
        <source>%1 is not a letter of the formula language.</source>
        <translation>%1 není písmeno jazyka vzorců.</translation>
    </message>
    <message>
        <source>%1 is not read as a product: write %2.</source>
        <translation>%1 se nečte jako součin: pište %2.</translation>
    </message>
    <message>
        <source>%1 is not a variable here: it reads as 0.</source>
        <translation>%1 tu není proměnná: čte se jako 0.</translation>
    </message>
    <message>
        <source>%1 reads as pi.</source>
        <translation>%1 se čte jako pí.</translation>
    </message>
    <message>
        <source>%1 reads as %2; for the square of %3 write %4.</source>
        <translation>%1 se čte jako %2; druhou mocninu %3 pište %4.</translation>
    </message>
    <message>
        <source>%1 reads as %2; for the power of %3 write %4.</source>
        <translation>%1 se čte jako %2; mocninu %3 pište %4.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Skip to the picture</source>
        <translation>Přejít na obrázek</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>Obrázek %1</translation>
    </message>
    <message>
        <source>Description of the picture</source>
        <translation>Popis obrázku</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Nabídky</translation>
    </message>
    <message>
        <source>Link to these settings</source>
        <translation>Odkaz na toto nastavení</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Volba</translation>
    </message>
    <message>
        <source>%1: the drawing is complete.</source>
        <translation>%1: kreslení je dokončeno.</translation>
    </message>
    <message>
        <source>Nothing is drawn yet.</source>
        <translation>Zatím není nic nakresleno.</translation>
    </message>
    <message>
        <source>The drawing is complete.</source>
        <translation>Kreslení je dokončeno.</translation>
    </message>
    <message>
        <source>The drawing failed: %1</source>
        <translation>Kreslení selhalo: %1</translation>
    </message>
    <message>
        <source>Lines: %1.</source>
        <translation>Čáry: %1.</translation>
    </message>
</context>
<context>
    <name>PageNotice</name>
    <message>
        <source>The browser did not start the download: tap the file&apos;s name to save it.</source>
        <translation>Prohlížeč stahování nespustil: soubor uložíte klepnutím na jeho název.</translation>
    </message>
    <message>
        <source>The browser did not allow the picture to be copied: save it with &quot;Save picture...&quot; instead.</source>
        <translation>Prohlížeč nedovolil obrázek zkopírovat: uložte jej místo toho příkazem „Uložit obrázek...“.</translation>
    </message>
    <message>
        <source>The browser did not allow the link to be copied: copy it from here.</source>
        <translation>Prohlížeč nedovolil odkaz zkopírovat: zkopírujte jej odtud.</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>decimal point: 2.5</source>
        <extracomment>Tooltip of every number field: numbers take a decimal point, never a comma.</extracomment>
        <translation>desetinná tečka: 2.5</translation>
    </message>
    <message>
        <source>Ortho Axonometry - Control panel</source>
        <translation>Pravoúhlá axonometrie - ovládací panel</translation>
    </message>
    <message>
        <source>Axonometry</source>
        <translation>Axonometrie</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>Ends of the speed bar: fastest and slowest.</extracomment>
        <translation>max</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Rot. axis</source>
        <extracomment>Title of the axis of rotation PQ.</extracomment>
        <translation>Osa otáčení</translation>
    </message>
    <message>
        <source>Orthographic Axonometry - Control Panel</source>
        <translation>Pravoúhlá axonometrie - ovládací panel</translation>
    </message>
    <message>
        <source>Box</source>
        <extracomment>Title of the group of the eight vertices of a box (a cuboid).</extracomment>
        <translation>Kvádr</translation>
    </message>
    <message>
        <source>Horizont. angle</source>
        <extracomment>The horizontal angle of the viewing direction.</extracomment>
        <translation>Vodor. úhel</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Svislý úhel</translation>
    </message>
    <message>
        <source>Center Dist.</source>
        <extracomment>Distance of the centre of projection (central projection).</extracomment>
        <translation>Vzdál. středu</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Title of the group of the drawing&apos;s window: the ranges of x and y shown.</extracomment>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button: draws the figure.</extracomment>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Setting</source>
        <extracomment>Button: reads the panel and draws the box in its start position.</extracomment>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Init</source>
        <extracomment>Button: draws the start position of the box again.</extracomment>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Translation</source>
        <extracomment>Radio button: each step shifts the box.</extracomment>
        <translation>Posunutí</translation>
    </message>
    <message>
        <source>Rotation around x</source>
        <translation>Otočení kolem x</translation>
    </message>
    <message>
        <source>Rotation around y</source>
        <translation>Otočení kolem y</translation>
    </message>
    <message>
        <source>Rotation around z</source>
        <translation>Otočení kolem z</translation>
    </message>
    <message>
        <source>Descriptive geometry</source>
        <translation>Deskriptivní geometrie</translation>
    </message>
    <message>
        <source>teaching programs</source>
        <translation>výukové programy</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trojúhelník</translation>
    </message>
    <message>
        <source>Sphere Projection - Control Panel</source>
        <translation>Promítání na sféru - ovládací panel</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Středové promítání</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>Title of the segment AB that sweeps the hyperboloid.</extracomment>
        <translation>Úsečka</translation>
    </message>
    <message>
        <source>Horiz. angle</source>
        <translation>Vodor. úhel</translation>
    </message>
    <message>
        <source>Rot. round x</source>
        <extracomment>Radio buttons: the axis of revolution.</extracomment>
        <translation>Kolem osy x</translation>
    </message>
    <message>
        <source>Rot round y</source>
        <translation>Kolem osy y</translation>
    </message>
    <message>
        <source>Rot round z</source>
        <translation>Kolem osy z</translation>
    </message>
    <message>
        <source>Rotational Hyperboloid</source>
        <translation>Rotační hyperboloid</translation>
    </message>
    <message>
        <source>Ortho Axonom. Projection - Control Panel</source>
        <translation>Pravoúhlá axonometrie - ovládací panel</translation>
    </message>
    <message>
        <source>Orthographical Axonometric Projection - Control Panel</source>
        <translation>Pravoúhlá axonometrie - ovládací panel</translation>
    </message>
    <message>
        <source>Function limits</source>
        <translation>Meze funkce</translation>
    </message>
    <message>
        <source>Parameters limits</source>
        <translation>Meze parametrů</translation>
    </message>
    <message>
        <source>Axonom. Proj. of Gen. Type - Control Panel</source>
        <translation>Kosoúhlá axonometrie - ovládací panel</translation>
    </message>
    <message>
        <source>Axonom. Proj. of General Type - Control Panel</source>
        <translation>Kosoúhlá axonometrie - ovládací panel</translation>
    </message>
    <message>
        <source>Axonom. Proj of General Type - Control Panel</source>
        <translation>Kosoúhlá axonometrie - ovládací panel</translation>
    </message>
    <message>
        <source>2D Scale</source>
        <extracomment>Title of the group of the drawing&apos;s window in the picture&apos;s plane.</extracomment>
        <translation>Měřítko 2D</translation>
    </message>
    <message>
        <source>Plane Boundary</source>
        <extracomment>Title of the ranges of x and y over which the graph is drawn.</extracomment>
        <translation>Meze v rovině</translation>
    </message>
    <message>
        <source>Function of two Variables</source>
        <translation>Funkce dvou proměnných</translation>
    </message>
    <message>
        <source>Boundary of Par</source>
        <extracomment>Title of the ranges of the parameters r and s (short: the panel is narrow).</extracomment>
        <translation>Meze param.</translation>
    </message>
    <message>
        <source>Parametric Surface</source>
        <translation>Parametrická plocha</translation>
    </message>
    <message>
        <source>Center Projection - Control Panel</source>
        <translation>Středové promítání - ovládací panel</translation>
    </message>
    <message>
        <source>Central Projection - Control Panel</source>
        <translation>Středové promítání - ovládací panel</translation>
    </message>
    <message>
        <source>Parameter limits</source>
        <translation>Meze parametrů</translation>
    </message>
    <message>
        <source>Axis of symmetry</source>
        <translation>Osa souměrnosti</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Side elevation</source>
        <extracomment>Check box: also draws the side elevation (the third image) beside the elevation.</extracomment>
        <translation>Bokorys</translation>
    </message>
    <message>
        <source>Right-handed axes</source>
        <extracomment>Check box: the right-handed axes (x runs to the left) instead of the left-handed ones.</extracomment>
        <translation>Pravotočivé osy</translation>
    </message>
    <message>
        <source>Ordinals</source>
        <extracomment>Check box: draws the ordinals, the thin lines joining a point&apos;s images.</extracomment>
        <translation>Ordinály</translation>
    </message>
    <message>
        <source>Monge Projection - Control Panel</source>
        <translation>Mongeovo promítání - ovládací panel</translation>
    </message>
    <message>
        <source>Views</source>
        <extracomment>Title of the group of check boxes that choose the views of the sheet.</extracomment>
        <translation>Průměty</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Vektorový obrázek SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>Obrázek PNG, dvojnásobná velikost (*.png)</translation>
    </message>
    <message>
        <source>PNG image, four times the size (*.png)</source>
        <translation>Obrázek PNG, čtyřnásobná velikost (*.png)</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save picture...</source>
        <translation>Uložit obrázek...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zvětšit</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zmenšit</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Skutečná velikost</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Otočit doleva</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Otočit doprava</translation>
    </message>
    <message>
        <source>Turn up</source>
        <translation>Otočit nahoru</translation>
    </message>
    <message>
        <source>Turn down</source>
        <translation>Otočit dolů</translation>
    </message>
    <message>
        <source>Save in black lines...</source>
        <translation>Uložit černými čarami...</translation>
    </message>
    <message>
        <source>Print in black lines...</source>
        <translation>Tisknout černými čarami...</translation>
    </message>
    <message>
        <source>Save in black lines</source>
        <translation>Uložit černými čarami</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Soubory nastavení (*.json);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Open settings...</source>
        <translation>&amp;Otevřít nastavení...</translation>
    </message>
    <message>
        <source>&amp;Save settings as...</source>
        <translation>&amp;Uložit nastavení jako...</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Příklady</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>&amp;Nedávné soubory</translation>
    </message>
    <message>
        <source>Reset to &amp;defaults</source>
        <translation>Obnovit &amp;výchozí hodnoty</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>Save settings as</source>
        <translation>Uložit nastavení jako</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopírovat odkaz</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Odkaz zkopírován</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Start: draws the figure from the values in the fields</source>
        <translation>Spustit: vykreslí útvar podle hodnot v polích</translation>
    </message>
    <message>
        <source>Exit: ends the program</source>
        <translation>Konec: ukončí program</translation>
    </message>
    <message>
        <source>Scale x: the left edge of the drawing window, in units</source>
        <translation>Měřítko x: levý okraj kreslicího okna, v jednotkách</translation>
    </message>
    <message>
        <source>Scale x: the right edge of the drawing window, in units</source>
        <translation>Měřítko x: pravý okraj kreslicího okna, v jednotkách</translation>
    </message>
    <message>
        <source>Scale y: the bottom edge of the drawing window, in units</source>
        <translation>Měřítko y: dolní okraj kreslicího okna, v jednotkách</translation>
    </message>
    <message>
        <source>Scale y: the top edge of the drawing window, in units (where the field is grey, it follows from the other three and the window&apos;s shape)</source>
        <translation>Měřítko y: horní okraj kreslicího okna, v jednotkách (kde je pole šedé, plyne z ostatních tří a z tvaru okna)</translation>
    </message>
    <message>
        <source>Horizont. angle: the angle of the view direction from the x axis, in the ground plane, in degrees</source>
        <translation>Vodor. úhel: úhel směru pohledu od osy x v půdorysně, ve stupních</translation>
    </message>
    <message>
        <source>Vertical angle: the height of the view direction above the ground plane, in degrees</source>
        <translation>Svislý úhel: odchylka směru pohledu od půdorysny, ve stupních</translation>
    </message>
    <message>
        <source>Center Dist.: the distance of the eye from the origin</source>
        <translation>Vzdál. středu: vzdálenost oka (středu promítání) od počátku</translation>
    </message>
    <message>
        <source>i&apos;: where the unit point of the x axis is drawn (two plane coordinates)</source>
        <translation>i&apos;: kam se zobrazí jednotkový bod osy x (dvě souřadnice v rovině)</translation>
    </message>
    <message>
        <source>j&apos;: where the unit point of the y axis is drawn (two plane coordinates)</source>
        <translation>j&apos;: kam se zobrazí jednotkový bod osy y (dvě souřadnice v rovině)</translation>
    </message>
    <message>
        <source>k&apos;: where the unit point of the z axis is drawn (two plane coordinates)</source>
        <translation>k&apos;: kam se zobrazí jednotkový bod osy z (dvě souřadnice v rovině)</translation>
    </message>
    <message>
        <source>r: from, to - the range of the parameter r (the lower limit)</source>
        <translation>r: od, do - rozsah parametru r (dolní mez)</translation>
    </message>
    <message>
        <source>r: from, to - the range of the parameter r (the upper limit)</source>
        <translation>r: od, do - rozsah parametru r (horní mez)</translation>
    </message>
    <message>
        <source>s: from, to - the range of the parameter s (the lower limit)</source>
        <translation>s: od, do - rozsah parametru s (dolní mez)</translation>
    </message>
    <message>
        <source>s: from, to - the range of the parameter s (the upper limit)</source>
        <translation>s: od, do - rozsah parametru s (horní mez)</translation>
    </message>
    <message>
        <source>x(r,s): the x coordinate of the surface point. Variables r, s; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS FA; PI, E. Write r*s, not s*r. F1: the formula language</source>
        <translation>x(r,s): souřadnice x bodu plochy. Proměnné r, s; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS FA; PI, E. Pište r*s, ne s*r. F1: jazyk vzorců</translation>
    </message>
    <message>
        <source>y(r,s): the y coordinate of the surface point. Variables r, s; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS FA; PI, E. Write r*s, not s*r. F1: the formula language</source>
        <translation>y(r,s): souřadnice y bodu plochy. Proměnné r, s; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS FA; PI, E. Pište r*s, ne s*r. F1: jazyk vzorců</translation>
    </message>
    <message>
        <source>z(r,s): the z coordinate of the surface point. Variables r, s; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS FA; PI, E. Write r*s, not s*r. F1: the formula language</source>
        <translation>z(r,s): souřadnice z bodu plochy. Proměnné r, s; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS FA; PI, E. Pište r*s, ne s*r. F1: jazyk vzorců</translation>
    </message>
    <message>
        <source>x: from, to - the range of x over which the graph is drawn (the lower limit)</source>
        <translation>x: od, do - rozsah x, nad nímž se graf kreslí (dolní mez)</translation>
    </message>
    <message>
        <source>x: from, to - the range of x over which the graph is drawn (the upper limit)</source>
        <translation>x: od, do - rozsah x, nad nímž se graf kreslí (horní mez)</translation>
    </message>
    <message>
        <source>y: from, to - the range of y over which the graph is drawn (the lower limit)</source>
        <translation>y: od, do - rozsah y, nad nímž se graf kreslí (dolní mez)</translation>
    </message>
    <message>
        <source>y: from, to - the range of y over which the graph is drawn (the upper limit)</source>
        <translation>y: od, do - rozsah y, nad nímž se graf kreslí (horní mez)</translation>
    </message>
    <message>
        <source>f(x,y): the height z of the surface over the point (x, y). Variables x, y; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS FA; PI, E. F1: the formula language</source>
        <translation>f(x,y): výška z plochy nad bodem (x, y). Proměnné x, y; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS FA; PI, E. F1: jazyk vzorců</translation>
    </message>
    <message>
        <source>fi: from, to - the range of the longitude of the meridians, in radians (the lower limit)</source>
        <translation>fi: od, do - rozsah zeměpisné délky poledníků, v radiánech (dolní mez)</translation>
    </message>
    <message>
        <source>fi: from, to - the range of the longitude of the meridians, in radians (the upper limit)</source>
        <translation>fi: od, do - rozsah zeměpisné délky poledníků, v radiánech (horní mez)</translation>
    </message>
    <message>
        <source>psi: from, to - the range of the latitude of the parallels, in radians (the lower limit)</source>
        <translation>psi: od, do - rozsah zeměpisné šířky rovnoběžek, v radiánech (dolní mez)</translation>
    </message>
    <message>
        <source>psi: from, to - the range of the latitude of the parallels, in radians (the upper limit)</source>
        <translation>psi: od, do - rozsah zeměpisné šířky rovnoběžek, v radiánech (horní mez)</translation>
    </message>
    <message>
        <source>A: the x, y, z coordinates of the vertex A of the bottom face</source>
        <translation>A: souřadnice x, y, z vrcholu A dolní podstavy</translation>
    </message>
    <message>
        <source>B: the x, y, z coordinates of the vertex B of the bottom face</source>
        <translation>B: souřadnice x, y, z vrcholu B dolní podstavy</translation>
    </message>
    <message>
        <source>C: the x, y, z coordinates of the vertex C of the bottom face</source>
        <translation>C: souřadnice x, y, z vrcholu C dolní podstavy</translation>
    </message>
    <message>
        <source>D: the x, y, z coordinates of the vertex D of the bottom face</source>
        <translation>D: souřadnice x, y, z vrcholu D dolní podstavy</translation>
    </message>
    <message>
        <source>A&apos;: the x, y, z coordinates of the top vertex above A</source>
        <translation>A&apos;: souřadnice x, y, z horního vrcholu nad A</translation>
    </message>
    <message>
        <source>B&apos;: the x, y, z coordinates of the top vertex above B</source>
        <translation>B&apos;: souřadnice x, y, z horního vrcholu nad B</translation>
    </message>
    <message>
        <source>C&apos;: the x, y, z coordinates of the top vertex above C</source>
        <translation>C&apos;: souřadnice x, y, z horního vrcholu nad C</translation>
    </message>
    <message>
        <source>D&apos;: the x, y, z coordinates of the top vertex above D</source>
        <translation>D&apos;: souřadnice x, y, z horního vrcholu nad D</translation>
    </message>
    <message>
        <source>P: the x, y, z coordinates of the first point of the axis PQ the box turns about</source>
        <translation>P: souřadnice x, y, z prvního bodu osy PQ, kolem níž se kvádr otáčí</translation>
    </message>
    <message>
        <source>Q: the x, y, z coordinates of the second point of the axis PQ</source>
        <translation>Q: souřadnice x, y, z druhého bodu osy PQ</translation>
    </message>
    <message>
        <source>Speed: the pace of the turning, max at the left, min at the right</source>
        <translation>Rychlost: rychlost otáčení, vlevo největší, vpravo nejmenší</translation>
    </message>
    <message>
        <source>Start: turns the box once about the axis PQ</source>
        <translation>Spustit: otočí kvádr jednou kolem osy PQ</translation>
    </message>
    <message>
        <source>Setting: reads the fields and draws the box in its start position</source>
        <translation>Nastavit: načte pole a vykreslí kvádr ve výchozí poloze</translation>
    </message>
    <message>
        <source>Init: draws the start position again, in green</source>
        <translation>Výchozí: znovu vykreslí výchozí polohu, zeleně</translation>
    </message>
    <message>
        <source>Start: moves the box by one step of the chosen motion</source>
        <translation>Spustit: posune kvádr o jeden krok zvoleného pohybu</translation>
    </message>
    <message>
        <source>Translation: each step shifts the box</source>
        <translation>Posunutí: každý krok kvádr posune</translation>
    </message>
    <message>
        <source>Rotation around x: each step turns the box by 3.6 degrees about the x axis</source>
        <translation>Otočení kolem x: každý krok otočí kvádr o 3,6 stupně kolem osy x</translation>
    </message>
    <message>
        <source>Rotation around y: each step turns the box by 3.6 degrees about the y axis</source>
        <translation>Otočení kolem y: každý krok otočí kvádr o 3,6 stupně kolem osy y</translation>
    </message>
    <message>
        <source>Rotation around z: each step turns the box by 3.6 degrees about the z axis</source>
        <translation>Otočení kolem z: každý krok otočí kvádr o 3,6 stupně kolem osy z</translation>
    </message>
    <message>
        <source>A: the x, y, z coordinates of the first end point of the segment</source>
        <translation>A: souřadnice x, y, z prvního krajního bodu úsečky</translation>
    </message>
    <message>
        <source>B: the x, y, z coordinates of the second end point of the segment</source>
        <translation>B: souřadnice x, y, z druhého krajního bodu úsečky</translation>
    </message>
    <message>
        <source>Setting: reads the fields and draws the axes and the segment</source>
        <translation>Nastavit: načte pole a vykreslí osy a úsečku</translation>
    </message>
    <message>
        <source>Start: turns the segment once about the chosen axis; its positions sweep the surface</source>
        <translation>Spustit: otočí úsečku jednou kolem zvolené osy; její polohy vytvoří plochu</translation>
    </message>
    <message>
        <source>Rot. round x: the segment turns about the x axis</source>
        <translation>Kolem osy x: úsečka se otáčí kolem osy x</translation>
    </message>
    <message>
        <source>Rot round y: the segment turns about the y axis</source>
        <translation>Kolem osy y: úsečka se otáčí kolem osy y</translation>
    </message>
    <message>
        <source>Rot round z: the segment turns about the z axis</source>
        <translation>Kolem osy z: úsečka se otáčí kolem osy z</translation>
    </message>
    <message>
        <source>Speed: the pace of the turning, max at the top, min at the bottom</source>
        <translation>Rychlost: rychlost otáčení, nahoře největší, dole nejmenší</translation>
    </message>
    <message>
        <source>A: the x, y coordinates of the triangle&apos;s vertex A</source>
        <translation>A: souřadnice x, y vrcholu A trojúhelníku</translation>
    </message>
    <message>
        <source>B: the x, y coordinates of the triangle&apos;s vertex B</source>
        <translation>B: souřadnice x, y vrcholu B trojúhelníku</translation>
    </message>
    <message>
        <source>C: the x, y coordinates of the triangle&apos;s vertex C</source>
        <translation>C: souřadnice x, y vrcholu C trojúhelníku</translation>
    </message>
    <message>
        <source>Start: draws the triangle and its image</source>
        <translation>Spustit: vykreslí trojúhelník a jeho obraz</translation>
    </message>
    <message>
        <source>α: the angle of the rotation, in degrees</source>
        <translation>α: úhel otočení, ve stupních</translation>
    </message>
    <message>
        <source>S: the x, y coordinates of the centre of the rotation</source>
        <translation>S: souřadnice x, y středu otočení</translation>
    </message>
    <message>
        <source>P: the x, y coordinates of the first point of the mirror line PQ</source>
        <translation>P: souřadnice x, y prvního bodu osy souměrnosti PQ</translation>
    </message>
    <message>
        <source>Q: the x, y coordinates of the second point of the mirror line PQ</source>
        <translation>Q: souřadnice x, y druhého bodu osy souměrnosti PQ</translation>
    </message>
    <message>
        <source>E: the x, y, z coordinates of the top vertex above A</source>
        <translation>E: souřadnice x, y, z horního vrcholu nad A</translation>
    </message>
    <message>
        <source>F: the x, y, z coordinates of the top vertex above B</source>
        <translation>F: souřadnice x, y, z horního vrcholu nad B</translation>
    </message>
    <message>
        <source>G: the x, y, z coordinates of the top vertex above C</source>
        <translation>G: souřadnice x, y, z horního vrcholu nad C</translation>
    </message>
    <message>
        <source>H: the x, y, z coordinates of the top vertex above D</source>
        <translation>H: souřadnice x, y, z horního vrcholu nad D</translation>
    </message>
    <message>
        <source>Ordinals: thin lines join each vertex&apos;s images across the ground line</source>
        <translation>Ordinály: tenké čáry spojují průměty každého vrcholu přes základnici</translation>
    </message>
    <message>
        <source>Side elevation: also draws the third image, seen from the left, beside the front elevation</source>
        <translation>Bokorys: nakreslí také třetí průmět, pohled zleva, vedle nárysu</translation>
    </message>
    <message>
        <source>Right-handed axes: x runs to the left, as in courses that use the right-handed system</source>
        <translation>Pravotočivé osy: osa x směřuje doleva, jak ji kreslí kurzy s pravotočivou soustavou</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu of how the picture shows the lines hidden behind the body or surface.</extracomment>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>All lines</source>
        <translation>Všechny čáry</translation>
    </message>
    <message>
        <source>Hidden lines dashed</source>
        <translation>Neviditelné čárkovaně</translation>
    </message>
    <message>
        <source>Hidden lines removed</source>
        <translation>Neviditelné vynechat</translation>
    </message>
    <message>
        <source>Contour</source>
        <extracomment>The curve along which the lines of sight touch the surface, and its picture (the outline).</extracomment>
        <translation>Obrys</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Přizpůsobit oknu</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Popisky</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Osy</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source> and %1 more</source>
        <translation> a %1 dalších</translation>
    </message>
    <message>
        <source>The file names fields that this panel does not have: %1.</source>
        <translation>Soubor uvádí pole, která tento panel nemá: %1.</translation>
    </message>
    <message>
        <source>The choice &quot;%1&quot; has to be true or false.</source>
        <translation>Volba „%1“ musí být true nebo false.</translation>
    </message>
    <message>
        <source>The choice &quot;%1&quot; has to be a whole number from %2 to %3.</source>
        <translation>Volba „%1“ musí být celé číslo od %2 do %3.</translation>
    </message>
    <message>
        <source>The file names choices that this panel does not have: %1.</source>
        <translation>Soubor uvádí volby, které tento panel nemá: %1.</translation>
    </message>
    <message>
        <source>The text of &quot;%1&quot; is longer than 10,000 characters.</source>
        <translation>Text „%1“ je delší než 10 000 znaků.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; has to be a text.</source>
        <translation>Položka „%1“ musí být text.</translation>
    </message>
    <message>
        <source>The entry &quot;fields&quot; has to be a list of names with their texts.</source>
        <translation>Položka „fields“ musí být seznam názvů s jejich texty.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; has to hold a text in quotes.</source>
        <translation>Pole „%1“ musí obsahovat text v uvozovkách.</translation>
    </message>
    <message>
        <source>The entry &quot;choices&quot; has to be a list of names with their choices.</source>
        <translation>Položka „choices“ musí být seznam názvů s jejich volbami.</translation>
    </message>
    <message>
        <source>The choice &quot;%1&quot; has to be true, false or a whole number.</source>
        <translation>Volba „%1“ musí být true, false nebo celé číslo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Soubor je prázdný.</translation>
    </message>
    <message>
        <source>The file is not a settings file: it is not UTF-8 text.</source>
        <translation>Soubor není souborem nastavení: není to text v UTF-8.</translation>
    </message>
    <message>
        <source>The file is not a settings file: it is not valid JSON (%1 at character %2).</source>
        <translation>Soubor není souborem nastavení: není to platný JSON (%1 na znaku %2).</translation>
    </message>
    <message>
        <source>The file is not a settings file: it holds no settings object.</source>
        <translation>Soubor není souborem nastavení: neobsahuje objekt nastavení.</translation>
    </message>
    <message>
        <source>The file does not say which program it belongs to.</source>
        <translation>Soubor neuvádí, ke kterému programu patří.</translation>
    </message>
    <message>
        <source>The file belongs to the program %1, not to %2.</source>
        <translation>Soubor patří k programu %1, ne k %2.</translation>
    </message>
    <message>
        <source>The file has no valid format number.</source>
        <translation>Soubor nemá platné číslo formátu.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the programs (format %1); this version reads format %2.</source>
        <translation>Soubor zapsala novější verze programů (formát %1); tato verze čte formát %2.</translation>
    </message>
    <message>
        <source>The file holds the entry &quot;%1&quot;, which settings files do not have.</source>
        <translation>Soubor obsahuje položku „%1“, kterou soubory nastavení nemají.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Soubor %1 neexistuje.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: no permission.</source>
        <translation>Soubor %1 nelze číst: chybí oprávnění.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Soubor %1 nelze otevřít.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a settings file.</source>
        <translation>%1 je složka, ne soubor nastavení.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 není obyčejný soubor.</translation>
    </message>
    <message>
        <source>The file %1 is too large for a settings file (more than 1 MiB).</source>
        <translation>Soubor %1 je na soubor nastavení příliš velký (více než 1 MiB).</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1: %2.</source>
        <translation>Nastavení nelze uložit do %1: %2.</translation>
    </message>
    <message>
        <source>The link is too long: it holds more than the largest settings file (1 MiB).</source>
        <translation>Odkaz je příliš dlouhý: nese víc než největší soubor nastavení (1 MiB).</translation>
    </message>
    <message>
        <source>The settings in the link are damaged.</source>
        <translation>Nastavení v odkazu je poškozené.</translation>
    </message>
</context>
</TS>
