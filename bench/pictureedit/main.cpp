// Prints, in one run: the time the item editor's picture edit (crop, scaling into the
// preview, brightness, contrast, saturation and hue, a text watermark) takes on one
// decoded frame of a DVD, 720p and 1080p source, beside the plain scaling into the preview
// that the editor did before (the baseline) and the time between two frames at 25 and 30
// frames a second. Goal: the edit well inside a frame's time, so the preview keeps up.
//
// corvane-bench-pictureedit [--frames N]
#include "BenchSupport.h"

#include <velloric/FfPictureEdit.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace {

// A busy picture: gradients and bars, so the scaling and the colour changes do real work.
QImage source(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x / 40 % 2) * 200);
    }
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int frames = 200;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--frames")));
    if (at > 0 && at + 1 < args.size())
        frames = qMax(11, args.at(at + 1).toInt());

    CIEffect effect{};
    effect.brightness = 0.15;
    effect.contrast = -0.2;
    effect.saturation = 0.5;
    effect.hue = 30.0;
    FfWatermark watermark;
    watermark.kind = FfWatermark::TextWatermark;
    watermark.text = QStringLiteral("Corvane preview");
    watermark.sizePercent = 10;

    std::printf("frame time: %.1f ms at 25 fps, %.1f ms at 30 fps\n", 1000.0 / 25, 1000.0 / 30);
    std::printf("%-10s %-10s %12s %12s\n", "source", "preview", "edit ms", "scale ms");
    const QList<QSize> sizes{QSize(720, 576), QSize(1280, 720), QSize(1920, 1080)};
    for (const QSize& size : sizes) {
        const QImage picture = source(size);
        // The crop keeps the middle four fifths; the preview is the editor's 320x240 area.
        const QRect crop(size.width() / 10, size.height() / 10, size.width() * 8 / 10, size.height() * 8 / 10);
        const QSize preview =
                size.width() * 3 > size.height() * 4 ? QSize(320, 320 * size.height() / size.width()) : QSize(300, 240);
        FfPictureEdit edit;
        edit.setEffect(effect);
        edit.setCrop(crop, size);
        edit.setWatermark(watermark);
        BenchSupport::Samples edited;
        BenchSupport::Samples scaled;
        bool made = true;
        QElapsedTimer timer;
        BenchSupport::alternate(
                frames,
                [&] {
                    timer.start();
                    made = !edit.apply(picture, preview).isNull() && made;
                    edited.add(timer.nsecsElapsed() / 1e6);
                },
                [&] {
                    timer.start();
                    made = !picture.scaled(preview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).isNull() && made;
                    scaled.add(timer.nsecsElapsed() / 1e6);
                });
        if (!made)
            return 1;
        std::printf("%-10s %-10s %12.2f %12.2f\n",
                    qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())),
                    qPrintable(QStringLiteral("%1x%2").arg(preview.width()).arg(preview.height())), edited.median(),
                    scaled.median());
    }
    return 0;
}
