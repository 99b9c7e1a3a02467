#pragma once

#include "HandoutLayout.h"
#include "TriangleMedium.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// The handout page through Qt, for the printer and its preview: the layout
// of HandoutLayout.h, its text measured and set by Qt in the same DejaVu
// fonts as the PDF, and the picture's faces through the one painter into a
// PainterMedium. Qt draws the page from the same layout as the PDF writer.

// The layout of the handout on the printer's paper (its full page, in
// points), with Qt's measure of the text on that printer.
HandoutLayout PrinterLayout(const QPrinter& printer, const PictureDrawing& drawing,
                            const HandoutCaption& caption);

// Prints the handout as one page on the printer, set up beforehand (its
// paper, its file when it prints to PDF). The page is laid out on the
// whole paper, the printer's own margins aside. False when the printer
// could not start.
bool PrintHandout(QPrinter& printer, const PictureDrawing& drawing, const HandoutCaption& caption);
