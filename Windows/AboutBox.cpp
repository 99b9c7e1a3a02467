/*
 * Builds the About box's rich text, with the version filled into its heading, and shows it in a Qt
 * about box.
 */
#include "AboutBox.h"

#include "HelicoidVersion.h"

#include <QMessageBox>

QString AboutBox::Text()
{
    // The %1 in the heading takes HelicoidVersion, converted as Latin-1.
    return tr("<h3>Helicoid %1</h3>"
              "<p>Draws helicoidal (screw) surfaces, and any parametric surface "
              "x(r,s), y(r,s), z(r,s), in central perspective with flat shading.</p>"
              "<p>Helicoid is free software under the GNU General Public License, "
              "version 3 or (at your option) any later version (GPL-3.0-or-later). "
              "It comes with no warranty.</p>")
        .arg(QString::fromLatin1(HelicoidVersion));
}

void AboutBox::Show(QWidget* parent)
{
    QMessageBox::about(parent, tr("About Helicoid"), Text());
}
