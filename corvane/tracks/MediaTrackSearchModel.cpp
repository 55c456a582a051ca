#include "tracks/MediaTrackSearchModel.h"

MediaTrackSearchModel::MediaTrackSearchModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void MediaTrackSearchModel::setSearch(FilterAttribute attribute, const QString& text)
{
    m_attribute = attribute;
    m_text = text;
    invalidateFilter();
}

bool MediaTrackSearchModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto text = [&](int column) {
        return sourceModel()->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
    };
    const auto has = [&](int column) { return text(column).contains(m_text, Qt::CaseInsensitive); };
    switch (m_attribute) {
    case FilterAny: return has(2) || has(5) || has(3) || has(4);
    case FilterTitle: return has(2);
    case FilterGenre: return has(5);
    case FilterArtist: return has(3);
    case FilterAlbum: return has(4);
    }
    return false;
}
