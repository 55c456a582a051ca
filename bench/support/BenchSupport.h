#pragma once

// Shared parts of the benchmark programs: processes, samples, memory figures, generated
// media with every tag and a cover, and a simulated device as a user's would be.
//
// Every figure is measured beside its yardstick in the same run, the two arms in
// alternating order; a measurement that must be the first of its process (what a user
// meets) runs in a child process of the benchmark program.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class IIPod;

namespace BenchSupport {

// Runs a program to its end; true when it exited with 0. output receives its standard output.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
// The same, measuring the wall time from start to end in milliseconds (negative on failure).
double timedRun(const QString& program, const QStringList& arguments);
// Processor time (user and system) of the finished child processes so far, in seconds.
double childProcessorSeconds();
// Wall and processor seconds of one measured run; wall stays negative when the run failed.
struct Timing
{
    double wall = -1;
    double processor = 0;
};
// corvane-simdevice beside the benchmark program.
bool tool(const QStringList& arguments, QByteArray* output = nullptr);
// Runs the benchmark program itself with arguments (a child measurement) and returns the
// values of its "result key=value ..." line, empty on failure.
QHash<QString, double> child(const QStringList& arguments);
// Prints the result line a child hands back.
void printResult(const QList<QPair<QString, double>>& values);

// Runs the measured arm and its yardstick runs times each, the yardstick first in every
// other run, so neither always meets a machine the other has just warmed or loaded.
void alternate(int runs, const std::function<void()>& measured, const std::function<void()>& yardstick);

// The middle value (the mean of the two middle values of an even count); 0 for none.
double median(QList<double> values);

// Measurements of one figure over several runs.
class Samples
{
public:
    void add(double value) { m_values.append(value); }
    bool isEmpty() const { return m_values.isEmpty(); }
    double first() const { return m_values.value(0); }
    double median() const;
    double minimum() const;
    double maximum() const;
    // "median M (range A-B, first F, n runs)"
    QString describe(int decimals, const QString& unit) const;

private:
    QList<double> m_values;
};

// Bytes of the heap in use (allocated chunks, including mapped ones).
qint64 heapInUse();
// Resident set now and at its peak, in kilobytes.
qint64 residentKB();
qint64 peakResidentKB();
// Lets go of what the allocator keeps unused, so the resident figures mean something.
void trimHeap();

// Media: generated with the ffmpeg program, then tagged with TagLib.
bool ffmpeg(const QStringList& arguments);
// A photo-like JPEG cover of size x size pixels.
bool makeCover(const QString& path, int size);
// A stereo song of the given length: "mp3" (LAME, 192 kbit/s) or "m4a" (AAC, 256 kbit/s,
// index at the front as in a bought file).
bool makeSong(const QString& kind, const QString& path, int seconds);
// Every text and number tag a library shows, filled and told apart by index, and the cover.
bool tagFully(const QString& path, int index, const QByteArray& cover);

// The texts tagFully writes for index (the same words a realistic device row holds).
struct SongTexts
{
    QString title, artist, album, genre, composer, albumArtist, grouping, comments;
    QString sortName, sortArtist, sortAlbum, sortAlbumArtist, sortComposer, lyrics;
    int year, track, tracks, disc, discs, bpm;
};
SongTexts songTexts(int index);

// A simulated device under root as a user's would be: every track row with all its
// columns filled (from real, fully tagged songs with covers, imported by the device library
// itself, then repeated with their texts told apart), photos in an album, playlists, and
// the iTunes database and file catalogue written by the library for all of them. Made once
// and reused while its recipe is the same. Leaves the device unplugged.
bool makeRealisticDevice(const QString& root, const QString& name, int tracks, QString* error);
// The realistic device of that many tracks, made when needed, plugged in: its name, or
// empty (with a message) when it could not be made or plugged.
QString plugRealisticDevice(const QString& root, int tracks);
// The folder of a device made by makeRealisticDevice.
QString deviceFolder(const QString& root, const QString& name);

// The yardstick of opening a device: the sqlite3 program reading every table of the
// device database, and the two JSON stores read whole, in milliseconds.
double plainStoreRead(const QString& deviceFolder);

// The device library started over $CORVANE_SIMDEVICE_ROOT, waiting for the one plugged
// device to be ready. Its database is opened on the library's thread as the application
// opens it, timed, with the heap in use and the resident set just before.
struct OpenedDevice
{
    IIPod* device = nullptr;
    double openMs = 0.0;
    qint64 heapBefore = 0;
    qint64 residentBeforeKB = 0;
};
// False (with a message) when no device became ready with its stores intact.
bool startLibraryAndOpen(OpenedDevice* out, const unsigned char* featureFlags = nullptr);
void stopLibrary();

// The benchmark root: $CORVANE_BENCH_ROOT, else <temp>/corvane-bench.
QString benchRoot();

} // namespace BenchSupport
