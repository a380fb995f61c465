#pragma once

// A window's image on paper: printed on a QPrinter or written as a one-page PDF, scaled to
// fit the page's printable area with its proportions kept, from the top left corner.

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include "reports/render/pdf_export.h"

namespace reports {

// Prints the image as one page of a job on `printer`; false when the printer could not be
// started or the page failed.
bool printImage(QPrinter& printer, const QImage& image);

// The PDF document's bytes: one page of `layout` holding the image.
QByteArray renderImagePdf(const QImage& image, const QPageLayout& layout, const QString& title);

// Writes that PDF to `path` as the reports' PDF files are written: never half a file.
PdfWriteResult writeImagePdf(const QImage& image, const QPageLayout& layout, const QString& title,
                             const QString& path);

}  // namespace reports
