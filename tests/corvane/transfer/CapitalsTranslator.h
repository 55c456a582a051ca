#pragma once

// A second language for language-change tests: every text of the program in capitals.

#include <QString>
#include <QTranslator>

class CapitalsTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return QString::fromUtf8(source).toUpper();
    }
};
