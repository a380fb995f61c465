/*
 * Builds the modal about dialog from an AboutServices bundle. The texts come from aboutTexts, and
 * the title panel's children are placed by hand rather than by a layout. fitProductName picks the
 * large name's point size and sets the name, "TM", the version line and the module attributes by
 * pixel arithmetic. It runs once in the constructor and again on the first show if screen fonts
 * are applied, because those fonts move the version line. Link clicks and F1 go out through the
 * optional callbacks in the services, and runAboutBox keeps a second box from opening while one is
 * running.
 */
#include "ui/about/frm_about_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/common/one_at_a_time.h"
#include "app/widgets/qt_button_row.h"
#include "ui/about/about_rules.h"

namespace ui {
namespace {

// The title panel's fixed width and height. The name's top and the version line's top are computed
// from kTitleHeight.
constexpr int kDesignedWidth = 470;
constexpr int kTitleHeight = 112;
// The width the large product name must fit within. The "TM" label is never placed further right
// than this width allows.
constexpr int kNameLabelWidth = 330;
constexpr int kNameLeft = 84;
constexpr int kIconSize = 48;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* label(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The href and the visible text are the same HTML-escaped address. The click handlers ignore the
// href and open the address captured in the constructor instead.
QLabel* link(QWidget* parent, const char* name, const std::string& address) {
    auto* l = label(parent, name,
                    QStringLiteral("<a href=\"%1\">%1</a>").arg(qs(address).toHtmlEscaped()));
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setFocusPolicy(Qt::StrongFocus);
    l->setAccessibleName(qs(address));
    return l;
}

}  // namespace

// The title panel has no layout, so every child of pnlTitle keeps the geometry set here or in
// fitProductName. The rest of the dialog is laid out by the nested box layouts.
TfrmAboutBox::TfrmAboutBox(const AboutServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("frmAboutBox"));
    const AboutTexts t = aboutTexts(services_.version, services_.custom, services_.displayName);
    setWindowTitle(qs(t.caption));

    // The title panel: icon, the large product name with "TM", the version line.
    pnlTitle = new QFrame(this);
    pnlTitle->setObjectName(QStringLiteral("pnlTitle"));
    pnlTitle->setFixedSize(kDesignedWidth, kTitleHeight);
    pnlTitle->setAutoFillBackground(true);
    QPalette titlePalette = pnlTitle->palette();
    titlePalette.setColor(QPalette::Window, Qt::white);
    titlePalette.setColor(QPalette::WindowText, QColor(0x1d, 0x3b, 0x53));
    pnlTitle->setPalette(titlePalette);

    // A custom icon replaces the program icon only when the program is customised, a file is
    // named, and that file loads to a non-null icon. In every other case the program icon stays.
    QIcon icon = services_.programIcon;
    if (services_.custom.customised && !services_.custom.iconFile.empty()) {
        const QIcon custom(qs(services_.custom.iconFile));
        if (!custom.isNull())
            icon = custom;
    }
    imgIcon = label(pnlTitle, "imgIcon");
    imgIcon->setPixmap(icon.pixmap(kIconSize, kIconSize));
    imgIcon->setGeometry(18, 18, kIconSize, kIconSize);

    lblProductNameLarge = label(pnlTitle, "lblProductNameLarge", qs(t.productName));
    lblTrademark = label(pnlTitle, "lblTrademark", qs(t.trademark));
    QFont small = lblTrademark->font();
    small.setPointSize(7);
    lblTrademark->setFont(small);
    lblVersion = label(pnlTitle, "lblVersion", qs(t.versionLine));
    lblModuleAttributes = label(pnlTitle, "lblModuleAttributes", qs(t.attributes));

