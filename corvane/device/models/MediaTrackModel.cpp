#include "device/models/MediaTrackModel.h"

#include "device/models/AbstractTrackItem.h"
#include "device/models/MediaTrackFilterItem.h"
#include "device/models/MediaTrackFilterItemModel.h"
#include "device/models/MediaTrackFilterModel.h"
#include "device/models/MediaTrackItem.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/MediaTrack.h"

#include <QHash>
#include <QIcon>
#include <QStandardItemModel>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

MediaTrackModel::MediaTrackModel(QObject* parent)
    : AbstractTrackModel(parent)
{
    m_pSearch = new MediaTrackSearchModel(this);
    m_pSearch->setKeyRole(FilterRole);
    m_pSearch->setSourceModel(itemModel());
    m_pGenreStage = new MediaTrackFilterModel(2, this);
    m_pGenreStage->setSourceModel(m_pSearch);
    m_pArtistStage = new MediaTrackFilterModel(3, this);
    m_pArtistStage->setSourceModel(m_pGenreStage);
    m_pAlbumStage = new MediaTrackFilterModel(4, this);
    m_pAlbumStage->setSourceModel(m_pArtistStage);
    for (MediaTrackFilterModel* stage : {m_pGenreStage, m_pArtistStage, m_pAlbumStage}) {
        stage->setAcceptAll();
        stage->setFilterRole(FilterRole);
    }
    m_pAlbumStage->setSortLocaleAware(true);
    m_pAlbumStage->setSortRole(SortRole);
    // The table sorts through the album stage, which hands the sorting to the search
    // stage: the stages between keep its order, so the rows come out the same, and the
    // search stage compares the keys it keeps instead of reading both rows back through
    // three proxies for every comparison.
    m_pSearch->setSortLocaleAware(true);
    m_pSearch->setSortRole(SortRole);
    m_pAlbumStage->setSortingStage(m_pSearch);

    for (int column = 0; column < ColumnCount; ++column) {
        auto cell = std::make_unique<MediaTrackItem>(nullptr);
        cell->setEditable(column == TitleColumn);
        if (column == CheckColumn)
            cell->setCheckable(true);
        if (column == SizeColumn || column == DurationColumn)
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The check cell's roles are there already, empty, so that a copy sets each in its
        // place instead of growing its list of roles one by one; the cells of a fact read
        // theirs from the track (see MediaTrackItem::Fact).
        switch (column) {
        case CheckColumn:
            cell->setCheckState(Qt::Unchecked);
            cell->setData(qulonglong(0), AbstractTrackItem::TrackRole);
            break;
        case TypeColumn: cell->setIcon(QIcon()); break;
        case TitleColumn: cell->setFact(MediaTrackItem::TitleFact); break;
        case ArtistColumn: cell->setFact(MediaTrackItem::ArtistFact); break;
        case AlbumColumn: cell->setFact(MediaTrackItem::AlbumFact); break;
        case GenreColumn: cell->setFact(MediaTrackItem::GenreFact); break;
        case SizeColumn: cell->setFact(MediaTrackItem::SizeFact); break;
        case DurationColumn: cell->setFact(MediaTrackItem::DurationFact); break;
        default: break;
        }
        m_cellPrototypes[size_t(column)] = std::move(cell);
    }

    m_pGenreList = new MediaTrackFilterItemModel(tr("Genres"), this);
    m_pArtistList = new MediaTrackFilterItemModel(tr("Artists"), this);
    m_pAlbumList = new MediaTrackFilterItemModel(tr("Albums"), this);
}

MediaTrackModel::~MediaTrackModel() = default;

QAbstractItemModel* MediaTrackModel::model() const { return m_pAlbumStage; }

int MediaTrackModel::rowCount() const { return m_pAlbumStage->rowCount(); }

void MediaTrackModel::setHeaderLabels()
{
    itemModel()->setHorizontalHeaderLabels({QString(), tr("Type"), tr("Title"), tr("Artist"), tr("Album"), tr("Genre"),
                                            tr("Size"), tr("Duration"), QString()});
}

void MediaTrackModel::clear() { itemModel()->removeRows(0, itemModel()->rowCount()); }

AbstractTrackItem* MediaTrackModel::itemFromIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != m_pAlbumStage)
        return nullptr;
    const QModelIndex source = m_pSearch->mapToSource(
            m_pGenreStage->mapToSource(m_pArtistStage->mapToSource(m_pAlbumStage->mapToSource(index))));
    if (!source.isValid())
        return nullptr;
    return dynamic_cast<AbstractTrackItem*>(itemModel()->itemFromIndex(source));
}

