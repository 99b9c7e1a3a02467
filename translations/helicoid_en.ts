<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;Helicoid %1&lt;/h3&gt;&lt;p&gt;Draws helicoidal (screw) surfaces, and any parametric surface x(r,s), y(r,s), z(r,s), in central perspective with flat shading.&lt;/p&gt;&lt;p&gt;Helicoid is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Helicoid %1&lt;/h3&gt;&lt;p&gt;Draws helicoidal (screw) surfaces, and any parametric surface x(r,s), y(r,s), z(r,s), in central perspective with flat shading.&lt;/p&gt;&lt;p&gt;Helicoid is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Helicoid</source>
        <translation>About Helicoid</translation>
    </message>
</context>
<context>
    <name>AnimationSpeedMenu</name>
    <message>
        <source>Animation speed</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>As fast as possible</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>%1 frames a second</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Not used on a Monge sheet:
its front view and plan are seen from the front
and from above, at the scale that fills the picture.</source>
        <translation>Not used on a Monge sheet:
its front view and plan are seen from the front
and from above, at the scale that fills the picture.</translation>
    </message>
</context>
<context>
    <name>DrawingMenu</name>
    <message>
        <source>&amp;Projection</source>
        <translation>&amp;Projection</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <source>&amp;Line every…</source>
        <translation>&amp;Line every…</translation>
    </message>
    <message>
        <source>&amp;Central</source>
        <translation>&amp;Central</translation>
    </message>
    <message>
        <source>&amp;Parallel (axonometry)</source>
        <translation>&amp;Parallel (axonometry)</translation>
    </message>
    <message>
        <source>&amp;Monge (front view and plan)</source>
        <translation>&amp;Monge (front view and plan)</translation>
    </message>
    <message>
        <source>&amp;Shaded</source>
        <translation>&amp;Shaded</translation>
    </message>
    <message>
        <source>Shaded with &amp;lines</source>
        <translation>Shaded with &amp;lines</translation>
    </message>
    <message>
        <source>Li&amp;nes</source>
        <translation>Li&amp;nes</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>Line every</translation>
    </message>
    <message>
        <source>A mesh line along every K-th grid line, K:</source>
        <translation>A mesh line along every K-th grid line, K:</translation>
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
        <translation>Horizontal angle</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Vertical angle</translation>
    </message>
    <message>
        <source>Center distance</source>
        <translation>Eye distance</translation>
    </message>
    <message>
        <source>Horizontal light angle</source>
        <translation>Horizontal light angle</translation>
    </message>
    <message>
        <source>Vertical light angle</source>
        <translation>Vertical light angle</translation>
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
        <translation>Read as written</translation>
    </message>
    <message>
        <source>a number, read as typed</source>
        <translation>a number, read as typed</translation>
    </message>
