#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

// Help → Formula syntax: what the formula fields accept, the traps of the
// positional reading of names, and examples. Not modal, so that it can stay
// open beside the panel while a formula is typed. Owned by its parent.
class FormulaSyntaxDialog : public QDialog {
    Q_OBJECT

public:
    explicit FormulaSyntaxDialog(QWidget* parent);

    // The whole text, as rich text: one section after another.
    static QString SyntaxHtml();

    QTextBrowser* Text;

private:
    static QString OperandsSection();
    static QString OperatorsSection();
    static QString FunctionsSection();
    static QString TrapsSection();
    static QString ReadingsSection();
    static QString ValuesSection();
    static QString ExamplesSection();
};
