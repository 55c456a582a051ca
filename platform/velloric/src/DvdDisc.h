#pragma once

#include <velloric/FfSourceFeed.h>

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

struct dvd_reader_s;

// Opens a DVD folder or disc with libdvdread, whose complaints about a damaged disc are
// kept off the terminal (the callers report failures themselves); null when it cannot.
dvd_reader_s* openDvdReader(const QString& root);

// One title of a DVD as its information files describe it.
struct DvdTitle
{
    struct Audio
    {
        int id;        // the id ffmpeg gives the stream in the program stream
        QString codec; // "ac3", "dts", "pcm_dvd", "mp2"
        QString language;
        int channels;
        int sampleRate;
    };
    struct Subtitle
    {
        int id;
        QString language;
    };

    int number = 0;   // 1-based title number of the disc
    int titleSet = 0; // VTS number
    int pgc = 0;      // 1-based program chain of the title in its title set
    int chapters = 0;
    int angles = 1;
    double duration = 0.0; // seconds
    // Sector ranges (first, last) in the title set's VOBs, in playing order (first angle).
    QVector<QPair<quint32, quint32>> cells;
    int width = 0;
    int height = 0;
    int aspectWidth = 4;
    int aspectHeight = 3;
    double frameRate = 25.0;
    QList<Audio> audios;
    QList<Subtitle> subtitles;
};

// Reads a DVD folder or disc (the folder that holds VIDEO_TS) with libdvdread and, in the
// navigator mode, libdvdnav. Copy-protected discs are found, never read.
class DvdDisc
{
public:
    enum Mode {
        ParserMode = 2,
        NavigatorMode = 3
    };

    // The titles of root; titleSets limits them to those title sets (empty: all). False
    // with the reason in error when root is no readable DVD.
    static bool readTitles(const QString& root, int mode, const QSet<int>& titleSets, QList<DvdTitle>& titles,
                           QString* volumeName, QString* error);
    // The title's first sectors hold scrambled packets: the disc is copy-protected.
    static bool isScrambled(const QString& root, const DvdTitle& title);
    // The bytes of a title as one MPEG program stream.
    static std::unique_ptr<FfSourceFeed> openFeed(const QString& root, const DvdTitle& title, int mode);
};
