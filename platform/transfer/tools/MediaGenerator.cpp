/*
 * Makes small sample files for a simulated device. Sound, video and pictures come from the ffmpeg
 * program: generate turns a kind into an argument list, adds the tags, runs the program and waits
 * for it. The PDF and ePub writers need no program; they put the whole file together in memory,
 * because both formats store byte offsets that are known only once the earlier bytes are in place.
 * Nothing is shared between calls, so generate can run in several threads at once if each call has
 * its own path and error string.
 */
#include "MediaGenerator.h"

#include <QFile>
#include <QProcess>

namespace MediaGenerator {

bool generate(const QString& kind, const QString& path, const Tags& tags, int seconds, int index, QString* error)
{
    // With -y an existing output file is replaced without a question nobody could answer. The log
    // level keeps the error output down to real errors, since that text becomes the reported
    // reason below.
    QStringList args = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                        QStringLiteral("-y")};
    // Zero or negative lengths become one second.
    const QString duration = QString::number(qMax(1, seconds));
    // The pitch repeats after eight indexes: index 0 gives 220 Hz, index 7 gives 990 Hz and index
    // 8 is back at 220 Hz.
    const QString tone = QStringLiteral("sine=frequency=%1:duration=%2").arg(220 + 110 * (index % 8)).arg(duration);
    if (kind == QLatin1String("mp3") || kind == QLatin1String("m4a") || kind == QLatin1String("m4r")) {
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i") << tone;
        // For m4a and m4r the container is named with -f, so the result does not depend on what
        // ffmpeg makes of the file's extension.
        if (kind == QLatin1String("mp3"))
            args << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << QStringLiteral("-b:a")
                 << QStringLiteral("96k") << QStringLiteral("-id3v2_version") << QStringLiteral("3");
        else
            args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("96k")
                 << QStringLiteral("-f") << QStringLiteral("ipod");
    } else if (kind == QLatin1String("mp4") || kind == QLatin1String("mov")) {
        // Each -f lavfi applies to the -i after it, so the test picture is the first input and the
        // tone the second. With -shortest the output ends with the shorter of the two.
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("testsrc=size=320x240:rate=15:duration=%1").arg(duration) << QStringLiteral("-f")
             << QStringLiteral("lavfi") << QStringLiteral("-i") << tone << QStringLiteral("-c:v")
             << QStringLiteral("libx264") << QStringLiteral("-preset") << QStringLiteral("ultrafast")
             << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-c:a")
             << QStringLiteral("aac") << QStringLiteral("-shortest");
    } else if (kind == QLatin1String("jpg")) {
        // One frame, with the hue turned by the index so that pictures differ: index 3 gives 141
        // degrees, index 8 gives 376 % 360 = 16.
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("testsrc=size=640x480:rate=1,hue=h=%1").arg(index * 47 % 360)
             << QStringLiteral("-frames:v") << QStringLiteral("1");
    } else {
        if (error)
            *error = QStringLiteral("unknown media kind %1").arg(kind);
        return false;
    }
    // An empty value adds no argument at all, so missing tags stay out of the file.
    auto meta = [&args](const char* key, const QString& value) {
        if (!value.isEmpty())
            args << QStringLiteral("-metadata") << QStringLiteral("%1=%2").arg(QLatin1String(key), value);
    };
    if (kind != QLatin1String("jpg")) {
        meta("title", tags.title);
        meta("artist", tags.artist);
        meta("album", tags.album);
        meta("genre", tags.genre);
        // Zero means not set for track and year; it becomes an empty string, which meta drops.
        meta("track", tags.track > 0 ? QString::number(tags.track) : QString());
        meta("date", tags.year > 0 ? QString::number(tags.year) : QString());
    }
    // The path goes last, because ffmpeg applies output options to the file named after them.
    args << path;
    QProcess ffmpeg;
    // The blocking waits of QProcess need no event loop, so this also works in a plain worker
    // thread.
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("the ffmpeg program could not be started");
        return false;
    }
    ffmpeg.waitForFinished(120000);
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0 || !QFile::exists(path)) {
        if (error)
            *error = QStringLiteral("ffmpeg failed: %1")
                             .arg(QString::fromLocal8Bit(ffmpeg.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

// An object's number is its place in the list plus one, so "2 0 R" means the second entry.
// Reordering the list breaks these references.
bool writePdf(const QString& path, const QString& title)
{
    QByteArray safeTitle = title.toLatin1();
    // Backslashes and parentheses have a meaning inside a PDF string, so they are removed: "Plan
    // (B)" becomes "Plan B".
    safeTitle.replace('\\', "").replace('(', "").replace(')', "");
    const QByteArray content = "BT /F1 24 Tf 72 720 Td (" + safeTitle + ") Tj ET";
    QList<QByteArray> objects = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                 "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
                                 "/Resources << /Font << /F1 5 0 R >> >> >>",
                                 "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
                                         + "\nendstream",
                                 "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended. The header line is 9 bytes long, so
        // the first object is listed as 0000000009.
        offsets.append(int(pdf.size()));
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = int(pdf.size());
    // The table has one entry more than there are objects, for the free entry 0. Every entry must
    // be exactly 20 bytes, including the space before the line end, because readers find entries
    // by multiplying.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    QFile file(path);
    // A short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
}

// Zip's checksum, worked out bit by bit. The subtraction gives all ones when the lowest bit is set
// and zero otherwise, so the constant is mixed in only for a set bit. Empty data gives 0.
static quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Low byte first, as zip requires: 20 is written as the bytes 14 00 in hexadecimal.
static void put16(QByteArray& out, quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); }

static void put32(QByteArray& out, quint32 v)
{
    put16(out, quint16(v & 0xffff));
    put16(out, quint16(v >> 16));
}

bool writeEpub(const QString& path, const QString& title)
{
    // The title is placed inside XML, so characters such as an ampersand must be escaped.
    const QByteArray t = title.toHtmlEscaped().toUtf8();
    // The ePub format wants mimetype as the first entry, uncompressed and without an extra field;
    // keep it at the top.
    const QList<QPair<QByteArray, QByteArray>> files = {
            {"mimetype", "application/epub+zip"},
            {"META-INF/container.xml", "<?xml version=\"1.0\"?><container version=\"1.0\" "
                                       "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
                                       "<rootfiles><rootfile full-path=\"content.opf\" "
                                       "media-type=\"application/oebps-package+xml\"/></rootfiles></container>"},
            {"content.opf",
             "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" "
             "unique-identifier=\"id\">"
             "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>"
                     + t
                     + "</dc:title>"
                       "<dc:identifier id=\"id\">corvane-sim</dc:identifier><dc:language>en</dc:language></metadata>"
                       "<manifest><item id=\"c1\" href=\"c1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
                       "<spine><itemref idref=\"c1\"/></spine></package>"},
            {"c1.xhtml", "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>" + t + "</title></head><body><p>"
                                 + t + "</p></body></html>"}};
    QByteArray zip, central;
    for (const auto& f : files) {
        const quint32 crc = crc32(f.second);
        // Where this file's local header starts; the central directory entry repeats it so that
        // readers can jump there.
        const quint32 offset = quint32(zip.size());
        QByteArray header;
        put32(header, 0x04034b50);
        put16(header, 10);
        put16(header, 0);
        // Method 0 means stored. That is why the compressed and the plain size below are the same
        // number.
        put16(header, 0);
        put16(header, 0);
        put16(header, 0);
        put32(header, crc);
        put32(header, quint32(f.second.size()));
        put32(header, quint32(f.second.size()));
        put16(header, quint16(f.first.size()));
        put16(header, 0);
        zip += header + f.first + f.second;
        QByteArray entry;
        put32(entry, 0x02014b50);
        put16(entry, 20);
        put16(entry, 10);
        put16(entry, 0);
        put16(entry, 0);
        put16(entry, 0);
        put16(entry, 0);
        put32(entry, crc);
        put32(entry, quint32(f.second.size()));
        put32(entry, quint32(f.second.size()));
        put16(entry, quint16(f.first.size()));
        put16(entry, 0);
        put16(entry, 0);
        put16(entry, 0);
        put16(entry, 0);
        put32(entry, 0);
        put32(entry, offset);
        central += entry + f.first;
    }
    // Must be read before the directory is appended, since the end record points to the
    // directory's start.
    const quint32 centralOffset = quint32(zip.size());
    zip += central;
    QByteArray end;
    put32(end, 0x06054b50);
    put16(end, 0);
    put16(end, 0);
    // The entry count appears twice, for this disk and for the whole archive; with a single disk
    // both are equal.
    put16(end, quint16(files.size()));
    put16(end, quint16(files.size()));
    put32(end, quint32(central.size()));
    put32(end, centralOffset);
    put16(end, 0);
    zip += end;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(zip) == zip.size();
}

} // namespace MediaGenerator
