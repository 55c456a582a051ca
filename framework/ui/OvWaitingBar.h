#pragma once

#include "FrameworkGlobal.h"

#include <QLabel>
#include <QString>

class QMovie;

// A busy indicator: a label that plays the skin's animation scaled to its size.
class FRAMEWORK_EXPORT OvWaitingBar : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString movieImage READ movieImage WRITE setMovieImage)

public:
    explicit OvWaitingBar(QWidget* parent);
    ~OvWaitingBar() override;

    QString movieImage() const;
    void setMovieImage(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_movieImage;
    QMovie* m_movie = nullptr;
};
