// A window's image on paper: on a printer (here a PDF printer) and as a PDF file.

#include "reports/render/image_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>

#include "pdf_tools.h"
#include "temp_home.h"

namespace reports {
namespace {

// A wide red image with a blue right half: scaled to the page width it fills the top of
// the printable area and leaves the rest of the page white.
QImage sample() {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.fillRect(200, 0, 200, 200, Qt::blue);
    return image;
}

QPageLayout a4WithMargins() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                       QPageLayout::Point);
}

// The page at 36 dpi: A4 is 298 x 421 pixels, the half-inch margins 18 pixels.
void expectFittedSample(const QString& path) {
    ASSERT_EQ(testing_support::pdfPageCount(path), 1);
    EXPECT_TRUE(testing_support::pdfPageSize(path).contains(QStringLiteral("(A4)")))
        << testing_support::pdfPageSize(path).toStdString();
    const QImage page = testing_support::pdfPageImage(path, 1, 36);
    ASSERT_FALSE(page.isNull());
    // Printable width 262 pixels: the image is 262 x 131 from (18, 18).
    const auto isRed = [&](int x, int y) {
        return page.pixelColor(x, y).red() > 200 && page.pixelColor(x, y).blue() < 60;
    };
    const auto isBlue = [&](int x, int y) {
        return page.pixelColor(x, y).blue() > 200 && page.pixelColor(x, y).red() < 60;
    };
    const auto isWhite = [&](int x, int y) { return page.pixelColor(x, y).lightness() > 240; };
    EXPECT_TRUE(isWhite(10, 10));
    EXPECT_TRUE(isRed(22, 22));
    EXPECT_TRUE(isRed(140, 140));
    EXPECT_TRUE(isBlue(155, 22));
    EXPECT_TRUE(isBlue(276, 140));
    EXPECT_TRUE(isWhite(286, 100));  // right margin
    EXPECT_TRUE(isWhite(140, 160));  // below the image
    EXPECT_TRUE(isWhite(140, 400));
}

TEST(ImageOutput, APdfFileHoldsTheImageScaledToThePage) {
    testing_support::TempDir dir;
    const QString path = QString::fromStdString((dir / "form.pdf").string());
    const PdfWriteResult written =
        writeImagePdf(sample(), a4WithMargins(), QStringLiteral("Zelvane: Card"), path);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    expectFittedSample(path);

    const PdfWriteResult missing =
        writeImagePdf(sample(), a4WithMargins(), QStringLiteral("x"),
                      QString::fromStdString((dir / "no/such/f.pdf").string()));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("No such file")))
        << missing.error.toStdString();
}

TEST(ImageOutput, APrinterPrintsTheImageScaledToThePage) {
    testing_support::TempDir dir;
    const QString path = QString::fromStdString((dir / "printed.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(a4WithMargins());
    ASSERT_TRUE(printImage(printer, sample()));
    expectFittedSample(path);
}

}  // namespace
}  // namespace reports