QList<QStandardItem*> MediaTrackModel::makeTextCells(AbstractTrack* track) const
{
    // The cells read their texts, sort keys and filter keys from the track.
    QList<QStandardItem*> cells;
    for (int i = 0; i < 4; ++i)
        cells.append(new MediaTrackItem(prototype(TitleColumn + i), track));
    return cells;
}

void MediaTrackModel::load(AbstractPlaylist* playlist)
{
    emit modelSourcePreChanged();
    if (playlist && playlist == m_pCurrentPlaylist) {
        emit reLoadData();
    } else {
        if (m_pCurrentPlaylist)
            disconnect(m_pCurrentPlaylist, &QObject::destroyed, this, &MediaTrackModel::onPlaylistDestroyed);
        m_pCurrentPlaylist = playlist;
        if (playlist)
            connect(playlist, &QObject::destroyed, this, &MediaTrackModel::onPlaylistDestroyed);
    }

    // The rows go before the list reads its tracks anew, which deletes the old ones, so
    // that no row names a deleted track meanwhile. A new list comes in list order (the
    // track table clears its sort indicator after every load), which also spares a
    // sorted insertion a row.
    clear();
    m_pAlbumStage->sort(-1);
    setHeaderLabels();
    AbstractDevice* device = playlist ? playlist->device() : nullptr;
    // The stages follow the new rows once, when they are all in, instead of filtering
    // and mapping each appended row on its own.
    m_pSearch->setSourceModel(nullptr);
    if (playlist) {
        std::unordered_map<QString, std::unique_ptr<MediaTrackItem>> typeCells;
        const QList<AbstractTrack*> tracks = playlist->tracks(true);
        std::vector<MediaTrackSearchModel::RowKeys> keys;
        keys.reserve(size_t(tracks.size()));
        for (AbstractTrack* track : tracks) {
            auto* media = qobject_cast<MediaTrack*>(track);
            if (!media)
                continue;
            QList<QStandardItem*> row;
            row.reserve(ColumnCount);
            auto* check = new MediaTrackItem(prototype(CheckColumn), track);
            check->setCheckState(static_cast<Qt::CheckState>(device ? device->savedCheckState(track) : 2));
            check->setData(qulonglong(quintptr(track)), AbstractTrackItem::TrackRole);
            row.append(check);

            // One icon a media kind, not one picture file read a row, held by a type cell
            // of that kind that the rows of the kind copy as they are.
            const QString iconPath = media->mediaKindIconPath();
            auto kind = typeCells.find(iconPath);
            if (kind == typeCells.end()) {
                auto cell = std::make_unique<MediaTrackItem>(prototype(TypeColumn), nullptr);
                cell->setIcon(QIcon(iconPath));
                kind = typeCells.emplace(iconPath, std::move(cell)).first;
            }
            auto* type = new MediaTrackItem(*kind->second, track);
            row.append(type);

            row.append(makeTextCells(track));

            row.append(new MediaTrackItem(prototype(SizeColumn), track));
            row.append(new MediaTrackItem(prototype(DurationColumn), track));

            auto* last = new MediaTrackItem(prototype(LastColumn), track);
            row.append(last);
            itemModel()->appendRow(row);

            // The filter keys and the sort numbers, as the cells read them.
            keys.push_back({media->artist().trimmed(), media->album().trimmed(), media->genre().trimmed(),
                            media->fileSize(), media->duration()});
        }
        m_pSearch->setPreparedRows(std::move(keys));
    }
    m_pSearch->setSourceModel(itemModel());

    m_pSearch->setSearch(m_pSearch->attribute(), m_pSearch->text());
    emit modelChanged();
    refill(m_pGenreList, nullptr, GenreColumn);
    emit genreFilterModelUpdated();
    emit modelSourceChanged();
}

void MediaTrackModel::onPlaylistDestroyed()
{
    // Its tracks are gone already; the rows that showed them go too.
    clear();
}

void MediaTrackModel::retitleLists()
{
    m_pGenreList->setTitle(tr("Genres"));
    m_pArtistList->setTitle(tr("Artists"));
    m_pAlbumList->setTitle(tr("Albums"));
}

