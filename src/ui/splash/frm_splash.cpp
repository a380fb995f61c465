/*
 * Builds and runs the start-up splash window: a frameless, always-on-top widget that does not take
 * the focus. Its background, texts and icon come from SplashServices and from the customization
 * rules in splash_rules. The constructor creates the labels, decides which are visible and places
 * them through layOut. The first show positions the window and starts the single-shot close timer.
 * The timer, a mouse press, the owner window closing or any modal window being shown closes it;
 * the last two are caught by an event filter on the whole application, which the destructor
 * removes.
 */
#include "ui/splash/frm_splash.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "ui/splash/splash_rules.h"

namespace ui {
namespace {

constexpr int kIconSize = 48;

// Builds one line of text with its own point size, weight and colour. It ignores the mouse, so a
// click anywhere reaches the splash window itself and closes it.
QLabel* textLabel(QWidget* parent, const char* name, const QString& text, int pointSize,
                  bool bold, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

SplashRect rectOf(const QRect& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

void place(QWidget* widget, const SplashRect& r) {
    widget->setGeometry(r.left, r.top, r.width, r.height);
}

}  // namespace

TfrmSplash::TfrmSplash(SplashServices services)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("frmSplash"));
    // With WA_DeleteOnClose every way of closing frees the window, so the pointer showSplash
    // returns is valid only until it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // It never keeps the program running: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The keyboard stays with the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QString::fromStdString(services_.displayName));
    setFixedSize(kSplashWidth, kSplashHeight);

    pnlSplash = new QFrame(this);
    pnlSplash->setObjectName(QStringLiteral("pnlSplash"));
    pnlSplash->setFrameShape(QFrame::Box);
    pnlSplash->setLineWidth(1);
    pnlSplash->setGeometry(rect());
    // The frame only draws the one-pixel border; like every child here, it lets clicks through.
    pnlSplash->setAttribute(Qt::WA_TransparentForMouseEvents);

    const SplashContent content = splashContent(services_.custom);
    // The program's picture is the fallback. A customised file is used only when the customization
    // is active, names a file, and that file loads into a non-null pixmap.
    QPixmap background = services_.background;
    if (services_.custom.customised && !services_.custom.splashBackgroundFile.empty()) {
        const QPixmap custom(QString::fromStdString(services_.custom.splashBackgroundFile));
        if (!custom.isNull())
            background = custom;
    }
    imgBackground = new QLabel(pnlSplash);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    // Inset by one pixel on each side so the frame's border stays visible; scaled contents stretch
    // any picture to that size.
    imgBackground->setGeometry(1, 1, kSplashWidth - 2, kSplashHeight - 2);
    imgBackground->setScaledContents(true);
    imgBackground->setPixmap(background);
    imgBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Unpacks the stored 0xRRGGBB value: bits 16-23 give red, bits 8-15 green and bits 0-7 blue.
    const QColor grey((kSplashTextColour >> 16) & 0xFF, (kSplashTextColour >> 8) & 0xFF,
                      kSplashTextColour & 0xFF);
    const app::TVersionInfo& v = services_.version;
    QString versionText = QString::fromStdString(v.VersionLine());
    // When there are module attributes, they follow the version line in brackets after two spaces.
    if (const std::string attributes = v.ModuleAttributes(); !attributes.empty())
        versionText += QStringLiteral("  (%1)").arg(QString::fromStdString(attributes));
    lblProductName = textLabel(pnlSplash, "lblProductName",
                               QString::fromStdString(services_.displayName), 30, true,
                               QColor(0x1d, 0x3b, 0x53));
    lblVersion = textLabel(pnlSplash, "lblVersion", versionText, 11, false, grey);
    lblCopyright =
        textLabel(pnlSplash, "lblCopyright", QString::fromStdString(v.LegalCopyright), 8, false, grey);

    imgIcon = new QLabel(pnlSplash);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The same fallback as for the background, but gated on content.customIcon, which
    // splashContent sets only for a customization that shows the icon.
    QIcon icon = services_.programIcon;
    if (content.customIcon && !services_.custom.iconFile.empty()) {
        const QIcon custom(QString::fromStdString(services_.custom.iconFile));
        if (!custom.isNull())
            icon = custom;
    }
    imgIcon->setPixmap(icon.pixmap(kIconSize, kIconSize));

