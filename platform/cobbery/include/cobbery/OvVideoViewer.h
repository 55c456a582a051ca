#pragma once

#include <cobbery/CobberyGlobal.h>

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

// The picture area of a player: a still picture (artwork, a background) or the newest
// video picture, drawn at its aspect in the middle of the area; what the picture leaves
// free shows the padding picture, stretched over the whole area (black without one).
// The area keeps the shape of its aspect ratio, 4:3 or 16:9.
class COBBERY_EXPORT OvVideoViewer : public QWidget
{
    Q_OBJECT
public:
    enum AspectRatio {
        Aspect4x3 = 1,
        Aspect16x9 = 2
    };

    explicit OvVideoViewer(QWidget* parent = nullptr);
    ~OvVideoViewer() override;

    // One of AspectRatio; other values keep 4:3.
    void setAspectRatio(int ratio);
    int aspectRatio() const { return m_aspectRatio; }

    // Shows (true) or stops showing (false) the still picture; the forms with a picture
    // also replace it (a picture file that cannot be read leaves no picture).
    void setShowStaticPicture(bool show);
    void setShowStaticPicture(bool show, const QImage& picture);
    void setShowStaticPicture(bool show, const QString& picturePath);
    bool isShowingStaticPicture() const { return m_showStatic; }
    QImage staticPicture() const { return m_static; }

    // The picture file that fills the area around the picture; empty for black.
    void setPaddingBrush(const QString& picturePath);

    // Forgets the last video picture.
    void ClearVideo();
    QImage currentVideo() const { return m_video; }

    // The size to show a picture of pictureSize in, on this area: its display aspect
    // aspectWidth:aspectHeight (the picture's own where either is not positive), as large
    // as the area allows, the width a multiple of 4 and the height even.
    QSize calcVideoHint(const QSize& pictureSize, int aspectWidth, int aspectHeight) const;
    // The size of the pictures the player will deliver.
    void setInputVideo(const QSize& size);
    QSize inputVideo() const { return m_inputSize; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

public slots:
    // Shows a new video picture (while no still picture is shown).
    void onUpdateVideo(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The rectangle a picture of that size takes in the middle of the area.
    QRect pictureRect(const QSize& picture) const;

    int m_aspectRatio = Aspect4x3;
    bool m_showStatic = false;
    QImage m_static;
    QImage m_video;
    QPixmap m_padding;
    QSize m_inputSize;
};
