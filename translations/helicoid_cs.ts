<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;Helicoid %1&lt;/h3&gt;&lt;p&gt;Draws helicoidal (screw) surfaces, and any parametric surface x(r,s), y(r,s), z(r,s), in central perspective with flat shading.&lt;/p&gt;&lt;p&gt;Helicoid is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Helicoid %1&lt;/h3&gt;&lt;p&gt;Kreslí šroubové plochy a libovolnou parametrickou plochu x(r,s), y(r,s), z(r,s) ve středovém promítání s plošným stínováním.&lt;/p&gt;&lt;p&gt;Helicoid je svobodný software pod licencí GNU General Public License, verze 3 nebo (podle vaší volby) jakékoli pozdější verze (GPL-3.0-or-later). Je poskytován bez jakékoli záruky.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Helicoid</source>
        <translation>O programu Helicoid</translation>
    </message>
</context>
<context>
    <name>AnimationSpeedMenu</name>
    <message>
        <source>Animation speed</source>
        <translation>Rychlost animace</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>Co nejrychleji</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>%1 snímků za sekundu</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Not used on a Monge sheet:
its front view and plan are seen from the front
and from above, at the scale that fills the picture.</source>
        <translation>Mongeův list toto pole nepoužívá:
nárys a půdorys jsou pohledy zepředu a shora
v měřítku, které vyplní obrázek.</translation>
    </message>
</context>
<context>
    <name>DrawingMenu</name>
    <message>
        <source>&amp;Projection</source>
        <translation>&amp;Promítání</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Styl</translation>
    </message>
    <message>
        <source>&amp;Line every…</source>
        <translation>&amp;Rozestup čar…</translation>
    </message>
    <message>
        <source>&amp;Central</source>
        <translation>&amp;Středové</translation>
    </message>
    <message>
        <source>&amp;Parallel (axonometry)</source>
        <translation>&amp;Rovnoběžné (axonometrie)</translation>
    </message>
    <message>
        <source>&amp;Monge (front view and plan)</source>
        <translation>&amp;Mongeovo (nárys a půdorys)</translation>
    </message>
    <message>
        <source>&amp;Shaded</source>
        <translation>&amp;Stínované</translation>
    </message>
    <message>
        <source>Shaded with &amp;lines</source>
        <translation>Stínované s &amp;čarami</translation>
    </message>
    <message>
        <source>Li&amp;nes</source>
        <translation>Č&amp;áry</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>Rozestup čar</translation>
    </message>
    <message>
        <source>A mesh line along every K-th grid line, K:</source>
        <translation>Čára sítě na každé K-té čáře mřížky, K:</translation>
    </message>
</context>
<context>
    <name>FieldReadings</name>
    <message>
        <source>x(r,s)</source>
        <translation>x(r,s)</translation>
    </message>
    <message>
        <source>y(r,s)</source>
        <translation>y(r,s)</translation>
    </message>
    <message>
        <source>z(r,s)</source>
        <translation>z(r,s)</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Vodorovný úhel</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Svislý úhel</translation>
    </message>
    <message>
        <source>Center distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Horizontal light angle</source>
        <translation>Vodorovný úhel světla</translation>
    </message>
    <message>
        <source>Vertical light angle</source>
        <translation>Svislý úhel světla</translation>
    </message>
    <message>
        <source>x1</source>
        <translation>x1</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>y1</source>
        <translation>y1</translation>
    </message>
    <message>
        <source>y2</source>
        <translation>y2</translation>
    </message>
    <message>
        <source>r1</source>
        <translation>r1</translation>
    </message>
    <message>
        <source>r2</source>
        <translation>r2</translation>
    </message>
    <message>
        <source>s1</source>
        <translation>s1</translation>
    </message>
    <message>
        <source>s2</source>
        <translation>s2</translation>
    </message>
    <message>
        <source>Read as written</source>
        <translation>Čte se tak, jak je napsán</translation>
    </message>
    <message>
        <source>a number, read as typed</source>
        <translation>číslo, čte se tak, jak je napsáno</translation>
    </message>
