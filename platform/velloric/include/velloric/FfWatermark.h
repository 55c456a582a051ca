#pragma once

#include <QString>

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
    bool operator==(const FfWatermark& other) const
    {
        return kind == other.kind && text == other.text && picturePath == other.picturePath
               && position == other.position && sizePercent == other.sizePercent
               && opacityPercent == other.opacityPercent;
    }
    bool operator!=(const FfWatermark& other) const { return !(*this == other); }
};
