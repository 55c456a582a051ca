#pragma once

#include <QStandardItemModel>
#include <QStringList>

// The values offered by one filter stage, headed by an "All" entry.
class MediaTrackFilterItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit MediaTrackFilterItemModel(const QString& title, QObject* parent = nullptr);

    void fill(const QStringList& values);
    void setTitle(const QString& title);
    QString title() const { return m_title; }
    int count() const { return m_nCount; }

private:
    QString m_title;
    int m_nCount = 0;
};