</context>
<context>
    <name>FormulaSyntaxDialog</name>
    <message>
        <source>Formula syntax</source>
        <translation>Zápis vzorců</translation>
    </message>
    <message>
        <source>&lt;p&gt;The fields x(r,s), y(r,s) and z(r,s) take a formula in the parameters r and s. Letters may be written in either case; blanks do not count.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pole x(r,s), y(r,s) a z(r,s) obsahují vzorec v parametrech r a s. Písmena mohou být malá i velká; mezery se nepočítají.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>Operandy</translation>
    </message>
    <message>
        <source>numbers: digits with at most one decimal point, a full stop (&lt;code&gt;2&lt;/code&gt;, &lt;code&gt;0.75&lt;/code&gt;, &lt;code&gt;.5&lt;/code&gt;); no sign and no exponent: write &lt;code&gt;0.001&lt;/code&gt;, not &lt;code&gt;1e-3&lt;/code&gt;</source>
        <translation>čísla: číslice s nejvýše jednou desetinnou tečkou (&lt;code&gt;2&lt;/code&gt;, &lt;code&gt;0.75&lt;/code&gt;, &lt;code&gt;.5&lt;/code&gt;), ne čárkou; bez znaménka a bez exponentu: pište &lt;code&gt;0.001&lt;/code&gt;, ne &lt;code&gt;1e-3&lt;/code&gt;</translation>
    </message>
    <message>
        <source>the variables &lt;code&gt;r&lt;/code&gt; and &lt;code&gt;s&lt;/code&gt;, and &lt;code&gt;pi&lt;/code&gt;</source>
        <translation>proměnné &lt;code&gt;r&lt;/code&gt; a &lt;code&gt;s&lt;/code&gt; a &lt;code&gt;pi&lt;/code&gt;</translation>
    </message>
    <message>
        <source>a formula in parentheses, and a function applied to an operand</source>
        <translation>vzorec v závorkách a funkce použitá na operand</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operátory</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;code&gt;^&lt;/code&gt; (power), &lt;code&gt;*&lt;/code&gt;, &lt;code&gt;/&lt;/code&gt;, &lt;code&gt;+&lt;/code&gt; and &lt;code&gt;-&lt;/code&gt;, between two operands. Highest first: powers, left to right (&lt;code&gt;2^3^2&lt;/code&gt; is 64); functions; &lt;code&gt;*&lt;/code&gt; and &lt;code&gt;/&lt;/code&gt;, left to right; a leading minus (&lt;code&gt;-2^2&lt;/code&gt; is &amp;minus;4); &lt;code&gt;+&lt;/code&gt; and &lt;code&gt;-&lt;/code&gt;.&lt;/p&gt;&lt;p&gt;A minus sign negates only at the start of the formula or right after an opening parenthesis: write &lt;code&gt;2*(-3)&lt;/code&gt;, not &lt;code&gt;2*-3&lt;/code&gt;, and &lt;code&gt;2^(-1)&lt;/code&gt;. There is no unary plus and no implicit product: write &lt;code&gt;2*r&lt;/code&gt;, not &lt;code&gt;2r&lt;/code&gt; (read as 2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;code&gt;^&lt;/code&gt; (mocnina), &lt;code&gt;*&lt;/code&gt;, &lt;code&gt;/&lt;/code&gt;, &lt;code&gt;+&lt;/code&gt; a &lt;code&gt;-&lt;/code&gt; mezi dvěma operandy. Od nejvyšší priority: mocniny zleva doprava (&lt;code&gt;2^3^2&lt;/code&gt; je 64); funkce; &lt;code&gt;*&lt;/code&gt; a &lt;code&gt;/&lt;/code&gt; zleva doprava; úvodní minus (&lt;code&gt;-2^2&lt;/code&gt; je &amp;minus;4); &lt;code&gt;+&lt;/code&gt; a &lt;code&gt;-&lt;/code&gt;.&lt;/p&gt;&lt;p&gt;Znaménko minus mění znaménko jen na začátku vzorce nebo hned za otevírací závorkou: pište &lt;code&gt;2*(-3)&lt;/code&gt;, ne &lt;code&gt;2*-3&lt;/code&gt;, a &lt;code&gt;2^(-1)&lt;/code&gt;. Unární plus ani skryté násobení neexistují: pište &lt;code&gt;2*r&lt;/code&gt;, ne &lt;code&gt;2r&lt;/code&gt; (čte se jako 2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;code&gt;sin&lt;/code&gt;, &lt;code&gt;cos&lt;/code&gt;, &lt;code&gt;tan&lt;/code&gt;, &lt;code&gt;arcsin&lt;/code&gt;, &lt;code&gt;arccos&lt;/code&gt;, &lt;code&gt;arctan&lt;/code&gt;, &lt;code&gt;exp&lt;/code&gt;, &lt;code&gt;ln&lt;/code&gt;, &lt;code&gt;sqr&lt;/code&gt; (the square), &lt;code&gt;sqrt&lt;/code&gt;, &lt;code&gt;abs&lt;/code&gt;, and the factorial: &lt;code&gt;f&lt;/code&gt; followed by any one character (&lt;code&gt;fa(4)&lt;/code&gt; is 24).&lt;/p&gt;&lt;p&gt;A function takes one operand, with or without parentheses (&lt;code&gt;sin(r)&lt;/code&gt;, &lt;code&gt;sinr&lt;/code&gt;). It may not be followed directly by another function or a minus sign: write &lt;code&gt;sin(cos(r))&lt;/code&gt; and &lt;code&gt;sin(-r)&lt;/code&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;code&gt;sin&lt;/code&gt;, &lt;code&gt;cos&lt;/code&gt;, &lt;code&gt;tan&lt;/code&gt;, &lt;code&gt;arcsin&lt;/code&gt;, &lt;code&gt;arccos&lt;/code&gt;, &lt;code&gt;arctan&lt;/code&gt;, &lt;code&gt;exp&lt;/code&gt;, &lt;code&gt;ln&lt;/code&gt;, &lt;code&gt;sqr&lt;/code&gt; (druhá mocnina), &lt;code&gt;sqrt&lt;/code&gt;, &lt;code&gt;abs&lt;/code&gt; a faktoriál: &lt;code&gt;f&lt;/code&gt; a za ním jeden libovolný znak (&lt;code&gt;fa(4)&lt;/code&gt; je 24).&lt;/p&gt;&lt;p&gt;Funkce bere jeden operand, se závorkami nebo bez nich (&lt;code&gt;sin(r)&lt;/code&gt;, &lt;code&gt;sinr&lt;/code&gt;). Hned za ní nesmí stát jiná funkce ani znaménko minus: pište &lt;code&gt;sin(cos(r))&lt;/code&gt; a &lt;code&gt;sin(-r)&lt;/code&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>What is typed, and how it is read</source>
        <translation>Co je napsáno a jak se to čte</translation>
    </message>
    <message>
        <source>&lt;p&gt;The line below a formula field shows how the program reads it, and a warning mark says why a field may not mean what it seems to.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Řádek pod vzorci ukazuje, jak program pole čte, a výstražná značka říká, proč pole možná neznamená to, co se zdá.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>napsáno</translation>
    </message>
    <message>
        <source>what the program computes</source>
        <translation>co program počítá</translation>
    </message>
    <message>
        <source>what to type instead</source>
        <translation>co napsat místo toho</translation>
    </message>
    <message>
        <source>Traps</source>
        <translation>Pasti</translation>
    </message>
    <message>
        <source>&lt;p&gt;Names are recognised by the position of a few letters, not read as words:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Názvy funkcí se poznávají podle polohy několika písmen, nečtou se jako slova:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;s&lt;/code&gt; with &lt;code&gt;n&lt;/code&gt; or &lt;code&gt;r&lt;/code&gt; two characters further on is read as &lt;code&gt;sin&lt;/code&gt; or &lt;code&gt;sqr&lt;/code&gt;: &lt;code&gt;s*r&lt;/code&gt; is the square of what follows, not s times r. Write &lt;code&gt;r*s&lt;/code&gt; or &lt;code&gt;s*(r)&lt;/code&gt;; the same for &lt;code&gt;s*n&lt;/code&gt; and &lt;code&gt;s+r&lt;/code&gt;.</source>
        <translation>&lt;code&gt;s&lt;/code&gt;, za nímž o dva znaky dál stojí &lt;code&gt;n&lt;/code&gt; nebo &lt;code&gt;r&lt;/code&gt;, se čte jako &lt;code&gt;sin&lt;/code&gt; nebo &lt;code&gt;sqr&lt;/code&gt;: &lt;code&gt;s*r&lt;/code&gt; je druhá mocnina toho, co následuje, ne s krát r. Pište &lt;code&gt;r*s&lt;/code&gt; nebo &lt;code&gt;s*(r)&lt;/code&gt;; totéž platí pro &lt;code&gt;s*n&lt;/code&gt; a &lt;code&gt;s+r&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;f&lt;/code&gt; is the factorial and takes the next character with it, whatever it is: &lt;code&gt;f(4)&lt;/code&gt; loses its parenthesis; write &lt;code&gt;fa(4)&lt;/code&gt;. In the same way every &lt;code&gt;l&lt;/code&gt; starts &lt;code&gt;ln&lt;/code&gt;.</source>
        <translation>&lt;code&gt;f&lt;/code&gt; je faktoriál a bere s sebou následující znak, ať je jakýkoli: &lt;code&gt;f(4)&lt;/code&gt; přijde o závorku; pište &lt;code&gt;fa(4)&lt;/code&gt;. Stejně tak každé &lt;code&gt;l&lt;/code&gt; začíná &lt;code&gt;ln&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;abs&lt;/code&gt; directly followed by &lt;code&gt;c&lt;/code&gt;, &lt;code&gt;s&lt;/code&gt; or &lt;code&gt;t&lt;/code&gt; is read as &lt;code&gt;arccos&lt;/code&gt;, &lt;code&gt;arcsin&lt;/code&gt; or &lt;code&gt;arctan&lt;/code&gt;: write &lt;code&gt;abs(s)&lt;/code&gt;.</source>
        <translation>&lt;code&gt;abs&lt;/code&gt;, za nímž přímo následuje &lt;code&gt;c&lt;/code&gt;, &lt;code&gt;s&lt;/code&gt; nebo &lt;code&gt;t&lt;/code&gt;, se čte jako &lt;code&gt;arccos&lt;/code&gt;, &lt;code&gt;arcsin&lt;/code&gt; nebo &lt;code&gt;arctan&lt;/code&gt;: pište &lt;code&gt;abs(s)&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;p&lt;/code&gt; at the start of an operand is pi and takes the next character with it.</source>
        <translation>&lt;code&gt;p&lt;/code&gt; na začátku operandu je pí a bere s sebou následující znak.</translation>
    </message>
    <message>
        <source>A function takes its operand together with the operand&apos;s power: &lt;code&gt;sin(r)^2&lt;/code&gt; is the sine of r&amp;sup2;. For the square of the sine write &lt;code&gt;(sin(r))^2&lt;/code&gt; or &lt;code&gt;sqr(sin(r))&lt;/code&gt;.</source>
        <translation>Funkce bere svůj operand i s jeho mocninou: &lt;code&gt;sin(r)^2&lt;/code&gt; je sinus r&amp;sup2;. Druhou mocninu sinu zapište &lt;code&gt;(sin(r))^2&lt;/code&gt; nebo &lt;code&gt;sqr(sin(r))&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Values that cannot be computed</source>
        <translation>Hodnoty, které nelze spočítat</translation>
    </message>
    <message>
        <source>&lt;p&gt;A logarithm of 0, a division by zero, the root of a negative number or a malformed formula gives 1e20 at that point of the surface; the picture is drawn all the same, and the formula&apos;s field is tinted, its tooltip saying why. A value beyond the range of numbers, such as &lt;code&gt;exp(1000)&lt;/code&gt;, is a floating-point fault: a message box reports it and the drawing stops there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Logaritmus nuly, dělení nulou, odmocnina záporného čísla nebo chybně zapsaný vzorec dá v tom bodě plochy 1e20; obrázek se přesto nakreslí a pole vzorce se podbarví, jeho bublinová nápověda řekne proč. Hodnota mimo rozsah čísel, například &lt;code&gt;exp(1000)&lt;/code&gt;, je chyba pohyblivé řádové čárky: ohlásí ji okno se zprávou a kreslení tam skončí.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Příklady</translation>
    </message>
    <message>
        <source>x of the right closed helicoid</source>
        <translation>x pravoúhlé uzavřené šroubové plochy</translation>
    </message>
    <message>
        <source>x of the axial cyclic helicoid</source>
        <translation>x cyklické osové šroubové plochy</translation>
    </message>
    <message>
        <source>z of the axial cyclic helicoid</source>
        <translation>z cyklické osové šroubové plochy</translation>
    </message>
    <message>
        <source>r times s (not s*r)</source>
        <translation>r krát s (ne s*r)</translation>
    </message>
    <message>
        <source>a negated operand after an operator</source>
        <translation>operand se záporným znaménkem za operátorem</translation>
    </message>
    <message>
        <source>the square of the sine of r</source>
        <translation>druhá mocnina sinu r</translation>
    </message>
    <message>
        <source>e to the power of minus r squared</source>
        <translation>e na minus r na druhou</translation>
    </message>
    <message>
        <source>pi in a product</source>
        <translation>pí v součinu</translation>
    </message>
</context>
<context>
    <name>FormulaTraps</name>
    <message>
        <source>(sin(r))^2 or sqr(sin(r))</source>
        <translation>(sin(r))^2 nebo sqr(sin(r))</translation>
    </message>
    <message>
        <source>only r and s have values; x, y, z, t, j, c and n are 0</source>
        <translation>hodnotu mají jen r a s; x, y, z, t, j, c a n jsou 0</translation>
    </message>
    <message>
        <source>3,14 in a number field</source>
        <translation>3,14 v číselném poli</translation>
    </message>
    <message>
        <source>30.5 as an angle</source>
        <translation>30.5 jako úhel</translation>
    </message>
    <message>
        <source>30 or 31: angles are whole degrees</source>
        <translation>30 nebo 31: úhly jsou celé stupně</translation>
    </message>
</context>
<context>
    <name>HandoutDialog</name>
    <message>
        <source>Export handout</source>
        <translation>Export podkladu</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Nadpis:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papír:</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>Čeština</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>The language changes when Helicoid starts again.</source>
        <translation>Jazyk se změní při příštím spuštění programu Helicoid.</translation>
    </message>
</context>
<context>
    <name>MarkedPointsDialog</name>
    <message>
        <source>Marked points</source>
        <translation>Vyznačené body</translation>
    </message>
    <message>
        <source>One point a line, as r,s (for example -3,2.5); they are labelled A, B, C, … in this order, at most 26.</source>
        <translation>Jeden bod na řádek jako r,s (například -3,2.5); označí se A, B, C, … v tomto pořadí, nejvýše 26.</translation>
    </message>
    <message>
        <source>Line %1, &apos;%2&apos;, is no point: write r,s, two numbers.</source>
        <translation>Řádek %1, „%2“, není bod: pište r,s, dvě čísla.</translation>
    </message>
    <message>
        <source>At most %1 points can be marked (A to Z).</source>
        <translation>Vyznačit lze nejvýše %1 bodů (A až Z).</translation>
    </message>
</context>
<context>
    <name>NotationMenu</name>
    <message>
        <source>&amp;Axis</source>
        <translation>Os&amp;a</translation>
    </message>
    <message>
        <source>Si&amp;de view (Monge sheet)</source>
        <translation>&amp;Bokorys (Mongeův list)</translation>
    </message>
    <message>
        <source>Mar&amp;ked points…</source>
        <translation>&amp;Vyznačené body…</translation>
    </message>
    <message>
        <source>Mark point here</source>
        <translation>Vyznačit zde bod</translation>
    </message>
    <message>
        <source>&amp;Strip</source>
        <translation>&amp;Proužek</translation>
    </message>
    <message>
        <source>&amp;Dash-dot line</source>
        <translation>Čerchovaná &amp;čára</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Ž&amp;ádná</translation>
    </message>
</context>
<context>
    <name>PanelLayout</name>
    <message>
        <source>Perspective</source>
        <translation>Perspektiva</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>Horizont. angle</source>
        <translation>Vodorovný úhel</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Svislý úhel</translation>
    </message>
    <message>
        <source>Center Dist</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Výřez</translation>
    </message>
    <message>
        <source>x =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>y =</source>
        <translation>y =</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>x(r,s)=</source>
        <translation>x(r,s)=</translation>
    </message>
    <message>
        <source>y(r,s)=</source>
        <translation>y(r,s)=</translation>
    </message>
    <message>
        <source>z(r,s)=</source>
        <translation>z(r,s)=</translation>
    </message>
    <message>
        <source>Parameters Limits</source>
        <translation>Meze parametrů</translation>
    </message>
    <message>
        <source>r=</source>
        <translation>r=</translation>
    </message>
    <message>
        <source>s=</source>
        <translation>s=</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image, %1 × larger with smooth edges (*.png)</source>
        <translation>Obrázek PNG, %1× větší s vyhlazenými hranami (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Obrázek BMP (*.bmp)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Kresba SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PictureViewCommands</name>
    <message>
        <source>Mesh steps</source>
        <translation>Hustota sítě</translation>
    </message>
    <message>
        <source>Cells along &amp;r:</source>
        <translation>Buněk podél &amp;r:</translation>
    </message>
    <message>
        <source>Cells along &amp;s:</source>
        <translation>Buněk podél &amp;s:</translation>
    </message>
    <message>
        <source>&amp;Mesh steps…</source>
        <translation>Hustota &amp;sítě…</translation>
    </message>
    <message>
        <source>&amp;Fit picture to window</source>
        <translation>Při&amp;způsobit obrázek oknu</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>Na celou &amp;obrazovku</translation>
    </message>
</context>
<context>
    <name>PlatformActions</name>
    <message>
        <source>Helicoid</source>
        <translation>Helicoid</translation>
    </message>
</context>
<context>
    <name>RunningPass</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Drawing row %1 of %2 (Esc cancels)</source>
        <translation>Kreslím řádek %1 z %2 (Esc zruší)</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (Esc stops)</source>
        <translation>Snímek %1 z %2 (Esc zastaví)</translation>
    </message>
</context>
<context>
    <name>SetupCommands</name>
    <message>
        <source>Helicoid setup (*.helicoid);;All files (*)</source>
        <translation>Nastavení Helicoidu (*.helicoid);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otevřít…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Uložit &amp;jako…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Otevřít &amp;nedávné</translation>
    </message>
    <message>
        <source>The panel has changes that are not saved. Save them to %1?</source>
        <translation>Panel obsahuje neuložené změny. Uložit je do %1?</translation>
    </message>
    <message>
        <source>The panel has changes that are not saved. Save them?</source>
        <translation>Panel obsahuje neuložené změny. Uložit je?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Neuložené změny</translation>
    </message>
    <message>
        <source>Open setup</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>The setup could not be opened.

%1</source>
        <translation>Nastavení nebylo možné otevřít.

%1</translation>
    </message>
    <message>
        <source>The setup was opened; some lines were skipped.

%1</source>
        <translation>Nastavení bylo otevřeno; některé řádky byly přeskočeny.

%1</translation>
    </message>
    <message>
        <source>The setup could not be saved.

%1</source>
        <translation>Nastavení nebylo možné uložit.

%1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Žádné nedávné soubory</translation>
    </message>
</context>
<context>
    <name>ViewExploration</name>
    <message>
        <source>Redraw</source>
        <translation>Překreslit</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Výchozí pohled</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Zobrazit ovládací panel</translation>
    </message>
</context>
<context>
    <name>ViewExport</name>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Snímek %1 z %2</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>Uložit animaci…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Uložit animaci</translation>
    </message>
    <message>
        <source>GIF animation (*.gif)</source>
        <translation>Animace GIF (*.gif)</translation>
    </message>
    <message>
        <source>Starting the animation…</source>
        <translation>Spouštím animaci…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Zapisuji %1…</translation>
    </message>
    <message>
        <source>The animation could not be saved: %1</source>
        <translation>Animaci nebylo možné uložit: %1</translation>
    </message>
</context>
<context>
    <name>ViewHandout</name>
    <message>
        <source>Export handout…</source>
        <translation>Exportovat podklad…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>Print preview…</source>
        <translation>Náhled tisku…</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Podklad</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Promítání</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>View angles</source>
        <translation>Úhly pohledu</translation>
    </message>
    <message>
        <source>horizontal %1°, vertical %2°</source>
        <translation>vodorovný %1°, svislý %2°</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>central</source>
        <translation>středové</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>rovnoběžné</translation>
    </message>
    <message>
        <source>Monge sheet</source>
        <translation>Mongeovo promítání</translation>
    </message>
    <message>
        <source>shaded</source>
        <translation>stínovaná</translation>
    </message>
    <message>
        <source>shaded, with mesh lines</source>
        <translation>stínovaná, se sítí</translation>
    </message>
    <message>
        <source>mesh lines</source>
        <translation>síť</translation>
    </message>
    <message>
        <source>The picture is not a finished drawing (nothing has been drawn yet, or the drawing stopped at a fault), so no handout can be made of it. Redraw it (F5) first.</source>
        <translation>Obrázek není dokončená kresba (ještě nebylo nic nakresleno, nebo kreslení skončilo chybou), takže z něj nelze udělat podklad. Nejprve jej překreslete (F5).</translation>
    </message>
    <message>
        <source>The handout could not be saved: %1</source>
        <translation>Podklad nebylo možné uložit: %1</translation>
    </message>
    <message>
        <source>The printer could not print the handout.</source>
        <translation>Tiskárna nemohla podklad vytisknout.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Osa</translation>
    </message>
    <message>
        <source>dash-dot line</source>
        <translation>čerchovaná čára</translation>
    </message>
    <message>
        <source>not drawn</source>
        <translation>nekreslí se</translation>
    </message>
    <message>
        <source>Monge sheet with side view</source>
        <translation>Mongeův list s bokorysem</translation>
    </message>
    <message>
        <source>Points (r, s)</source>
        <translation>Body (r, s)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>ViewMenus</name>
    <message>
        <source>&amp;Formula syntax</source>
        <translation>&amp;Zápis vzorců</translation>
    </message>
    <message>
        <source>&amp;About Helicoid</source>
        <translation>&amp;O programu Helicoid</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Save picture</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Uložit obrázek…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>The picture is not a finished drawing (nothing has been drawn yet, or the drawing stopped at a fault), so it cannot be saved as SVG, PDF or a larger PNG. Redraw it (F5) first, or save it as PNG or BMP as it is.</source>
        <translation>Obrázek není dokončená kresba (ještě nebylo nic nakresleno, nebo kreslení skončilo chybou), takže jej nelze uložit jako SVG, PDF ani větší PNG. Nejprve jej překreslete (F5), nebo jej uložte tak, jak je, jako PNG nebo BMP.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Obrázek nebylo možné uložit: %1</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>Constant Shading</source>
        <translation>konstantní stínování</translation>
    </message>
    <message>
        <source>Shading with Lines</source>
        <translation>stínování s čarami</translation>
    </message>
    <message>
        <source>Line Drawing</source>
        <translation>čárová kresba</translation>
    </message>
    <message>
        <source>Param Plane - %1 - %2</source>
        <translation>Parametrická plocha – %1 – %2</translation>
    </message>
    <message>
        <source>Parallel Projection</source>
        <translation>rovnoběžné promítání</translation>
    </message>
    <message>
        <source>Monge Sheet</source>
        <translation>Mongeův list</translation>
    </message>
    <message>
        <source>Param Plane - %1</source>
        <translation>Parametrická plocha – %1</translation>
    </message>
</context>
</TS>
