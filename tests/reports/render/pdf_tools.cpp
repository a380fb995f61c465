/*
 * Lets tests inspect a written PDF by running poppler's command-line tools as child processes and
 * reading their standard output. Page count and page size come from matching one named line of
 * pdfinfo's output, text comes from pdftotext, and page images come from pdftoppm rendering into a
 * temporary directory. A tool that fails, whether by a nonzero exit code or by not finishing
 * within 60 seconds, yields an empty string. The public functions turn that into -1, empty text or
 * a null image.
 */
#include "pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {
namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // waitForFinished also returns false when the program could not be started.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString infoLine(const QString& path, const QString& name) {
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // Multiline mode lets ^ and $ match each output line, so "Pages:   1" captures "1" with the
    // padding stripped.
    const QRegularExpression line(QStringLiteral("^") + name + QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

}  // namespace

int pdfPageCount(const QString& path) {
    bool ok = false;
    const int pages = infoLine(path, QStringLiteral("Pages")).toInt(&ok);
    // Empty or non-numeric output fails toInt, giving -1.
    return ok ? pages : -1;
}

QString pdfPageSize(const QString& path) {
    return infoLine(path, QStringLiteral("Page size"));
}

QString pdfText(const QString& path, int firstPage, int lastPage) {
    QStringList args{QStringLiteral("-layout")};
    // Zero or less leaves out -f or -l, so the whole document is read.
    if (firstPage > 0)
        args << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0)
        args << QStringLiteral("-l") << QString::number(lastPage);
    // The "-" output name sends the text to standard output, which run collects.
    args << path << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

QImage pdfPageImage(const QString& path, int page, int dotsPerInch) {
    // The temporary directory and the PNG in it are removed when dir goes out of scope, after the
    // image has been loaded.
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), path, stem});
    // With -singlefile, pdftoppm writes stem.png without a page-number suffix; if the tool failed,
    // no file exists and the image is null.
    return QImage(stem + QStringLiteral(".png"));
}

}  // namespace testing_support
