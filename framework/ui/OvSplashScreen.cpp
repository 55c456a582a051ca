/*
 * Shows a start-up picture with three text lines laid out from an XML file. The constructor first
 * scales the form by the zoom factor, then Init() replaces that geometry with the one from the
 * file, if it can be read. setBackgroundImage() takes the window's size as it is at the call, so
 * it belongs after the layout is settled. The texts can be changed at any time, and finish()
 * brings the main window forward before the splash closes.
 */
#include "OvSplashScreen.h"

#include "OvResourceMgr.h"
#include "ui_OvSplashScreen.h"

#include <QApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

// Position, size and styling of one text line as written in the file; the numbers are unscaled,
// and Init() applies the zoom.
struct LineLayout
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QString color;
    QString halign;
    QString valign;
};

// A missing element or attribute reads as empty text, an unreadable number as 0.
LineLayout readLine(const QDomNode& parent, const QString& name)
{
    LineLayout line;
    const QDomElement e = parent.firstChildElement(name);
    line.x = e.attribute(QStringLiteral("x")).toInt();
    line.y = e.attribute(QStringLiteral("y")).toInt();
    line.width = e.attribute(QStringLiteral("width")).toInt();
    line.height = e.attribute(QStringLiteral("height")).toInt();
    line.color = e.attribute(QStringLiteral("color"));
    line.halign = e.attribute(QStringLiteral("halign"));
    line.valign = e.attribute(QStringLiteral("valign"));
    return line;
}

} // namespace

OvSplashScreen::OvSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::OvSplashScreen>())
{
    m_ui->setupUi(this);
    const double zoom = OvResourceMgr::getZoomDPI();
    const QSize formSize = size();
    // This size remains in use when Init() finds no usable file.
    resize(int(std::round(formSize.width() * zoom)), int(std::round(formSize.height() * zoom)));
    Init();
}

// The movie is created without a parent and QLabel::setMovie() does not take ownership, so it is
// deleted here.
OvSplashScreen::~OvSplashScreen() { delete m_backgroundMovie; }

// A missing or malformed file ends the method before anything is changed: the form's own layout
// stays and the colour texts keep their values.
void OvSplashScreen::Init()
{
    QFile file(OvResourceMgr::applicationDir() + QStringLiteral("/splashscreen.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return;

    // The values are read below the first child node of the document element, not below the
    // document element itself, so that node must be the one that holds Width, Height and the
    // lines.
    const QDomNode root = doc.documentElement().firstChild();
    const int width = root.firstChildElement(QStringLiteral("Width")).text().toInt();
    const int height = root.firstChildElement(QStringLiteral("Height")).text().toInt();
    const LineLayout message = readLine(root, QStringLiteral("Message"));
    const LineLayout version = readLine(root, QStringLiteral("Version"));
    const LineLayout copyRight = readLine(root, QStringLiteral("CopyRight"));
    // The colours are only stored for the getters; the labels are not coloured here.
    m_messageColor = message.color;
    m_versionColor = version.color;
    m_copyRightColor = copyRight.color;

    const double zoom = OvResourceMgr::getZoomDPI();
    const QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = scr ? scr->geometry() : QRect();
    // The sum of the edges keeps the centre right on a screen that does not start at 0. On a
    // screen 1920 wide from 0, cx is (0 + 1919) / 2 = 959; a splash of width 600 at zoom 1.5 then
    // starts at 959 - 450 = 509 and is 900 wide.
    const int cx = (screenRect.left() + screenRect.right()) / 2;
    const int cy = (screenRect.top() + screenRect.bottom()) / 2;
    setGeometry(int(cx - zoom * width / 2), int(cy - zoom * height / 2), int(zoom * width), int(zoom * height));

    auto place = [this, zoom](QLabel* label, const LineLayout& line) {
        label->setGeometry(int(zoom * line.x), int(zoom * line.y), int(zoom * line.width), int(zoom * line.height));
        // Each parser returns one flag for its own axis, so the two combine into a full alignment.
        label->setAlignment(parseVAlign(line.valign) | parseHAlign(line.halign));
    };
    place(m_ui->lblVersion, version);
    place(m_ui->lblCopyRight, copyRight);
    place(m_ui->lblMessage, message);
}

void OvSplashScreen::setBackgroundImage(const QString& path)
{
    if (!m_backgroundLabel) {
        m_backgroundLabel = new QLabel(this);
        m_backgroundLabel->setObjectName(QStringLiteral("lblBackground"));
    }
    // The label is created after the form's labels and would cover them; lowering it keeps the
    // texts in front.
    m_backgroundLabel->lower();
    m_backgroundLabel->setGeometry(rect());

    // A repeated call replaces the picture: the label is reused, the old movie is deleted.
    delete m_backgroundMovie;
    m_backgroundMovie = new QMovie(pictureForSize(path, size()));
    // Stretches the picture to the window, without regard to its proportions.
    m_backgroundMovie->setScaledSize(size());
    m_backgroundLabel->setMovie(m_backgroundMovie);
    m_backgroundMovie->start();
}

// The large picture is read only where it is needed: decoding it costs several times the
// plain one's time, a good part of the start, and on a plain screen it would only be
// scaled down again.
QString OvSplashScreen::pictureForSize(const QString& path, const QSize& shown)
{
    const QSize plain = QImageReader(path).size();
    // An unreadable picture gives an invalid size and keeps the path. One larger side is enough to
    // want the large picture: for a plain one of 600 x 400, a splash of 900 x 600 looks for it and
    // one of 600 x 400 does not.
    if (!plain.isValid() || (shown.width() <= plain.width() && shown.height() <= plain.height()))
        return path;
    const QFileInfo info(path);
    const QString large =
            info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
    return QFileInfo::exists(large) ? large : path;
}

void OvSplashScreen::showMessage(const QString& text) { m_ui->lblMessage->setText(text); }

void OvSplashScreen::showCopyRigth(const QString& text) { m_ui->lblCopyRight->setText(text); }

void OvSplashScreen::showVersion(const QString& text) { m_ui->lblVersion->setText(text); }

void OvSplashScreen::finish(QWidget* mainWindow)
{
    if (mainWindow) {
        // The widget passed in may sit inside a frame, and only its top-level window can be raised
        // and activated. With null the splash just closes.
        QWidget* top = mainWindow->window();
        top->raise();
        top->activateWindow();
        QApplication::alert(top);
    }
    close();
}

void OvSplashScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

// The comparison is case-sensitive; empty or unknown text means left.
Qt::Alignment OvSplashScreen::parseHAlign(const QString& text) const
{
    if (text == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (text == QLatin1String("right"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Empty or unknown text, "center" included, means vertically centred.
Qt::Alignment OvSplashScreen::parseVAlign(const QString& text) const
{
    if (text == QLatin1String("top"))
        return Qt::AlignTop;
    if (text == QLatin1String("bottom"))
        return Qt::AlignBottom;
    return Qt::AlignVCenter;
}
