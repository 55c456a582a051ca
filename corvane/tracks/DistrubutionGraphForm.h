#pragma once

#include "tracks/CapacityDistribution.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QRegion>
#include <QString>

#include <memory>

namespace Ui {
class DistrubutionGraphForm;
}

// A device's capacity as one horizontal bar: a stretched picture per media category,
// left to right audio, video, photos, books and others, then the free space filling
// what is left. The bar's outline is a mask picture, stretched in nine slices with a
// border of 10 pixels, that clips everything drawn.
class DistrubutionGraphForm : public QFrame
{
    Q_OBJECT

public:
    // The segments in the order they are drawn; their pictures are
    // blue, red, green, orange, yellow and white.
    enum Segment {
        AudioSegment,
        VideoSegment,
        PhotosSegment,
        BooksSegment,
        OthersSegment,
        FreeSegment
    };
    struct Piece
    {
        Segment segment;
        int x;
        int width;
        bool operator==(const Piece& other) const
        {
            return segment == other.segment && x == other.x && width == other.width;
        }
    };

    explicit DistrubutionGraphForm(QWidget* parent = nullptr);
    ~DistrubutionGraphForm() override;

    // Replaces all six fractions and repaints.
    void setDistribution(const CapacityDistribution& distribution);
    const CapacityDistribution& distribution() const { return m_distribution; }

    // The folder of the segment and mask pictures; nothing is painted without one.
    QString imageFolder() const { return m_imageFolder; }
    void setImageFolder(const QString& folder);

    // Where each segment goes on a bar of barWidth pixels. A free fraction that does
    // not show (nothing else drawn, or 1 and more) is set to 0.999 in distribution.
    static QList<Piece> layout(CapacityDistribution& distribution, int barWidth);
    // The plain colour a segment shows when its picture cannot be loaded.
    static QColor fallbackColor(Segment segment);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadPictures();
    QRegion clipRegion();

    std::unique_ptr<Ui::DistrubutionGraphForm> m_ui;
    CapacityDistribution m_distribution;
    QString m_imageFolder;
    // The pictures of m_loadedFolder, read once rather than at every paint.
    QString m_loadedFolder;
    QPixmap m_mask;
    QPixmap m_pictures[6];
    QRegion m_clip;
    QSize m_clipSize;
};
