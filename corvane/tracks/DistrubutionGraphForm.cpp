#include "tracks/DistrubutionGraphForm.h"
#include "ui_DistrubutionGraphForm.h"

#include <QBitmap>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kBorder = 10;

const char* const kPictureNames[] = {"blue.png", "red.png", "green.png", "orange.png", "yellow.png", "white.png"};

} // namespace

DistrubutionGraphForm::DistrubutionGraphForm(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::DistrubutionGraphForm>())
{
    m_ui->setupUi(this);
}

DistrubutionGraphForm::~DistrubutionGraphForm() = default;

void DistrubutionGraphForm::setDistribution(const CapacityDistribution& distribution)
{
    m_distribution = distribution;
    update();
}

void DistrubutionGraphForm::setImageFolder(const QString& folder)
{
    if (folder == m_imageFolder)
        return;
    m_imageFolder = folder;
    update();
}

QList<DistrubutionGraphForm::Piece> DistrubutionGraphForm::layout(CapacityDistribution& distribution, int barWidth)
{
    const struct
    {
        Segment segment;
        double fraction;
    } categories[] = {{AudioSegment, distribution.audio},
                      {VideoSegment, distribution.video},
                      {PhotosSegment, distribution.photos},
                      {BooksSegment, distribution.books},
                      {OthersSegment, distribution.others}};
    const auto shows = [](double fraction) { return std::isfinite(fraction) && fraction > 0.0; };

    // A device full of one kind has a share of 1, and used space over the capacity gives
    // shares that add up to more than 1: those are scaled down together, so that the
    // bar is full and each category keeps its part of it.
    double used = 0.0;
    for (const auto& category : categories) {
        if (shows(category.fraction))
            used += category.fraction;
    }
    const double scale = used > 1.0 ? 1.0 / used : 1.0;

    QList<Piece> pieces;
    int x = 0;
    for (const auto& category : categories) {
        if (!shows(category.fraction))
            continue;
        // Rounded to the nearest pixel, halves up; a share too small for a pixel gets one.
        const int width = qMax(1, int(std::floor(barWidth * category.fraction * scale + 0.5)));
        pieces.append({category.segment, x, width});
        x += width;
    }

    if (x == 0 || distribution.free >= 1.0)
        distribution.free = 0.999;
    if (distribution.free > 0.0 && distribution.free < 1.0) {
        // The free space fills what is left; its own fraction only says whether it shows.
        pieces.append({FreeSegment, x, qMax(1, barWidth - x)});
    } else if (x < barWidth) {
        // No free space: the rounding leaves no empty notch at the end of a full bar.
        pieces.last().width += barWidth - x;
    }
    return pieces;
}

QColor DistrubutionGraphForm::fallbackColor(Segment segment)
{
    switch (segment) {
    case AudioSegment: return QColor(0x2f, 0x7f, 0xe0);
    case VideoSegment: return QColor(0xe0, 0x45, 0x3a);
    case PhotosSegment: return QColor(0x4c, 0xb0, 0x4f);
    case BooksSegment: return QColor(0xf0, 0x8c, 0x24);
    case OthersSegment: return QColor(0xf2, 0xcc, 0x2e);
    case FreeSegment: break;
    }
    return QColor(Qt::white);
}

void DistrubutionGraphForm::loadPictures()
{
    if (m_loadedFolder == m_imageFolder)
        return;
    m_loadedFolder = m_imageFolder;
    m_mask = QPixmap(m_imageFolder + QStringLiteral("/capacity_mask.png"));
    for (int i = 0; i < 6; ++i)
        m_pictures[i] = QPixmap(m_imageFolder + QLatin1Char('/') + QLatin1String(kPictureNames[i]));
    m_clipSize = QSize();
}

QRegion DistrubutionGraphForm::clipRegion()
{
    if (m_clipSize == size())
        return m_clip;
    m_clipSize = size();
    const int w = width();
    const int h = height();
    QPixmap outline(w, h);
    outline.fill(QColor(0, 0, 0, 0));
    if (!m_mask.isNull()) {
        const int mw = m_mask.width();
        const int mh = m_mask.height();
        const int b = kBorder;
        const QRect slices[][2] = {
                {{0, 0, b, b}, {0, 0, b, b}},
                {{w - b, 0, b, b}, {mw - b, 0, b, b}},
                {{0, h - b, b, b}, {0, mh - b, b, b}},
                {{w - b, h - b, b, b}, {mw - b, mh - b, b, b}},
                {{b, 0, w - 2 * b, b}, {b, 0, mw - 2 * b, b}},
                {{0, b, b, h - 2 * b}, {0, b, b, mh - 2 * b}},
                {{w - b, b, b, h - 2 * b}, {mw - b, b, b, mh - 2 * b}},
                {{b, h - b, w - 2 * b, b}, {b, mh - b, mw - 2 * b, b}},
                {{b, b, w - 2 * b, h - 2 * b}, {b, b, mw - 2 * b, mh - 2 * b}},
        };
        QPainter painter(&outline);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& slice : slices) {
            // A widget or mask smaller than two borders has no edges or centre to draw.
            if (slice[0].isValid() && slice[1].isValid())
                painter.drawPixmap(slice[0], m_mask, slice[1]);
        }
    }
    m_clip = QRegion(outline.mask());
    return m_clip;
}

void DistrubutionGraphForm::paintEvent(QPaintEvent*)
{
    if (m_imageFolder.isEmpty())
        return;
    loadPictures();
    QPainter painter(this);
    painter.setClipRegion(clipRegion(), Qt::ReplaceClip);
    // One pixel wider than the widget, as the segments have always been measured.
    const int barWidth = width() + 1;
    for (const Piece& piece : layout(m_distribution, barWidth)) {
        const QRect target(piece.x, 0, piece.width, height());
        const QPixmap& picture = m_pictures[piece.segment];
        if (picture.isNull())
            painter.fillRect(target, fallbackColor(piece.segment));
        else
            painter.drawPixmap(target, picture);
    }
}

void DistrubutionGraphForm::changeEvent(QEvent* event) { QFrame::changeEvent(event); }