    // The body: the company logo beside the texts and links.
    QPixmap logo = services_.logo;
    if (services_.custom.customised && !services_.custom.logoFile.empty()) {
        const QPixmap custom(qs(services_.custom.logoFile));
        if (!custom.isNull())
            logo = custom;
    }
    imgLogo = label(this, "imgLogo");
    // The logo is scaled to fit 120×120 with its aspect ratio kept, inside a column fixed at 128
    // pixels wide. A logo that fails to load leaves the label empty.
    if (!logo.isNull())
        imgLogo->setPixmap(logo.scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    imgLogo->setFixedWidth(128);

    lblProductName = label(this, "lblProductName", qs(t.productName));
    QFont bold = lblProductName->font();
    bold.setBold(true);
    lblProductName->setFont(bold);
    lblComments = label(this, "lblComments", qs(t.comment));
    lblComments->setWordWrap(true);
    lblCopyright = label(this, "lblCopyright", qs(t.legalNotice));
    lblCopyright->setWordWrap(true);
    lblBuild = label(this, "lblBuild");
    lblBuild->hide();
    lblCompanyWeb = link(this, "lblCompanyWeb", t.companyWeb);
    lblProductWeb = link(this, "lblProductWeb", t.productWeb);
    lblSupportCaption = label(this, "lblSupportCaption", QStringLiteral("Support:"));
    lblSupport = label(this, "lblSupport", qs(t.supportAddress));
    // The support address is plain selectable text, not a link, so it gives no click to handle.
    lblSupport->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblSupportCaption->setBuddy(lblSupport);
    lblCompanyWeb->setVisible(t.companyWebVisible);
    lblProductWeb->setVisible(t.productWebVisible);
    lblSupportCaption->setVisible(t.supportVisible);
    lblSupport->setVisible(t.supportVisible);
    // The address is captured by value, so the handler opens linkTarget of that address with the
    // order id appended.
    connect(lblCompanyWeb, &QLabel::linkActivated, this,
            [this, a = t.companyWeb] { linkClick(a); });
    connect(lblProductWeb, &QLabel::linkActivated, this,
            [this, a = t.productWeb] { linkClick(a); });

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(lblProductName);
    texts->addWidget(lblComments);
    texts->addSpacing(6);
    texts->addWidget(lblCopyright);
    texts->addSpacing(6);
    texts->addWidget(lblCompanyWeb);
    texts->addWidget(lblProductWeb);
    auto* support = new QHBoxLayout;
    support->addWidget(lblSupportCaption);
    support->addWidget(lblSupport, 1);
    texts->addLayout(support);
    texts->addWidget(lblBuild);
    texts->addStretch(1);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 12, 12, 0);
    body->addWidget(imgLogo);
    body->addLayout(texts, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(pnlTitle);
    layout->addLayout(body, 1);
    auto* buttons = app::makeButtonRow({btnOK}, services_.buttonAlignment);
    buttons->setContentsMargins(12, 8, 12, 0);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Run now so productNameSize() holds the fitted size before the box is shown.
    fitProductName();
}

// The lambda changes `font` through its reference on every call, leaving it at the last size
// tried. For that reason the chosen size is set again after fitProductNameSize returns.
void TfrmAboutBox::fitProductName() {
    const QString name = lblProductNameLarge->text();
    QFont font = lblProductNameLarge->font();
    font.setBold(true);
    nameSize_ = fitProductNameSize(
        [&](int size) {
            font.setPointSize(size);
            return QFontMetrics(font).horizontalAdvance(name);
        },
        kNameLabelWidth);
    font.setPointSize(nameSize_);
    lblProductNameLarge->setFont(font);
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    const int versionHeight = QFontMetrics(lblVersion->font()).height();
    // For example, a 16-pixel version line gives a top of (112 - 16 - 40) / 2 = 28.
    const int top = productNameTop(kTitleHeight, versionHeight);
    lblProductNameLarge->setGeometry(kNameLeft, top, kNameLabelWidth, height);
    // "TM" follows the name directly, at the top of its capitals.
    const int nameWidth = std::min(metrics.horizontalAdvance(name), kNameLabelWidth);
    lblTrademark->adjustSize();
    lblTrademark->move(kNameLeft + nameWidth + 2, top + metrics.ascent() - metrics.capHeight());
    // The version line under the name; the module attributes right of it.
    const int versionTop = kTitleHeight - versionHeight - 14;
    lblVersion->adjustSize();
    lblVersion->move(kNameLeft + 2, versionTop);
    const QFontMetrics versionMetrics(lblVersion->font());
    lblModuleAttributes->adjustSize();
    // The gap between the version text and the attributes is the width of one 'N' in the version
    // font.
    lblModuleAttributes->move(kNameLeft + 2 + versionMetrics.horizontalAdvance(lblVersion->text()) +
                                  versionMetrics.horizontalAdvance(QLatin1Char('N')),
                              versionTop);
}

void TfrmAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs only on the first show, so a later re-show neither re-applies fonts nor
    // re-centres the box.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmAboutBox::FormShow() {
    // The screen fonts may change every label. The large name and "TM" fonts are saved and
    // restored around that call, then the layout is refitted because the version font may now
    // differ.
    if (services_.applyScreenFonts) {
        // The large name and "TM" keep their own sizes.
        const QFont name = lblProductNameLarge->font(), mark = lblTrademark->font();
        services_.applyScreenFonts(*this);
        lblProductNameLarge->setFont(name);
        lblTrademark->setFont(mark);
        fitProductName();
    }
    // Centred on the screen of the main window.
    const QWidget* reference = parentWidget() ? parentWidget()->window() : nullptr;
    // The parent's top-level window gives the screen, falling back to the primary screen. When
    // there is no screen at all the box is not moved.
    const QScreen* screen = reference && reference->screen() ? reference->screen()
                                                             : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        // The frame geometry includes the window frame, and the centring uses the screen's whole
        // geometry rather than its available area.
        const QSize size = frameGeometry().size();
        move(area.left() + (area.width() - size.width()) / 2,
             area.top() + (area.height() - size.height()) / 2);
    }
    raise();
    activateWindow();
    btnOK->setFocus();
}

void TfrmAboutBox::linkClick(const std::string& address) {
    // When no openUrl callback is set, a click does nothing.
    if (services_.openUrl)
        services_.openUrl(linkTarget(address, services_.orderId));
}

void TfrmAboutBox::keyPressEvent(QKeyEvent* event) {
    // F1 is consumed even when no help callback is set, so QDialog never sees it.
    if (event->key() == Qt::Key_F1) {
        if (services_.showHelp)
            services_.showHelp("About_Zelvane.htm");
        return;
    }
    QDialog::keyPressEvent(event);
}

void runAboutBox(QWidget* owner, const AboutServices& services, bool& inUse) {
    // When the guard built from inUse reports it was not entered, another box is open and this
    // call returns without showing one.
    const app::OneAtATime open(inUse);
    if (!open.entered())
        return;
    // The box lives on the stack, exec blocks until it closes, and the box is destroyed on return.
    TfrmAboutBox box(services, owner);
    box.exec();
}

}  // namespace ui
