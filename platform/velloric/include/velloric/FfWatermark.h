#pragma once

#include <QString>
#include <QtGlobal>

#include <cmath>

// A text or a picture drawn over every frame of an item's output. Sizes and the margin
// are relative to the output picture, so a watermark looks the same whatever profile
// the item is converted with.
struct FfWatermark
{
    enum Kind {
        NoWatermark = 0,
        TextWatermark = 1,
        PictureWatermark = 2
    };
    enum Position {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
        Centre = 4
    };
    static constexpr int DefaultTextSize = 8;     // per cent of the picture's height
    static constexpr int DefaultPictureSize = 20; // per cent of the picture's width
    static constexpr int DefaultOpacity = 70;

    int kind = NoWatermark;
    // One line; control characters are not drawn.
    QString text;
    // A local picture file (PNG, JPEG, BMP), transparency kept.
    QString picturePath;
    int position = BottomRight;
    // The text's height or the picture's width, in per cent of the output picture.
    int sizePercent = DefaultTextSize;
    int opacityPercent = DefaultOpacity;

    // Something is drawn: a text that is not blank, or a picture path.
    bool isActive() const
    {
        if (kind == TextWatermark)
            return !text.trimmed().isEmpty();
        return kind == PictureWatermark && !picturePath.isEmpty();
    }
    // Where and how a watermark sits on a picture of width x height. The conversion's
    // filter and the preview's drawing both take it from here, so the preview shows what
    // the conversion makes.
    struct Layout
    {
        int margin = 2;
        double opacity = 0;
        bool right = false;
        bool bottom = false;
        bool centre = false;
        int textPixels = 8;   // a text's height
        int pictureWidth = 2; // a picture's width, even
    };
    Layout layoutOn(int width, int height) const
    {
        const int size = qBound(1, sizePercent, 100);
        Layout layout;
        layout.margin = qMax(2, int(std::lround(qMin(width, height) * 0.03)));
        layout.opacity = qBound(0, opacityPercent, 100) / 100.0;
        layout.right = position == TopRight || position == BottomRight;
        layout.bottom = position == BottomLeft || position == BottomRight;
        layout.centre = position == Centre;
        layout.textPixels = qMax(8, int(std::lround(height * size / 100.0)));
        layout.pictureWidth = qMax(2, int(std::floor(width * size / 100.0)) & ~1);
        return layout;
    }

    bool operator==(const FfWatermark& other) const
    {
        return kind == other.kind && text == other.text && picturePath == other.picturePath
               && position == other.position && sizePercent == other.sizePercent
               && opacityPercent == other.opacityPercent;
    }
    bool operator!=(const FfWatermark& other) const { return !(*this == other); }
};
