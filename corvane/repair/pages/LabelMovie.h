#pragma once

#include <QString>

class QLabel;
class QMovie;

// Plays the animation file at path in label, scaled to the label's size.
void setLabelMovie(QLabel* label, QMovie* movie, const QString& path);
