/*
 * Shows the converter's edits on a QImage. The setters prepare what does not change from frame to
 * frame: a brightness table and colour factors, the crop with the size it refers to, and the
 * loaded watermark picture. Then apply works on each frame in a fixed order: crop, scale, colours,
 * watermark. It writes the scaled watermark cache although it is const, so calls on one object
 * must not overlap.
 */
#include "FfPictureEdit.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Rounds to the nearest whole number and holds the result in 0 to 255: 231.75 gives 232, -3 gives
// 0.
int clampByte(double value) { return value <= 0.0 ? 0 : value >= 255.0 ? 255 : int(value + 0.5); }

// One line of text as the converter draws it: line breaks become spaces, other control
// characters are left out.
QString drawnText(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            line += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control)
            line += c;
    }
    return line;
}

} // namespace

void FfPictureEdit::setEffect(const CIEffect& effect)
{
    // The converter's ranges: brightness is added, contrast and saturation are factors
    // around 1, hue turns the colours by degrees.
    const double brightness = qBound(-1.0, effect.brightness, 1.0);
    // Effects are stored as offsets from zero, so 0 becomes factor 1 and -1 becomes 0.
    const double contrast = qBound(0.0, 1.0 + effect.contrast, 2.0);
    m_saturation = qBound(0.0, 1.0 + effect.saturation, 3.0);
    // Hue needs no bounds, since sine and cosine repeat after a full turn.
    const double hue = effect.hue * M_PI / 180.0;
    m_hueCos = std::cos(hue);
    m_hueSin = std::sin(hue);
    // With all four at exactly zero, apply skips the pass over the pixels.
    m_colours = effect.brightness != 0.0 || effect.contrast != 0.0 || effect.saturation != 0.0 || effect.hue != 0.0;
    // Contrast stretches around the middle and brightness is added afterwards, unscaled. With
    // contrast 0.5 and brightness 0.1, level 180 becomes (180 - 127.5) * 1.5 + 127.5 + 25.5 =
    // 231.75, stored as 232.
    for (int i = 0; i < 256; ++i)
        m_luma[size_t(i)] = clampByte(((i / 255.0 - 0.5) * contrast + 0.5 + brightness) * 255.0);
}

void FfPictureEdit::setCrop(const QRect& rect, const QSize& sourceSize)
{
    // Kept in pixels of sourceSize; apply converts it to the size of the picture it gets.
    m_crop = rect;
    m_cropSource = sourceSize;
}

void FfPictureEdit::setCrop(const CIInput& block, const QSize& sourceSize)
{
    // A crop that is off or has no area becomes an empty rectangle, which apply takes as no crop.
    // A negative corner is moved to 0 without changing the width or height.
    if (block.cropEnabled && block.cropWidth > 0 && block.cropHeight > 0)
        setCrop(QRect(qMax(0, block.cropX), qMax(0, block.cropY), block.cropWidth, block.cropHeight), sourceSize);
    else
        setCrop(QRect(), sourceSize);
}

void FfPictureEdit::setWatermark(const FfWatermark& watermark)
{
    m_watermark = watermark;
    // A text watermark gives an empty path, which also lets go of a picture loaded earlier.
    const QString path = watermark.kind == FfWatermark::PictureWatermark ? watermark.picturePath : QString();
    if (path != m_markPath) {
        // Read once, not for every frame.
        m_markPath = path;
        m_mark = path.isEmpty() ? QImage() : QImage(path);
    }
    // Dropped even when the path is the same, because the new settings may ask for another width.
    m_scaledMark = QImage();
}

const QImage& FfPictureEdit::markFor(int pictureWidth) const
{
    // The drawn width follows the picture's width alone.
    const int width = m_watermark.layoutOn(pictureWidth, pictureWidth).pictureWidth;
    // Scales again only when the wanted width changes, so frames of one size share the result.
    if (!m_mark.isNull() && m_scaledMark.width() != width)
        m_scaledMark = m_mark.scaledToWidth(width, Qt::SmoothTransformation);
    return m_mark.isNull() ? m_mark : m_scaledMark;
}

