// Printing a window's picture (a diploma, a sheet) on a printer or into a PDF file.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace commun {

// Renders `widget` scaled to fit the printable page, keeping its proportions.
bool imprimerWidget(QWidget* widget, QPrinter& imprimante);

// Asks for a printer with the standard dialog, then prints; false when cancelled or failed.
bool imprimerWidgetAvecDialogue(QWidget* widget, QWidget* parent, const QString& titreDocument);

// Prints into a PDF file (tests, and "print to file").
bool imprimerWidgetPdf(QWidget* widget, const QString& cheminPdf);

}  // namespace commun
