/*
 * Puts one QImage on paper, either on a printer or as an in-memory PDF. Both paths go through
 * drawFitted, which scales the image to the printable area with its proportions kept.
 * writeImagePdf hands the rendered bytes to writePdfBytes.
 */
#include "reports/render/image_output.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace reports {
namespace {

// Draws the image as large as the printable area allows with its proportions kept. The
// painter's origin is the printable area's top left corner.
void drawFitted(QPainter& painter, const QImage& image, const QSizeF& area) {
    // A null image or an empty area draws nothing, but the page itself is still produced.
    if (image.isNull() || area.isEmpty())
        return;
    // A 1000×500 image in a 2000×2000 area is drawn at 2000×1000.
    const QSizeF size = QSizeF(image.size()).scaled(area, Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
}

}  // namespace

bool printImage(QPrinter& printer, const QImage& image) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    drawFitted(painter, image,
               printer.pageLayout().paintRectPixels(printer.resolution()).size().toSizeF());
    return painter.end();
}

QByteArray renderImagePdf(const QImage& image, const QPageLayout& layout, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 300 dpi, paintRectPixels below returns the area in pixels of that resolution.
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        drawFitted(painter, image, layout.paintRectPixels(writer.resolution()).size().toSizeF());
        painter.end();
    }
    return buffer.data();
}

PdfWriteResult writeImagePdf(const QImage& image, const QPageLayout& layout, const QString& title,
                             const QString& path) {
    return writePdfBytes(path, renderImagePdf(image, layout, title));
}

}  // namespace reports
