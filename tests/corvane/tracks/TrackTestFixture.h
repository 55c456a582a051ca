#pragma once

// Shared by the track browsing tests: a simulated device filled with generated songs
// whose tags the test chooses, plugging it in and out under the device controller, and
// the part the content area plays in the filter cascade.

#include "DeviceModelFixture.h"

#include "device/models/MediaTrackFilterItem.h"
#include "device/models/MediaTrackFilterItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractPlaylist.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace TrackTestFixture {

using DeviceModelFixture::deviceNamed;
using DeviceModelFixture::selectList;

struct Song
{
    QString title;
    QString artist;
    QString album;
    QString genre;
    int seconds = 1;
    // Whole mebibytes of sound frames appended after the song, for large files.
    int paddingMiB = 0;
};

// An MP3 with the song's tags.
inline bool makeSong(const QString& path, const Song& song)
{
    QStringList args = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:duration=%1").arg(song.seconds)};
    const struct
    {
        const char* key;
        QString value;
    } tags[] = {{"title", song.title}, {"artist", song.artist}, {"album", song.album}, {"genre", song.genre}};
    for (const auto& tag : tags) {
        if (!tag.value.isEmpty())
            args << QStringLiteral("-metadata") << QStringLiteral("%1=%2").arg(QLatin1String(tag.key), tag.value);
    }
    args << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << QStringLiteral("-b:a") << QStringLiteral("64k")
         << path;
    if (!TestMedia::ffmpeg(args))
        return false;
    if (song.paddingMiB <= 0)
        return true;
    // Bare sound frames, repeated: the file grows while its tags stay those at its start.
    const QString frames = path + QStringLiteral(".frames.mp3");
    if (!TestMedia::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("sine=frequency=220:duration=16"), QStringLiteral("-c:a"),
                            QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("320k"),
                            QStringLiteral("-id3v2_version"), QStringLiteral("0"), QStringLiteral("-write_xing"),
                            QStringLiteral("0"), frames}))
        return false;
    const QByteArray block = SimFixture::readAll(frames);
    QFile::remove(frames);
    QFile file(path);
    if (block.isEmpty() || !file.open(QIODevice::Append))
        return false;
    const qint64 target = file.size() + qint64(song.paddingMiB) * 1048576;
    while (file.size() < target) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

// Creates a device of the preset and copies the songs onto it as music, and the extra
// files with their kinds ("book", "movie", ...).
inline bool createDevice(const QString& name, const QString& preset, const QList<Song>& songs,
                         const QList<QPair<QString, QString>>& extraFiles = {})
{
    if (SimFixture::tool({QStringLiteral("create"), name, QStringLiteral("--preset"), preset}) != 0)
        return false;
    QTemporaryDir temp;
    QStringList files;
    for (int i = 0; i < songs.size(); ++i) {
        const QString path = temp.filePath(QStringLiteral("song%1.mp3").arg(i, 2, 10, QLatin1Char('0')));
        if (!makeSong(path, songs.at(i)))
            return false;
        files << path;
    }
    if (!files.isEmpty()
        && SimFixture::tool(QStringList{QStringLiteral("add"), name} + files
                            + QStringList{QStringLiteral("--kind"), QStringLiteral("music")})
                   != 0)
        return false;
    for (const auto& extra : extraFiles) {
        if (SimFixture::tool({QStringLiteral("add"), name, extra.first, QStringLiteral("--kind"), extra.second}) != 0)
            return false;
    }
    return true;
}

// Every product feature on; product type 0, which asks no server about the device.
inline void enableEveryFeature()
{
    auto* bytes = reinterpret_cast<unsigned char*>(&ProductFeatures);
    std::fill(bytes, bytes + sizeof(ProductFeatures), 1);
    ProductType = ProductTypes::Basic;
}

// Plugs the device in and waits until the controller lists it.
inline AppleDevice* plugAndWait(const QString& name)
{
    if (SimFixture::tool({QStringLiteral("plug"), name}) != 0)
        return nullptr;
    return DeviceModelFixture::waitForDevice(name);
}

using DeviceModelFixture::unplugAndWait;

// The content area's part in the cascade: three list views over the filter lists, each
// selecting its "All" row after every refill, their choices going to the track model.
class FilterLists
{
public:
    explicit FilterLists(MediaTrackModel* model)
    {
        const struct
        {
            QTableView* view;
            MediaTrackFilterItemModel* list;
            void (MediaTrackModel::*chosen)(const QModelIndex&, const QModelIndex&);
            void (MediaTrackModel::*refilled)();
        } lists[] = {
                {&genres, model->genreListModel(), &MediaTrackModel::onGenreItemSelected,
                 &MediaTrackModel::genreFilterModelUpdated},
                {&artists, model->artistListModel(), &MediaTrackModel::onArtistItemSelected,
                 &MediaTrackModel::artistFilterModelUpdated},
                {&albums, model->albumListModel(), &MediaTrackModel::onAlbumItemSelected,
                 &MediaTrackModel::albumFilterModelUpdated},
        };
        for (const auto& entry : lists) {
            QTableView* view = entry.view;
            view->setModel(entry.list);
            view->setSelectionBehavior(QAbstractItemView::SelectRows);
            view->setSelectionMode(QAbstractItemView::SingleSelection);
            QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, model, entry.chosen);
            QObject::connect(model, entry.refilled, view, [view] { selectRow(view, 0); });
        }
    }

    // Chooses the entry with that value ("All" for a null text) in a list; false when the
    // list has no such entry.
    static bool choose(QTableView* view, const QString& value)
    {
        auto* list = static_cast<MediaTrackFilterItemModel*>(view->model());
        for (int row = 0; row < list->rowCount(); ++row) {
            auto* item = dynamic_cast<MediaTrackFilterItem*>(list->item(row));
            if (item && (value.isNull() ? item->isAll() : !item->isAll() && item->value() == value)) {
                selectRow(view, row);
                return true;
            }
        }
        return false;
    }

    // The texts a list shows, in order.
    static QStringList texts(QTableView* view)
    {
        QStringList out;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            out << view->model()->index(row, 0).data().toString();
        return out;
    }

    QTableView genres;
    QTableView artists;
    QTableView albums;

private:
    static void selectRow(QTableView* view, int row)
    {
        view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

// The titles of the rows the table shows, in its order.
inline QStringList shownTitles(MediaTrackModel* model)
{
    QStringList titles;
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->model()->index(row, MediaTrackModel::TitleColumn).data().toString();
    return titles;
}

// Where the simulated devices live, for a test's main() before the application exists.
inline void isolate()
{
    const QString base = DeviceTestEnvironment::isolateUserFolders();
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(base + QStringLiteral("/devices")));
    qputenv("CORVANE_ITUNES_DIR", QFile::encodeName(base + QStringLiteral("/itunes")));
    QDir().mkpath(base + QStringLiteral("/devices"));
    qputenv("LOG_PATH_TRANSFER", QFile::encodeName(base + QStringLiteral("/transfer-log")));
}

} // namespace TrackTestFixture