</context>
<context>
    <name>FormulaSyntaxDialog</name>
    <message>
        <source>Formula syntax</source>
        <translation>Formula syntax</translation>
    </message>
    <message>
        <source>&lt;p&gt;The fields x(r,s), y(r,s) and z(r,s) take a formula in the parameters r and s. Letters may be written in either case; blanks do not count.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The fields x(r,s), y(r,s) and z(r,s) take a formula in the parameters r and s. Letters may be written in either case; blanks do not count.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>Operands</translation>
    </message>
    <message>
        <source>numbers: digits with at most one decimal point, a full stop (&lt;code&gt;2&lt;/code&gt;, &lt;code&gt;0.75&lt;/code&gt;, &lt;code&gt;.5&lt;/code&gt;); no sign and no exponent: write &lt;code&gt;0.001&lt;/code&gt;, not &lt;code&gt;1e-3&lt;/code&gt;</source>
        <translation>numbers: digits with at most one decimal point, a full stop (&lt;code&gt;2&lt;/code&gt;, &lt;code&gt;0.75&lt;/code&gt;, &lt;code&gt;.5&lt;/code&gt;); no sign and no exponent: write &lt;code&gt;0.001&lt;/code&gt;, not &lt;code&gt;1e-3&lt;/code&gt;</translation>
    </message>
    <message>
        <source>the variables &lt;code&gt;r&lt;/code&gt; and &lt;code&gt;s&lt;/code&gt;, and &lt;code&gt;pi&lt;/code&gt;</source>
        <translation>the variables &lt;code&gt;r&lt;/code&gt; and &lt;code&gt;s&lt;/code&gt;, and &lt;code&gt;pi&lt;/code&gt;</translation>
    </message>
    <message>
        <source>a formula in parentheses, and a function applied to an operand</source>
        <translation>a formula in parentheses, and a function applied to an operand</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;code&gt;^&lt;/code&gt; (power), &lt;code&gt;*&lt;/code&gt;, &lt;code&gt;/&lt;/code&gt;, &lt;code&gt;+&lt;/code&gt; and &lt;code&gt;-&lt;/code&gt;, between two operands. Highest first: powers, left to right (&lt;code&gt;2^3^2&lt;/code&gt; is 64); functions; &lt;code&gt;*&lt;/code&gt; and &lt;code&gt;/&lt;/code&gt;, left to right; a leading minus (&lt;code&gt;-2^2&lt;/code&gt; is &amp;minus;4); &lt;code&gt;+&lt;/code&gt; and &lt;code&gt;-&lt;/code&gt;.&lt;/p&gt;&lt;p&gt;A minus sign negates only at the start of the formula or right after an opening parenthesis: write &lt;code&gt;2*(-3)&lt;/code&gt;, not &lt;code&gt;2*-3&lt;/code&gt;, and &lt;code&gt;2^(-1)&lt;/code&gt;. There is no unary plus and no implicit product: write &lt;code&gt;2*r&lt;/code&gt;, not &lt;code&gt;2r&lt;/code&gt; (read as 2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;code&gt;^&lt;/code&gt; (power), &lt;code&gt;*&lt;/code&gt;, &lt;code&gt;/&lt;/code&gt;, &lt;code&gt;+&lt;/code&gt; and &lt;code&gt;-&lt;/code&gt;, between two operands. Highest first: powers, left to right (&lt;code&gt;2^3^2&lt;/code&gt; is 64); functions; &lt;code&gt;*&lt;/code&gt; and &lt;code&gt;/&lt;/code&gt;, left to right; a leading minus (&lt;code&gt;-2^2&lt;/code&gt; is &amp;minus;4); &lt;code&gt;+&lt;/code&gt; and &lt;code&gt;-&lt;/code&gt;.&lt;/p&gt;&lt;p&gt;A minus sign negates only at the start of the formula or right after an opening parenthesis: write &lt;code&gt;2*(-3)&lt;/code&gt;, not &lt;code&gt;2*-3&lt;/code&gt;, and &lt;code&gt;2^(-1)&lt;/code&gt;. There is no unary plus and no implicit product: write &lt;code&gt;2*r&lt;/code&gt;, not &lt;code&gt;2r&lt;/code&gt; (read as 2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;code&gt;sin&lt;/code&gt;, &lt;code&gt;cos&lt;/code&gt;, &lt;code&gt;tan&lt;/code&gt;, &lt;code&gt;arcsin&lt;/code&gt;, &lt;code&gt;arccos&lt;/code&gt;, &lt;code&gt;arctan&lt;/code&gt;, &lt;code&gt;exp&lt;/code&gt;, &lt;code&gt;ln&lt;/code&gt;, &lt;code&gt;sqr&lt;/code&gt; (the square), &lt;code&gt;sqrt&lt;/code&gt;, &lt;code&gt;abs&lt;/code&gt;, and the factorial: &lt;code&gt;f&lt;/code&gt; followed by any one character (&lt;code&gt;fa(4)&lt;/code&gt; is 24).&lt;/p&gt;&lt;p&gt;A function takes one operand, with or without parentheses (&lt;code&gt;sin(r)&lt;/code&gt;, &lt;code&gt;sinr&lt;/code&gt;). It may not be followed directly by another function or a minus sign: write &lt;code&gt;sin(cos(r))&lt;/code&gt; and &lt;code&gt;sin(-r)&lt;/code&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;code&gt;sin&lt;/code&gt;, &lt;code&gt;cos&lt;/code&gt;, &lt;code&gt;tan&lt;/code&gt;, &lt;code&gt;arcsin&lt;/code&gt;, &lt;code&gt;arccos&lt;/code&gt;, &lt;code&gt;arctan&lt;/code&gt;, &lt;code&gt;exp&lt;/code&gt;, &lt;code&gt;ln&lt;/code&gt;, &lt;code&gt;sqr&lt;/code&gt; (the square), &lt;code&gt;sqrt&lt;/code&gt;, &lt;code&gt;abs&lt;/code&gt;, and the factorial: &lt;code&gt;f&lt;/code&gt; followed by any one character (&lt;code&gt;fa(4)&lt;/code&gt; is 24).&lt;/p&gt;&lt;p&gt;A function takes one operand, with or without parentheses (&lt;code&gt;sin(r)&lt;/code&gt;, &lt;code&gt;sinr&lt;/code&gt;). It may not be followed directly by another function or a minus sign: write &lt;code&gt;sin(cos(r))&lt;/code&gt; and &lt;code&gt;sin(-r)&lt;/code&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>What is typed, and how it is read</source>
        <translation>What is typed, and how it is read</translation>
    </message>
    <message>
        <source>&lt;p&gt;The line below a formula field shows how the program reads it, and a warning mark says why a field may not mean what it seems to.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The line below a formula field shows how the program reads it, and a warning mark says why a field may not mean what it seems to.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>what the program computes</source>
        <translation>what the program computes</translation>
    </message>
    <message>
        <source>what to type instead</source>
        <translation>what to type instead</translation>
    </message>
    <message>
        <source>Traps</source>
        <translation>Traps</translation>
    </message>
    <message>
        <source>&lt;p&gt;Names are recognised by the position of a few letters, not read as words:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Names are recognised by the position of a few letters, not read as words:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;s&lt;/code&gt; with &lt;code&gt;n&lt;/code&gt; or &lt;code&gt;r&lt;/code&gt; two characters further on is read as &lt;code&gt;sin&lt;/code&gt; or &lt;code&gt;sqr&lt;/code&gt;: &lt;code&gt;s*r&lt;/code&gt; is the square of what follows, not s times r. Write &lt;code&gt;r*s&lt;/code&gt; or &lt;code&gt;s*(r)&lt;/code&gt;; the same for &lt;code&gt;s*n&lt;/code&gt; and &lt;code&gt;s+r&lt;/code&gt;.</source>
        <translation>&lt;code&gt;s&lt;/code&gt; with &lt;code&gt;n&lt;/code&gt; or &lt;code&gt;r&lt;/code&gt; two characters further on is read as &lt;code&gt;sin&lt;/code&gt; or &lt;code&gt;sqr&lt;/code&gt;: &lt;code&gt;s*r&lt;/code&gt; is the square of what follows, not s times r. Write &lt;code&gt;r*s&lt;/code&gt; or &lt;code&gt;s*(r)&lt;/code&gt;; the same for &lt;code&gt;s*n&lt;/code&gt; and &lt;code&gt;s+r&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;f&lt;/code&gt; is the factorial and takes the next character with it, whatever it is: &lt;code&gt;f(4)&lt;/code&gt; loses its parenthesis; write &lt;code&gt;fa(4)&lt;/code&gt;. In the same way every &lt;code&gt;l&lt;/code&gt; starts &lt;code&gt;ln&lt;/code&gt;.</source>
        <translation>&lt;code&gt;f&lt;/code&gt; is the factorial and takes the next character with it, whatever it is: &lt;code&gt;f(4)&lt;/code&gt; loses its parenthesis; write &lt;code&gt;fa(4)&lt;/code&gt;. In the same way every &lt;code&gt;l&lt;/code&gt; starts &lt;code&gt;ln&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;abs&lt;/code&gt; directly followed by &lt;code&gt;c&lt;/code&gt;, &lt;code&gt;s&lt;/code&gt; or &lt;code&gt;t&lt;/code&gt; is read as &lt;code&gt;arccos&lt;/code&gt;, &lt;code&gt;arcsin&lt;/code&gt; or &lt;code&gt;arctan&lt;/code&gt;: write &lt;code&gt;abs(s)&lt;/code&gt;.</source>
        <translation>&lt;code&gt;abs&lt;/code&gt; directly followed by &lt;code&gt;c&lt;/code&gt;, &lt;code&gt;s&lt;/code&gt; or &lt;code&gt;t&lt;/code&gt; is read as &lt;code&gt;arccos&lt;/code&gt;, &lt;code&gt;arcsin&lt;/code&gt; or &lt;code&gt;arctan&lt;/code&gt;: write &lt;code&gt;abs(s)&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;p&lt;/code&gt; at the start of an operand is pi and takes the next character with it.</source>
        <translation>&lt;code&gt;p&lt;/code&gt; at the start of an operand is pi and takes the next character with it.</translation>
    </message>
    <message>
        <source>A function takes its operand together with the operand&apos;s power: &lt;code&gt;sin(r)^2&lt;/code&gt; is the sine of r&amp;sup2;. For the square of the sine write &lt;code&gt;(sin(r))^2&lt;/code&gt; or &lt;code&gt;sqr(sin(r))&lt;/code&gt;.</source>
        <translation>A function takes its operand together with the operand&apos;s power: &lt;code&gt;sin(r)^2&lt;/code&gt; is the sine of r&amp;sup2;. For the square of the sine write &lt;code&gt;(sin(r))^2&lt;/code&gt; or &lt;code&gt;sqr(sin(r))&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Values that cannot be computed</source>
        <translation>Values that cannot be computed</translation>
    </message>
    <message>
        <source>&lt;p&gt;A logarithm of 0, a division by zero, the root of a negative number or a malformed formula gives 1e20 at that point of the surface; the picture is drawn all the same, and the formula&apos;s field is tinted, its tooltip saying why. A value beyond the range of numbers, such as &lt;code&gt;exp(1000)&lt;/code&gt;, is a floating-point fault: a message box reports it and the drawing stops there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A logarithm of 0, a division by zero, the root of a negative number or a malformed formula gives 1e20 at that point of the surface; the picture is drawn all the same, and the formula&apos;s field is tinted, its tooltip saying why. A value beyond the range of numbers, such as &lt;code&gt;exp(1000)&lt;/code&gt;, is a floating-point fault: a message box reports it and the drawing stops there.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>x of the right closed helicoid</source>
        <translation>x of the right closed helicoid</translation>
    </message>
    <message>
        <source>x of the axial cyclic helicoid</source>
        <translation>x of the axial cyclic helicoid</translation>
    </message>
    <message>
        <source>z of the axial cyclic helicoid</source>
        <translation>z of the axial cyclic helicoid</translation>
    </message>
    <message>
        <source>r times s (not s*r)</source>
        <translation>r times s (not s*r)</translation>
    </message>
    <message>
        <source>a negated operand after an operator</source>
        <translation>a negated operand after an operator</translation>
    </message>
    <message>
        <source>the square of the sine of r</source>
        <translation>the square of the sine of r</translation>
    </message>
    <message>
        <source>e to the power of minus r squared</source>
        <translation>e to the power of minus r squared</translation>
    </message>
    <message>
        <source>pi in a product</source>
        <translation>pi in a product</translation>
    </message>
</context>
<context>
    <name>FormulaTraps</name>
    <message>
        <source>(sin(r))^2 or sqr(sin(r))</source>
        <translation>(sin(r))^2 or sqr(sin(r))</translation>
    </message>
    <message>
        <source>only r and s have values; x, y, z, t, j, c and n are 0</source>
        <translation>only r and s have values; x, y, z, t, j, c and n are 0</translation>
    </message>
    <message>
        <source>3,14 in a number field</source>
        <translation>3,14 in a number field</translation>
    </message>
    <message>
        <source>30.5 as an angle</source>
        <translation>30.5 as an angle</translation>
    </message>
    <message>
        <source>30 or 31: angles are whole degrees</source>
        <translation>30 or 31: angles are whole degrees</translation>
    </message>
</context>
<context>
    <name>HandoutDialog</name>
    <message>
        <source>Export handout</source>
        <translation>Export handout</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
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
        <translation>Title:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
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
        <translation>Language</translation>
    </message>
    <message>
        <source>The language changes when Helicoid starts again.</source>
        <translation>The language changes when Helicoid starts again.</translation>
    </message>
</context>
<context>
    <name>MarkedPointsDialog</name>
    <message>
        <source>Marked points</source>
        <translation>Marked points</translation>
    </message>
    <message>
        <source>One point a line, as r,s (for example -3,2.5); they are labelled A, B, C, … in this order, at most 26.</source>
        <translation>One point a line, as r,s (for example -3,2.5); they are labelled A, B, C, … in this order, at most 26.</translation>
    </message>
    <message>
        <source>Line %1, &apos;%2&apos;, is no point: write r,s, two numbers.</source>
        <translation>Line %1, &apos;%2&apos;, is no point: write r,s, two numbers.</translation>
    </message>
    <message>
        <source>At most %1 points can be marked (A to Z).</source>
        <translation>At most %1 points can be marked (A to Z).</translation>
    </message>
</context>
<context>
    <name>NotationMenu</name>
    <message>
        <source>&amp;Axis</source>
        <translation>&amp;Axis</translation>
    </message>
    <message>
        <source>Si&amp;de view (Monge sheet)</source>
        <translation>Si&amp;de view (Monge sheet)</translation>
    </message>
    <message>
        <source>Mar&amp;ked points…</source>
        <translation>Mar&amp;ked points…</translation>
    </message>
    <message>
        <source>Mark point here</source>
        <translation>Mark point here</translation>
    </message>
    <message>
        <source>&amp;Strip</source>
        <translation>&amp;Strip</translation>
    </message>
    <message>
        <source>&amp;Dash-dot line</source>
        <translation>&amp;Dash-dot line</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;None</translation>
    </message>
</context>
<context>
    <name>PanelLayout</name>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Horizont. angle</source>
        <translation>Horizontal angle</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Vertical angle</translation>
    </message>
    <message>
        <source>Center Dist</source>
        <translation>Eye distance</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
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
        <translation>Type</translation>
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
        <translation>Parameter limits</translation>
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
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PNG image, %1 × larger with smooth edges (*.png)</source>
        <translation>PNG image, %1 × larger with smooth edges (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PictureViewCommands</name>
    <message>
        <source>Mesh steps</source>
        <translation>Mesh steps</translation>
    </message>
    <message>
        <source>Cells along &amp;r:</source>
        <translation>Cells along &amp;r:</translation>
    </message>
    <message>
        <source>Cells along &amp;s:</source>
        <translation>Cells along &amp;s:</translation>
    </message>
    <message>
        <source>&amp;Mesh steps…</source>
        <translation>&amp;Mesh steps…</translation>
    </message>
    <message>
        <source>&amp;Fit picture to window</source>
        <translation>&amp;Fit picture to window</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>F&amp;ull screen</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Drawing row %1 of %2 (Esc cancels)</source>
        <translation>Drawing row %1 of %2 (Esc cancels)</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (Esc stops)</source>
        <translation>Frame %1 of %2 (Esc stops)</translation>
    </message>
</context>
<context>
    <name>SetupCommands</name>
    <message>
        <source>Helicoid setup (*.helicoid);;All files (*)</source>
        <translation>Helicoid setup (*.helicoid);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>The panel has changes that are not saved. Save them to %1?</source>
        <translation>The panel has changes that are not saved. Save them to %1?</translation>
    </message>
    <message>
        <source>The panel has changes that are not saved. Save them?</source>
        <translation>The panel has changes that are not saved. Save them?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Open setup</source>
        <translation>Open setup</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Save setup</translation>
    </message>
    <message>
        <source>The setup could not be opened.

%1</source>
        <translation>The setup could not be opened.

%1</translation>
    </message>
    <message>
        <source>The setup was opened; some lines were skipped.

%1</source>
        <translation>The setup was opened; some lines were skipped.

%1</translation>
    </message>
    <message>
        <source>The setup could not be saved.

%1</source>
        <translation>The setup could not be saved.

%1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No recent files</translation>
    </message>
</context>
<context>
    <name>ViewExploration</name>
    <message>
        <source>Redraw</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Show control panel</translation>
    </message>
</context>
<context>
    <name>ViewExport</name>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Frame %1 of %2</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>Save animation…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>GIF animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Starting the animation…</source>
        <translation>Starting the animation…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Writing %1…</translation>
    </message>
    <message>
        <source>The animation could not be saved: %1</source>
        <translation>The animation could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>ViewHandout</name>
    <message>
        <source>Export handout…</source>
        <translation>Export handout…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Print preview…</source>
        <translation>Print preview…</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Handout</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>View angles</source>
        <translation>View angles</translation>
    </message>
    <message>
        <source>horizontal %1°, vertical %2°</source>
        <translation>horizontal %1°, vertical %2°</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>Eye distance</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>central</source>
        <translation>central</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>parallel</translation>
    </message>
    <message>
        <source>Monge sheet</source>
        <translation>Monge sheet</translation>
    </message>
    <message>
        <source>shaded</source>
        <translation>shaded</translation>
    </message>
    <message>
        <source>shaded, with mesh lines</source>
        <translation>shaded, with mesh lines</translation>
    </message>
    <message>
        <source>mesh lines</source>
        <translation>mesh lines</translation>
    </message>
    <message>
        <source>The picture is not a finished drawing (nothing has been drawn yet, or the drawing stopped at a fault), so no handout can be made of it. Redraw it (F5) first.</source>
        <translation>The picture is not a finished drawing (nothing has been drawn yet, or the drawing stopped at a fault), so no handout can be made of it. Redraw it (F5) first.</translation>
    </message>
    <message>
        <source>The handout could not be saved: %1</source>
        <translation>The handout could not be saved: %1</translation>
    </message>
    <message>
        <source>The printer could not print the handout.</source>
        <translation>The printer could not print the handout.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>dash-dot line</source>
        <translation>dash-dot line</translation>
    </message>
    <message>
        <source>not drawn</source>
        <translation>not drawn</translation>
    </message>
    <message>
        <source>Monge sheet with side view</source>
        <translation>Monge sheet with side view</translation>
    </message>
    <message>
        <source>Points (r, s)</source>
        <translation>Points (r, s)</translation>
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
        <translation>&amp;Formula syntax</translation>
    </message>
    <message>
        <source>&amp;About Helicoid</source>
        <translation>&amp;About Helicoid</translation>
    </message>
</context>
<context>
    <name>ViewWindow</name>
    <message>
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>The picture is not a finished drawing (nothing has been drawn yet, or the drawing stopped at a fault), so it cannot be saved as SVG, PDF or a larger PNG. Redraw it (F5) first, or save it as PNG or BMP as it is.</source>
        <translation>The picture is not a finished drawing (nothing has been drawn yet, or the drawing stopped at a fault), so it cannot be saved as SVG, PDF or a larger PNG. Redraw it (F5) first, or save it as PNG or BMP as it is.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>The picture could not be saved: %1</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Constant Shading</source>
        <translation>Constant Shading</translation>
    </message>
    <message>
        <source>Shading with Lines</source>
        <translation>Shading with Lines</translation>
    </message>
    <message>
        <source>Line Drawing</source>
        <translation>Line Drawing</translation>
    </message>
    <message>
        <source>Param Plane - %1 - %2</source>
        <translation>Param Plane - %1 - %2</translation>
    </message>
    <message>
        <source>Parallel Projection</source>
        <translation>Parallel Projection</translation>
    </message>
    <message>
        <source>Monge Sheet</source>
        <translation>Monge Sheet</translation>
    </message>
    <message>
        <source>Param Plane - %1</source>
        <translation>Param Plane - %1</translation>
    </message>
</context>
</TS>
