/*
 * Turns a page stream into PDF bytes in memory and writes them to disk. renderPdf draws the chosen
 * page range through QPdfWriter into a QBuffer with paintPage. writePdfFile calls it and hands the
 * bytes to writePdfBytes, which uses the platform's atomic file write with a file mode taken from
 * the process umask. An empty result from renderPdf is the only sign of an empty range, and
 * writePdfFile turns it into an error before touching the disk.
 */
#include "reports/render/pdf_export.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "platform/safe_file_write.h"
#include "reports/render/page_layout.h"
#include "reports/render/page_painter.h"

namespace reports {

PdfWriteResult writePdfBytes(const QString& path, const QByteArray& bytes) {
    // The umask can only be read by setting it, so it is set to 0 and at once put back; a mask of
    // 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    platform::FileWriteOptions options;
    options.newFileMode = 0666 & ~static_cast<unsigned>(mask);
    std::string error;
    if (!platform::writeFileAtomically(
            QFile::encodeName(path).toStdString(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &error,
            options)) {
        return {false, QString::fromLocal8Bit(error.c_str())};
    }
    return {true, {}};
}

QByteArray renderPdf(const PageStream& pages, const PdfOptions& options) {
    const int count = static_cast<int>(pages.pageCount());
    // Pages are numbered from 1. With 5 pages, firstPage 3 and lastPage 10, the range is 3..5;
    // with 0 pages, last is 0 and nothing is drawn.
    const int first = std::max(1, options.firstPage);
    const int last = options.lastPage < 0 ? count : std::min(count, options.lastPage);
    if (first > last)
        return {};

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the painter and destroys the writer before buffer.data() is read, so the
        // returned bytes hold the finished document.
        QPdfWriter writer(&buffer);
        writer.setResolution(options.resolution);
        writer.setTitle(options.title);
        writer.setCreator(options.creator);
        writer.setPageLayout(pageLayoutFor(pages.page(static_cast<std::size_t>(first))));
        QPainter painter(&writer);
        for (int number = first; number <= last; ++number) {
            const Page& page = pages.page(static_cast<std::size_t>(number));
            if (number > first) {
                // Each later page gets its own layout before newPage(), so pages of different size
                // or orientation keep theirs.
                writer.setPageLayout(pageLayoutFor(page));
                writer.newPage();
            }
            paintPage(painter, page,
                      PagePlacement{QPointF(0, 0), static_cast<double>(writer.resolution())},
                      false);
        }
        painter.end();
    }
    return buffer.data();
}

PdfWriteResult writePdfFile(const PageStream& pages, const QString& path,
                            const PdfOptions& options) {
    const QByteArray bytes = renderPdf(pages, options);
    if (bytes.isEmpty())
        return {false, QStringLiteral("The report has no pages.")};
    return writePdfBytes(path, bytes);
}

}  // namespace reports
