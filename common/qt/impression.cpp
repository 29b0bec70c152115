/*
 * Prints a widget by painting it straight onto a QPrinter. The dialogue and PDF functions set the
 * printer up, then hand it to imprimerWidget, which answers false for a null widget, an empty size
 * or a painter that cannot begin or end.
 */
#include "impression.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace commun {

bool imprimerWidget(QWidget* widget, QPrinter& imprimante) {
  if (!widget) return false;
  QPainter peintre;
  if (!peintre.begin(&imprimante)) return false;
  const QRectF page = imprimante.pageRect(QPrinter::DevicePixel);
  const QSize taille = widget->size();
  if (taille.isEmpty()) return false;
  // The smaller ratio lets both sides fit: 300 x 200 on a page of 3000 x 4000 gives 10, not 20.
  const double echelle = std::min(page.width() / taille.width(), page.height() / taille.height());
  // Moved before scaling, so the centring offset counts in page pixels.
  peintre.translate((page.width() - taille.width() * echelle) / 2, 0);
  peintre.scale(echelle, echelle);
  widget->render(&peintre, QPoint(), QRegion(), QWidget::DrawChildren);
  return peintre.end();
}

bool imprimerWidgetAvecDialogue(QWidget* widget, QWidget* parent, const QString& titreDocument) {
  QPrinter imprimante(QPrinter::HighResolution);
  imprimante.setDocName(titreDocument);
  QPrintDialog dialogue(&imprimante, parent);
  if (dialogue.exec() != QDialog::Accepted) return false;
  return imprimerWidget(widget, imprimante);
}

bool imprimerWidgetPdf(QWidget* widget, const QString& cheminPdf) {
  QPrinter imprimante(QPrinter::HighResolution);
  imprimante.setOutputFormat(QPrinter::PdfFormat);
  imprimante.setOutputFileName(cheminPdf);
  return imprimerWidget(widget, imprimante);
}

}  // namespace commun
