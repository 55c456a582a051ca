#include "repair/pages/LabelMovie.h"

#include <QLabel>
#include <QMovie>

void setLabelMovie(QLabel* label, QMovie* movie, const QString& path)
{
    movie->setFileName(path);
    movie->setScaledSize(label->size());
    label->setScaledContents(true);
    label->setMovie(movie);
}
