#pragma once

#include <QMovie>
#include <QString>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// The progress the scan and rebuild pages show while their worker runs: an animation
// beside a line of progress text, over a bar with a busy animation.
class DRProgressArea
{
public:
    // The names the page's own frames of the row are known by.
    struct Names
    {
        const char* row;
        const char* rowLayout;
        const char* left;
    };

    // Adds the row of animation and text to the page's top frame, then the top frame and
    // the bar below it to the page; sized for the screen's zoom.
    void build(QWidget* page, QVBoxLayout* pageLayout, QFrame* frameTop, QVBoxLayout* topLayout, const Names& names,
               int barMinimumWidth);

    // Both animations play from their files.
    void start();

    QLabel* pictureLabel() const { return m_labelPicture; }
    QLabel* progressLabel() const { return m_labelProgress; }
    QString progressText() const;
    void setProgressText(const QString& text);

    QString scanImage() const { return m_scanImage; }
    void setScanImage(const QString& path);
    QString progressImage() const { return m_progressImage; }
    void setProgressImage(const QString& path);

private:
    QLabel* m_labelPicture = nullptr;
    QLabel* m_labelProgress = nullptr;
    QLabel* m_labelProgressBar = nullptr;
    QString m_scanImage;
    QString m_progressImage;
    QMovie m_pictureMovie;
    QMovie m_progressMovie;
};
