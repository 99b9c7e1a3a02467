/*
 * Builds a help dialog on the formula syntax: a text browser filled once with HTML above a Close
 * button. SyntaxHtml joins an introduction with seven sections, each made by a method that wraps a
 * heading and a body through Section, with bullets through List or with a table. The readings
 * table is built from FormulaTraps::Rows, its cells escaped; the other texts are fixed and go
 * through tr for translation.
 */
#include "FormulaSyntaxDialog.h"

#include "FormulaTraps.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString Section(const QString& heading, const QString& body)
{
    // The two-argument arg fills both places in one pass, so a %1 or %2 inside the heading is not
    // filled again by the body. The body must already be HTML.
    return QStringLiteral("<h3>%1</h3>%2").arg(heading, body);
}

QString List(const QStringList& items)
{
    // Items are joined by closing and reopening item tags, so two items give two bullets in one
    // list; an empty list gives one empty bullet.
    return QStringLiteral("<ul><li>%1</li></ul>").arg(items.join(QStringLiteral("</li><li>")));
}

}  // namespace

// The browser is created in the initializer list, so Text exists before the body fills it.
FormulaSyntaxDialog::FormulaSyntaxDialog(QWidget* parent)
    : QDialog(parent), Text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("FormulaSyntaxDialog"));
    setWindowTitle(tr("Formula syntax"));
    Text->setObjectName(QStringLiteral("SyntaxText"));
    // A clicked link is reported but not followed, so the help text stays in the browser.
    Text->setOpenLinks(false);
    Text->setHtml(SyntaxHtml());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the rejecting role, so the box's rejected signal is the one that fires for it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addWidget(buttons);
    // A starting size for the long text; the layout lets the user resize it.
    resize(560, 640);
}

QString FormulaSyntaxDialog::SyntaxHtml()
{
    // Each section returns finished HTML, so they are simply concatenated after the introduction.
    return tr("<p>The fields x(r,s), y(r,s) and z(r,s) take a formula in the parameters r and s. "
              "Letters may be written in either case; blanks do not count.</p>") +
           OperandsSection() + OperatorsSection() + FunctionsSection() + TrapsSection() + ReadingsSection() +
           ValuesSection() + ExamplesSection();
}

QString FormulaSyntaxDialog::OperandsSection()
{
    // Each item is translated on its own; List adds the bullet markup.
    return Section(tr("Operands"),
                   List({tr("numbers: digits with at most one decimal point, a full stop "
                            "(<code>2</code>, <code>0.75</code>, <code>.5</code>); no sign and no "
                            "exponent: write <code>0.001</code>, not <code>1e-3</code>"),
                         tr("the variables <code>r</code> and <code>s</code>, and "
                            "<code>pi</code>"),
                         tr("a formula in parentheses, and a function applied to an operand")}));
}

QString FormulaSyntaxDialog::OperatorsSection()
{
    // Two paragraphs: the precedence order with worked values, and where a minus may stand.
    return Section(
        tr("Operators"),
        tr("<p><code>^</code> (power), <code>*</code>, <code>/</code>, <code>+</code> and "
           "<code>-</code>, between two operands. Highest first: powers, left to right "
           "(<code>2^3^2</code> is 64); functions; <code>*</code> and <code>/</code>, left to "
           "right; a leading minus (<code>-2^2</code> is &minus;4); <code>+</code> and "
           "<code>-</code>.</p>"
           "<p>A minus sign negates only at the start of the formula or right after an "
           "opening parenthesis: write <code>2*(-3)</code>, not <code>2*-3</code>, and "
           "<code>2^(-1)</code>. There is no unary plus and no implicit product: write "
           "<code>2*r</code>, not <code>2r</code> (read as 2).</p>"));
}

QString FormulaSyntaxDialog::FunctionsSection()
{
    // Lists the function names, then the rules for their operand.
    return Section(
        tr("Functions"),
        tr("<p><code>sin</code>, <code>cos</code>, <code>tan</code>, <code>arcsin</code>, "
           "<code>arccos</code>, <code>arctan</code>, <code>exp</code>, <code>ln</code>, "
           "<code>sqr</code> (the square), <code>sqrt</code>, <code>abs</code>, and the "
           "factorial: <code>f</code> followed by any one character (<code>fa(4)</code> is "
           "24).</p>"
           "<p>A function takes one operand, with or without parentheses (<code>sin(r)</code>, "
           "<code>sinr</code>). It may not be followed directly by another function or a minus "
           "sign: write <code>sin(cos(r))</code> and <code>sin(-r)</code>.</p>"));
}