QImage FfPictureEdit::apply(const QImage& picture, const QSize& size) const
{
    if (picture.isNull())
        return {};
    QImage edited = picture;
    if (!m_crop.isEmpty() && m_cropSource.width() > 0 && m_cropSource.height() > 0) {
        // The frame may be smaller than the source: a crop at 100,50 of 800x600 in a 1920x1080
        // source becomes 50,25 and 400x300 in a 960x540 picture. At least one pixel is kept each
        // way, and a crop wholly outside the picture leaves it uncropped.
        const double sx = double(picture.width()) / m_cropSource.width();
        const double sy = double(picture.height()) / m_cropSource.height();
        const QRect part =
                QRect(int(std::lround(m_crop.x() * sx)), int(std::lround(m_crop.y() * sy)),
                      qMax(1, int(std::lround(m_crop.width() * sx))), qMax(1, int(std::lround(m_crop.height() * sy))))
                        .intersected(picture.rect());
        if (!part.isEmpty())
            edited = picture.copy(part);
    }
    if (size.isValid() && !size.isEmpty() && edited.size() != size)
        edited = edited.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // changeColours reads the lines as QRgb, so the format must be 32-bit; detach keeps the
    // caller's picture from being written to.
    if (edited.format() != QImage::Format_RGB32)
        edited = edited.convertToFormat(QImage::Format_RGB32);
    else
        edited.detach();
    if (m_colours)
        changeColours(edited);
    // Drawn last, so that the mark is neither cropped, stretched nor recoloured with the picture.
    if (m_watermark.isActive())
        drawWatermark(edited, m_watermark, markFor(edited.width()));
    return edited;
}

void FfPictureEdit::changeColours(QImage& picture) const
{
    // In luma and colour difference, as the converter's filters work on the picture.
    const double saturationCos = m_saturation * m_hueCos;
    const double saturationSin = m_saturation * m_hueSin;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = line[x];
            const double r = qRed(pixel);
            const double g = qGreen(pixel);
            const double b = qBlue(pixel);
            const int luma = clampByte(0.299 * r + 0.587 * g + 0.114 * b);
            const double u = -0.168736 * r - 0.331264 * g + 0.5 * b;
            const double v = 0.5 * r - 0.418688 * g - 0.081312 * b;
            const double u2 = u * saturationCos - v * saturationSin;
            const double v2 = v * saturationCos + u * saturationSin;
            const double l = m_luma[size_t(luma)];
            line[x] = qRgb(clampByte(l + 1.402 * v2), clampByte(l - 0.344136 * u2 - 0.714136 * v2),
                           clampByte(l + 1.772 * u2));
        }
    }
}

void FfPictureEdit::drawWatermark(QImage& picture, const FfWatermark& watermark, const QImage& mark)
{
    const int width = picture.width();
    const int height = picture.height();
    if (!watermark.isActive() || width <= 0 || height <= 0)
        return;
    const FfWatermark::Layout layout = watermark.layoutOn(width, height);
    // In a room of 1000 with an item of 200 and a margin of 20, this gives 400 centred, 780 at the
    // far side and 20 at the near one. Centring ignores the margin.
    const auto place = [&layout](int room, int own, bool far) {
        if (layout.centre)
            return (room - own) / 2;
        return far ? room - own - layout.margin : layout.margin;
    };
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(layout.opacity);
    if (watermark.kind == FfWatermark::TextWatermark) {
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(layout.textPixels);
        const QFontMetrics metrics(font);
        const QString text = drawnText(watermark.text);
        const int textWidth = metrics.horizontalAdvance(text);
        const int textHeight = metrics.height();
        const int x = place(width, textWidth, layout.right);
        const int y = place(height, textHeight, layout.bottom);
        QPainterPath path;
        // addText wants the baseline, not the top edge, hence the ascent.
        path.addText(x, y + metrics.ascent(), font, text);
        // A thin dark border keeps the text readable on light pictures.
        painter.strokePath(path, QPen(Qt::black, 2.0));
        // Filled after the stroke, covering the inner half of the 2-pixel line so that about one
        // pixel of border remains outside the letters.
        painter.fillPath(path, Qt::white);
        return;
    }
    if (mark.isNull())
        return;
    const int markWidth = layout.pictureWidth;
    // A mark from markFor already has this width and is drawn as it is; one of another width is
    // scaled here.
    const QImage scaled = mark.width() == markWidth ? mark : mark.scaledToWidth(markWidth, Qt::SmoothTransformation);
    painter.drawImage(place(width, scaled.width(), layout.right), place(height, scaled.height(), layout.bottom),
                      scaled);
}
