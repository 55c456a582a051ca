#pragma once

#include <velloric/FfWatermark.h>
#include <velloric/VelloricGlobal.h>

#include <mipsora/MediaRecords.h>

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>

// The picture edits of a conversion item applied to one decoded picture of its source,
// as the item editor shows them: the crop rectangle, then the size shown, then the
// brightness, contrast, saturation and hue, then the watermark, in the order and with
// the values the converter uses. The editor's still picture and every frame its preview
// plays go through the same edit, so both look alike; it is quick enough for each frame
// at preview sizes. Deinterlacing is left to the converter.
class VELLORIC_EXPORT FfPictureEdit
{
public:
    // The colour changes of an effect record (its sound fields are not used).
    void setEffect(const CIEffect& effect);
    // The part of the picture kept, in the pixels of a source of sourceSize; an empty
    // rectangle keeps the whole picture. Pictures of another size get the same share.
    void setCrop(const QRect& rect, const QSize& sourceSize);
    // The crop of an edit block over its source size.
    void setCrop(const CIInput& block, const QSize& sourceSize);
    void setWatermark(const FfWatermark& watermark);

    // The picture edited and brought to size (its own, cropped, when size is empty).
    QImage apply(const QImage& picture, const QSize& size) const;

    // Whether a colour change is set (false: colours stay as they are).
    bool changesColours() const { return m_colours; }

    // Draws a watermark over a picture as the converter places it: the margin, the text's
    // height or the picture's width follow the picture's size. mark is the watermark's
    // picture (ignored for a text).
    static void drawWatermark(QImage& picture, const FfWatermark& watermark, const QImage& mark);

private:
    void changeColours(QImage& picture) const;
    // The watermark picture at its drawn width over a picture of that width; scaled once
    // per width, not for every frame.
    const QImage& markFor(int pictureWidth) const;

    bool m_colours = false;
    double m_saturation = 1.0;
    double m_hueCos = 1.0;
    double m_hueSin = 0.0;
    std::array<int, 256> m_luma{};
    QRect m_crop;
    QSize m_cropSource;
    FfWatermark m_watermark;
    QString m_markPath;
    QImage m_mark;
    mutable QImage m_scaledMark;
};
