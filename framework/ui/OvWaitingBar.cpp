/*
 * Plays an animated image in a label, scaled to the label's size. Setting a path and resizing both
 * stop and detach the movie before changing it, so the label never points to a deleted movie.
 */
#include "OvWaitingBar.h"

#include <QMovie>
#include <QResizeEvent>

OvWaitingBar::OvWaitingBar(QWidget* parent)
    : QLabel(parent)
{
}

OvWaitingBar::~OvWaitingBar()
{
    if (m_movie) {
        m_movie->stop();
        setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
}

QString OvWaitingBar::movieImage() const { return m_movieImage; }

void OvWaitingBar::setMovieImage(const QString& path)
{
    m_movieImage = path;
    if (m_movie) {
        m_movie->stop();
        setMovie(nullptr);
        delete m_movie;
    }
    m_movie = new QMovie(path);
    // The starting size; resizeEvent() keeps it in step afterwards.
    m_movie->setScaledSize(size());
    setMovie(m_movie);
    m_movie->start();
}

void OvWaitingBar::resizeEvent(QResizeEvent* event)
{
    if (!m_movie)
        return;
    m_movie->stop();
    setMovie(nullptr);
    m_movie->setScaledSize(event->size());
    setMovie(m_movie);
    m_movie->start();
}