void MediaTrackModel::refreshRow(const QModelIndex& index)
{
    AbstractTrackItem* item = itemFromIndex(index);
    auto* media = item ? qobject_cast<MediaTrack*>(item->track()) : nullptr;
    if (!media)
        return;
    const int row = item->row();
    const QString genre = media->genre();
    const QString album = media->album();
    const QString artist = media->artist();
    media->reloadInfo();
    const QList<QStandardItem*> cells = makeTextCells(media);
    for (int i = 0; i < cells.size(); ++i)
        itemModel()->setItem(row, TitleColumn + i, cells.at(i));
    if (media->genre() != genre || media->album() != album || media->artist() != artist)
        onSearchValueChanged(m_pSearch->attribute(), m_pSearch->text());
}

QModelIndex MediaTrackModel::indexOfTrack(qint64 trackId) const
{
    const QAbstractItemModel* rows = model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, CheckColumn);
        AbstractTrack* track = trackAt(index);
        if (track && track->id() == trackId)
            return index;
    }
    return QModelIndex();
}

bool MediaTrackModel::passesUpTo(int row, const MediaTrackFilterModel* upTo) const
{
    if (!m_pSearch->acceptsSourceRow(row))
        return false;
    if (!upTo)
        return true;
    for (const MediaTrackFilterModel* stage : {m_pGenreStage, m_pArtistStage, m_pAlbumStage}) {
        if (!stage->acceptsAll() && !stage->acceptsKey(m_pSearch->keyOf(row, stage->filterKeyColumn())))
            return false;
        if (stage == upTo)
            break;
    }
    return true;
}

void MediaTrackModel::forEachShownTrack(const std::function<void(AbstractTrack*)>& visit) const
{
    // The rows the album stage shows, found as the refills find them. Every cell of
    // the item model is a MediaTrackItem.
    const QStandardItemModel* items = itemModel();
    const int rows = items->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!passesUpTo(row, m_pAlbumStage))
            continue;
        const auto* cell = static_cast<const AbstractTrackItem*>(items->item(row, CheckColumn));
        if (AbstractTrack* track = cell ? cell->track() : nullptr)
            visit(track);
    }
}

void MediaTrackModel::refill(MediaTrackFilterItemModel* list, const MediaTrackFilterModel* upTo, int column)
{
    // A stage shows the rows that pass the search and the stages before it. They are
    // found here by those same rules on the filter keys the search stage keeps, which is
    // far quicker than reading every row back through the proxies. They are met in list
    // order rather than in the table's sorted order; the list sorts its values anyway,
    // and the order met decides only between values that collate as equal.
    QStringList values;
    // Rock and rock are two values: equal keys, and only they, share a number.
    std::vector<bool> seen(size_t(std::max(0, m_pSearch->keyIdCount(column))));
    const int rows = itemModel()->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!passesUpTo(row, upTo))
            continue;
        const int id = m_pSearch->keyIdOf(row, column);
        if (id < 0 || size_t(id) >= seen.size() || seen[size_t(id)])
            continue;
        seen[size_t(id)] = true;
        values.append(m_pSearch->keyOf(row, column));
    }
    list->fill(values);
}

void MediaTrackModel::choose(MediaTrackFilterItemModel* list, const QModelIndex& index, MediaTrackFilterModel* stage)
{
    auto* item = dynamic_cast<MediaTrackFilterItem*>(list->itemFromIndex(index));
    if (!item)
        return;
    if (item->isAll())
        stage->setAcceptAll();
    else
        stage->setFilterValue(item->value());
    retitleLists();
}

void MediaTrackModel::onSearchValueChanged(FilterAttribute attribute, QString text)
{
    m_pSearch->setSearch(attribute, text);
    emit modelChanged();
    refill(m_pGenreList, nullptr, GenreColumn);
    emit genreFilterModelUpdated();
}

void MediaTrackModel::onGenreItemSelected(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    choose(m_pGenreList, current, m_pGenreStage);
    emit modelChanged();
    refill(m_pArtistList, m_pGenreStage, ArtistColumn);
    emit artistFilterModelUpdated();
}

void MediaTrackModel::onArtistItemSelected(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    choose(m_pArtistList, current, m_pArtistStage);
    emit modelChanged();
    refill(m_pAlbumList, m_pArtistStage, AlbumColumn);
    emit albumFilterModelUpdated();
}

void MediaTrackModel::onAlbumItemSelected(const QModelIndex& current, const QModelIndex&)
{
    choose(m_pAlbumList, current, m_pAlbumStage);
    emit modelChanged();
}