    // splashContent decides what is visible; layOut still measures all three labels, shown or not.
    lblProductName->setVisible(content.productName);
    lblVersion->setVisible(content.versionLine);
    lblCopyright->setVisible(content.legalNotice);
    imgIcon->setVisible(content.icon);
    layOut();

    // 1. The close timer; an interval of 0 never fires.
    tmrClose = new QTimer(this);
    tmrClose->setObjectName(QStringLiteral("tmrClose"));
    tmrClose->setSingleShot(true);
    // Negative configured times also become 0, which FormShow treats as having no timer at all.
    tmrClose->setInterval(std::max(0, services_.splashScreenTime));
    connect(tmrClose, &QTimer::timeout, this, &TfrmSplash::tmrCloseTimer);

    // The first modal window of the program closes the splash screen.
    qApp->installEventFilter(this);
}

TfrmSplash::~TfrmSplash() {
    qApp->removeEventFilter(this);
}

void TfrmSplash::layOut() {
    // Each label's text width and line height are measured in its own font, and the icon gets its
    // fixed 48-pixel square. letterW, the width of 'W' in the product name's font, sets the gap
    // beside the icon. The client size stays at the default 580 by 355.
    SplashMeasures m;
    const auto measure = [](QLabel* label, int& width, int& height) {
        const QFontMetrics metrics(label->font());
        width = metrics.horizontalAdvance(label->text());
        height = metrics.height();
    };
    measure(lblProductName, m.nameWidth, m.nameHeight);
    measure(lblVersion, m.versionWidth, m.versionHeight);
    measure(lblCopyright, m.legalWidth, m.legalHeight);
    m.iconWidth = m.iconHeight = kIconSize;
    m.letterW = QFontMetrics(lblProductName->font()).horizontalAdvance(QLatin1Char('W'));
    const SplashLayout layout = layoutSplash(splashContent(services_.custom), m);
    place(lblProductName, layout.name);
    place(lblVersion, layout.version);
    place(lblCopyright, layout.legal);
    place(imgIcon, layout.icon);
}

void TfrmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show event arrives each time the window is shown; shown_ limits positioning and the timer
    // start to the first one.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmSplash::FormShow() {
    // 2. Over the main window, a little below its middle; else in the screen's middle.
    if (services_.mainWindow) {
        // splashPosition centres the window over the main window and drops it 10 pixels. For a
        // 1000×700 window at 0,0: left is 500 - 290 = 210, and top is 350 - 177.5 = 172.5, which
        // rounds to 172 and then gets 10 added to give 182.
        const SplashRect r = splashPosition(rectOf(*services_.mainWindow));
        move(r.left, r.top);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Without main-window bounds, the window is centred on the primary screen; with no screen
        // at all, it stays where it was created.
        move(screen->geometry().center() - rect().center());
    }
    // 8. The timer starts; with no time at all the splash screen waits for a click.
    if (tmrClose->interval() > 0)
        tmrClose->start();
}

void TfrmSplash::tmrCloseTimer() {
    tmrClose->stop();
    close();
}

void TfrmSplash::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from going on to a parent; any mouse button closes the splash.
    event->accept();
    close();
}

bool TfrmSplash::eventFilter(QObject* watched, QEvent* event) {
    // Closing the main window (the user, or the session's end) ends the program; the splash
    // screen must not keep it running.
    if (event->type() == QEvent::Close && watched == services_.owner.data()) {
        // Hidden first so it vanishes at once, then closed, which deletes it.
        hide();
        close();
    }
    // Any other top-level widget that becomes visible as modal closes the splash, for example a
    // message box asked during start-up.
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal())
            close();
    }
    // The event is always passed on: the splash only watches and never swallows another window's
    // events.
    return QWidget::eventFilter(watched, event);
}

TfrmSplash* showSplash(bool showSplashScreen, const SplashServices& services) {
    // Nothing is created when the setting is off, or when an active customization has HSS set.
    if (!splashWanted(showSplashScreen, services.custom))
        return nullptr;
    // The window takes its own copy of the services, so the caller's structure need not outlive
    // it.
    auto* splash = new TfrmSplash(services);
    splash->show();
    return splash;
}

}  // namespace ui
