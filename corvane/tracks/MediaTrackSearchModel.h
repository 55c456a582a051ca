#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// What the search text is looked for in.
enum FilterAttribute {
    FilterAny = 0,
    FilterTitle = 1,
    FilterGenre = 2,
    FilterArtist = 3,
    FilterAlbum = 4
};

// The text-search stage in front of the media track list.
class MediaTrackSearchModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit MediaTrackSearchModel(QObject* parent = nullptr);

    void setSearch(FilterAttribute attribute, const QString& text);
    FilterAttribute attribute() const { return m_attribute; }
    QString text() const { return m_text; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    FilterAttribute m_attribute = FilterAny;
    QString m_text;
};
