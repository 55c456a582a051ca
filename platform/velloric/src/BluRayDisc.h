#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One playlist of a Blu-ray as libbluray describes it.
struct BluRayPlaylist
{
    struct Stream
    {
        int pid;
        QString codec;
        QString language;
        int channels;
    };

    int playlist = 0; // number of the .mpls file
    double duration = 0.0;
    int width = 0;
    int height = 0;
    int aspectWidth = 16;
    int aspectHeight = 9;
    double frameRate = 0.0;
    int videoPid = -1;
    QString videoCodec;
    QList<Stream> audios;
    QList<Stream> subtitles;
};

// Reads Blu-ray folders and discs (the folder that holds BDMV): the playlists through
// libbluray, or the clips of BDMV/STREAM as files. Discs whose AACS or BD+ protection
// cannot be handled are found, never read.
class BluRayDisc
{
public:
    // The disc is protected in a way this system cannot read.
    static bool isProtected(const QString& root);
    // The relevant playlists, longest first as the disc lists them; false with the reason
    // in error when there are none.
    static bool readPlaylists(const QString& root, QList<BluRayPlaylist>& playlists, QString* volumeName,
                              QString* error);
    // The clips of BDMV/STREAM, sorted by name.
    static QStringList streamFiles(const QString& root);
    // An MPEG-2 transport stream clip whose packets are not in the clear.
    static bool isClipScrambled(const QString& path);
};
