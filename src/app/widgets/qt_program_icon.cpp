/*
 * Builds the window icons. The program's own icon comes from PNG resources compiled in at fixed
 * sizes. A customised icon is read from a file, and it is preferred whenever it yields at least
 * one picture.
 */
#include "app/widgets/qt_program_icon.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>

namespace app {

QIcon ProgramIcon() {
    QIcon icon;
    // A size with no compiled-in file is skipped, so the icon holds only the sizes that are
    // present.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/debt-%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

QIcon CustomIcon(const Customization& custom) {
    QIcon icon;
    if (!custom.customised || custom.iconFile.empty())
        return icon;
    // Read now, so that a broken file is found out here and not when a window paints.
    QImageReader reader(QString::fromStdString(custom.iconFile));
    // A count of 0 or less still gets one read attempt.
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        // Stops at the first picture the reader cannot reach; the pictures read before it are
        // kept.
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon ProgramIcon(const Customization& custom) {
    const QIcon icon = CustomIcon(custom);
    return icon.isNull() ? ProgramIcon() : icon;
}

}  // namespace app