QString FormulaSyntaxDialog::ReadingsSection()
{
    // Builds the table of what is typed, what is computed and what to type instead.
    QString rows;
    // Each row's three texts are escaped, so a < or & in a formula shows as typed instead of being
    // read as markup.
    for (const FormulaTrapRow& row : FormulaTraps::Rows())
        rows += QStringLiteral("<tr><td><code>%1</code></td><td><code>%2</code></td>"
                               "<td><code>%3</code></td></tr>")
                    .arg(row.Typed.toHtmlEscaped(), row.Computes.toHtmlEscaped(),
                         row.Instead.toHtmlEscaped());
    // The four-argument arg fills the headers and the rows in one pass, so a % sequence inside a
    // row is left as written.
    return Section(tr("What is typed, and how it is read"),
                   tr("<p>The line below a formula field shows how the program reads it, and a "
                      "warning mark says why a field may not mean what it seems to.</p>") +
                       QStringLiteral("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">"
                                      "<tr><th>%1</th><th>%2</th><th>%3</th></tr>%4</table>")
                           .arg(tr("typed"), tr("what the program computes"),
                                tr("what to type instead"), rows));
}

QString FormulaSyntaxDialog::TrapsSection()
{
    // One paragraph, then a bullet for each way a name is recognised by its letters rather than
    // read as a word.
    return Section(
        tr("Traps"),
        tr("<p>Names are recognised by the position of a few letters, not read as words:</p>") +
            List({tr("<code>s</code> with <code>n</code> or <code>r</code> two characters "
                     "further on is read as <code>sin</code> or <code>sqr</code>: "
                     "<code>s*r</code> is the square of what follows, not s times r. Write "
                     "<code>r*s</code> or <code>s*(r)</code>; the same for <code>s*n</code> "
                     "and <code>s+r</code>."),
                  tr("<code>f</code> is the factorial and takes the next character with it, "
                     "whatever it is: <code>f(4)</code> loses its parenthesis; write "
                     "<code>fa(4)</code>. In the same way every <code>l</code> starts "
                     "<code>ln</code>."),
                  tr("<code>abs</code> directly followed by <code>c</code>, <code>s</code> or "
                     "<code>t</code> is read as <code>arccos</code>, <code>arcsin</code> or "
                     "<code>arctan</code>: write <code>abs(s)</code>."),
                  tr("<code>p</code> at the start of an operand is pi and takes the next "
                     "character with it."),
                  tr("A function takes its operand together with the operand's power: "
                     "<code>sin(r)^2</code> is the sine of r&sup2;. For the square of the sine "
                     "write <code>(sin(r))^2</code> or <code>sqr(sin(r))</code>.")}));
}

QString FormulaSyntaxDialog::ValuesSection()
{
    // Fixed text on points that cannot be computed and on floating-point faults.
    return Section(tr("Values that cannot be computed"),
                   tr("<p>A logarithm of 0, a division by zero, the root of a negative number "
                      "or a malformed formula gives 1e20 at that point of the surface; the "
                      "picture is drawn all the same, and the formula's field is tinted, its "
                      "tooltip saying why. A value beyond the range of numbers, such as "
                      "<code>exp(1000)</code>, is a floating-point fault: a message box "
                      "reports it and the drawing stops there.</p>"));
}

QString FormulaSyntaxDialog::ExamplesSection()
{
    // One row template is reused for every example: the formula goes in the code cell
    // untranslated, and its description is translated.
    const QString row = QStringLiteral("<tr><td><code>%1</code></td><td>%2</td></tr>");
    return Section(
        tr("Examples"),
        QStringLiteral("<table cellspacing=\"2\" cellpadding=\"2\">") +
            row.arg(QStringLiteral("s*sin(r)"), tr("x of the right closed helicoid")) +
            row.arg(QStringLiteral("sin(r)*(4+2*cos(s))"), tr("x of the axial cyclic helicoid")) +
            row.arg(QStringLiteral("0.75*r+2*sin(s)"), tr("z of the axial cyclic helicoid")) +
            row.arg(QStringLiteral("r*s"), tr("r times s (not s*r)")) +
            row.arg(QStringLiteral("2*(-r)"), tr("a negated operand after an operator")) +
            row.arg(QStringLiteral("sqr(sin(r))"), tr("the square of the sine of r")) +
            row.arg(QStringLiteral("exp(-r^2)"), tr("e to the power of minus r squared")) +
            row.arg(QStringLiteral("2*pi*s"), tr("pi in a product")) + QStringLiteral("</table>"));
}
