/*
 * Draws one picture, centred and at its own aspect, over a padding picture or black, and gives
 * layouts a height that follows the chosen ratio. The setters store their state and ask for a
 * repaint, and paintEvent then picks the still or the video picture by m_showStatic. Video
 * pictures are kept while a still is shown, so the newest one appears as soon as the still is
 * switched off.
 */
#include <cobbery/OvVideoViewer.h>

#include <QPainter>
#include <QSizePolicy>

namespace {

// The width the area is laid out with when nothing else decides it.
constexpr int DefaultWidth = 224;

QSize ratioOf(int aspectRatio) { return aspectRatio == OvVideoViewer::Aspect16x9 ? QSize(16, 9) : QSize(4, 3); }

} // namespace

OvVideoViewer::OvVideoViewer(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag in the policy, layouts would not ask for heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Qt does not clear the background of such a widget, so paintEvent has to cover the whole area
    // before drawing the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

OvVideoViewer::~OvVideoViewer() = default;

void OvVideoViewer::setAspectRatio(int ratio)
{
    const int kept = ratio == Aspect16x9 ? Aspect16x9 : Aspect4x3;
    if (kept == m_aspectRatio)
        return;
    m_aspectRatio = kept;
    // Makes the layout ask again for sizes, as the height for the same width has changed.
    updateGeometry();
    update();
}

void OvVideoViewer::setShowStaticPicture(bool show)
{
    m_showStatic = show;
    update();
}

void OvVideoViewer::setShowStaticPicture(bool show, const QImage& picture)
{
    // Replaced even when show is false, so a later call with true alone shows this picture.
    m_static = picture;
    setShowStaticPicture(show);
}

void OvVideoViewer::setShowStaticPicture(bool show, const QString& picturePath)
{
    setShowStaticPicture(show, picturePath.isEmpty() ? QImage() : QImage(picturePath));
}

void OvVideoViewer::setPaddingBrush(const QString& picturePath)
{
    m_padding = picturePath.isEmpty() ? QPixmap() : QPixmap(picturePath);
    update();
}

void OvVideoViewer::ClearVideo()
{
    m_video = QImage();
    update();
}

void OvVideoViewer::onUpdateVideo(const QImage& picture)
{
    m_video = picture;
    if (!m_showStatic)
        update();
}

QSize OvVideoViewer::calcVideoHint(const QSize& pictureSize, int aspectWidth, int aspectHeight) const
{
    // The result here is an invalid size, not 0x0.
    if (pictureSize.isEmpty())
        return {};
    // Only the proportion of shape matters, as it is scaled up or down to the area. For 4:3 in
    // 230x172 that gives 229x172, and rounding down makes it 228x172.
    QSize shape = aspectWidth > 0 && aspectHeight > 0 ? QSize(aspectWidth, aspectHeight) : pictureSize;
    QSize area = contentsRect().size();
    // Before the widget has any room, the default layout size stands in: 224x168 at 4:3, 224x126
    // at 16:9.
    if (area.isEmpty())
        area = QSize(DefaultWidth, heightForWidth(DefaultWidth));
    shape.scale(area, Qt::KeepAspectRatio);
    return QSize(shape.width() / 4 * 4, shape.height() / 2 * 2);
}

void OvVideoViewer::setInputVideo(const QSize& size) { m_inputSize = size; }

QSize OvVideoViewer::sizeHint() const
{
    const int width = qMax(DefaultWidth, minimumWidth());
    return QSize(width, heightForWidth(width));
}

QSize OvVideoViewer::minimumSizeHint() const
{
    const int width = qMax(minimumWidth(), 32);
    return QSize(width, heightForWidth(width));
}

bool OvVideoViewer::hasHeightForWidth() const { return true; }

int OvVideoViewer::heightForWidth(int width) const
{
    const QSize ratio = ratioOf(m_aspectRatio);
    // Multiplied before dividing, since 9 / 16 alone would be 0 in whole numbers. Width 100 at
    // 16:9 gives 56.
    return width * ratio.height() / ratio.width();
}

QRect OvVideoViewer::pictureRect(const QSize& picture) const
{
    const QRect area = contentsRect();
    QSize shown = picture;
    // Small pictures are enlarged too, until one side meets the area.
    shown.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), shown);
    target.moveCenter(area.center());
    return target;
}

void OvVideoViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_padding.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawPixmap(rect(), m_padding);

    // When the still is switched on but empty, only the padding shows; the video picture does not
    // take its place.
    const QImage& picture = m_showStatic ? m_static : m_video;
    if (picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(picture.size()), picture);
}
