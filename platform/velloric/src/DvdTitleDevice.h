#pragma once

#include "DvdDisc.h"

#include <QByteArray>
#include <QIODevice>
#include <QVector>

struct dvd_reader_s;
struct dvd_file_s;

// One DVD title as a random-access device: the title's cells (sector ranges of its title
// set's VOB files, in playing order) laid end to end as one MPEG program stream. It
// reads the sectors asked for with libdvdread, a few at a time, so a player can seek in
// the title without its being copied first.
class DvdTitleDevice : public QIODevice
{
    Q_OBJECT
public:
    DvdTitleDevice(const QString& root, const DvdTitle& title, QObject* parent = nullptr);
    ~DvdTitleDevice() override;

    // Opens the disc; only reading is offered.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 position) override;
    bool atEnd() const override;

    // The earliest presentation time stamp among the title's first packs, in
    // milliseconds: where the title's own time 0 lies on its stream's clock (-1 when
    // none is found or the device is not open). The reading position stays.
    qint64 firstTimeStampMs();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Reads the run of sectors that holds the title's byte at position into the cache.
    bool fill(qint64 position);

    QString m_root;
    // The title's sector ranges and where each begins in the title's bytes.
    QVector<QPair<quint32, quint32>> m_cells;
    QVector<qint64> m_cellStart;
    int m_titleSet = 0;
    qint64 m_size = 0;
    qint64 m_position = 0;

    dvd_reader_s* m_dvd = nullptr;
    dvd_file_s* m_file = nullptr;
    // The sectors read last and the title byte they begin at.
    QByteArray m_cache;
    qint64 m_cacheStart = -1;
};
