/*
 * Answers what a device can import by going from model code to import kind, from kind to extension
 * lists, and from those to dialog filters or a file check. The constructor fills the lists and
 * their patterns once, and the query methods only read them. Filter strings and file checks both
 * go through listsOfKind, so the dialog and the check on chosen files agree for the same kind.
 */
#include "device/utils/IMFileInputFilter.h"

#include "device/codes/DeviceModelCodes.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/ProductConfiguration.h"

namespace {

QStringList listOf(std::initializer_list<const char*> entries)
{
    QStringList list;
    for (const char* entry : entries)
        list.append(QString::fromLatin1(entry));
    return list;
}

QString patternOf(const QStringList& extensions)
{
    // The semicolon after the last extension stays, since trimmed removes only white space: .pdf
    // and .epub give "*.pdf;*.epub;". filterStringForKind relies on it when it joins patterns
    // without a separator of its own.
    QString pattern;
    for (const QString& extension : extensions)
        pattern += QLatin1Char('*') + extension + QLatin1Char(';');
    return pattern.trimmed();
}

} // namespace

IMFileInputFilter::IMFileInputFilter(QObject* parent)
    : QObject(parent)
{
    // Repeats are part of the tables and show in the patterns.
    m_extensions[Video] =
            listOf({".ts",   ".mts", ".m2ts", ".trp", ".tp",  ".mpg",  ".mpeg",  ".mpeg2", ".vob",  ".dat", ".mpg",
                    ".mpeg", ".mp4", ".m4v",  ".mp4", ".ts",  ".trp",  ".tp",    ".rm",    ".rmvb", ".wmv", ".asf",
                    ".wmv",  ".mkv", ".avi",  ".3gp", ".3g2", ".flv",  ".swf",   ".f4v",   ".mpv",  ".mod", ".tod",
                    ".qt",   ".mov", ".mov",  ".dv",  ".dif", ".mjpg", ".mjpeg", ".webm"});
    m_extensions[Audio] = listOf({".mp3", ".mp2", ".aac", ".ac3", ".wav", ".wma", ".m4a", ".ra", ".ram", ".ogg", ".au",
                                  ".aif", ".aiff", ".ape", ".flac", ".cue"});
    m_extensions[Image] =
            listOf({".jpg", ".png", ".bmp", ".gif", ".jpeg", ".tiff", ".pcx", ".ras", ".tga", ".wbmp", ".xbm", ".xpm"});
    m_extensions[Book] = listOf({".pdf", ".epub"});
    m_extensions[Ringtone] = listOf({".m4r"});

    // Runs after the lists above are filled, because each pattern is a copy made from its list; an
    // extension added later would not show in it.
    for (int list = 0; list < ListCount; ++list)
        m_patterns[list] = patternOf(m_extensions[list]);
}

int IMFileInputFilter::importKind(int modelCode) const
{
    int kind = DeviceModelCodes::importKindFor(modelCode);
    // Here the kinds with books fall back to the same set without them: 5 becomes 4 and 3 becomes
    // 2. The other kinds hold no books beside other media and pass unchanged.
    if (ProductType == ProductTypes::LostFiles) {
        if (kind == 5)
            kind = 4;
        else if (kind == 3)
            kind = 2;
    } else if (ProductType == ProductTypes::Books) {
        // Replaces whatever the model lookup gave, so even an unknown model gets the book list.
        kind = 6;
    }
    return kind;
}

QList<IMFileInputFilter::List> IMFileInputFilter::listsOfKind(int kind) const
{
    // The order within a kind is the order of the entries in the file dialog. An unknown kind
    // gives no lists, which leads to an empty filter string and to no file being accepted.
    switch (kind) {
    case 0: return {Audio};
    case 1: return {Audio, Image};
    case 2: return {Video, Audio, Image};
    case 3: return {Video, Audio, Book, Image};
    case 4: return {Video, Audio, Ringtone, Image};
    case 5: return {Video, Audio, Ringtone, Book, Image};
    case 6: return {Book};
    default: return {};
    }
}

QStringList IMFileInputFilter::extensionsForKind(int kind) const
{
    QStringList extensions;
    for (List list : listsOfKind(kind))
        extensions += m_extensions[list];
    return extensions;
}

QString IMFileInputFilter::entryOf(List list) const
{
    QString title;
    switch (list) {
    case Video: title = tr("All Support Video Files"); break;
    case Audio: title = tr("All Support Audio Files"); break;
    case Image: title = tr("All Support Image Files"); break;
    case Book: title = tr("All Support Books Files"); break;
    case Ringtone: title = tr("All Support Ringtone Files"); break;
    default: return QString();
    }
    // Untranslated, the book entry reads "All Support Books Files(*.pdf;*.epub;)". Qt takes the
    // part in parentheses as the patterns.
    return title + QLatin1Char('(') + m_patterns[list] + QLatin1Char(')');
}

QString IMFileInputFilter::filterStringForKind(int kind) const
{
    const QList<List> lists = listsOfKind(kind);
    if (lists.isEmpty())
        return QString();
    // With a single list, as for kinds 0 and 6, a combined entry would only repeat the same
    // patterns.
    if (lists.size() == 1)
        return entryOf(lists.constFirst());
    QString combined;
    for (List list : lists)
        combined += m_patterns[list];
    // The combined entry comes first, followed by one entry per list. Kind 1 gives three entries:
    // all files, audio and image, parted by ";;", which is Qt's separator between filters.
    QStringList parts{tr("All Support Files") + QLatin1Char('(') + combined + QLatin1Char(')')};
    for (List list : lists)
        parts.append(entryOf(list));
    return parts.join(QStringLiteral(";;"));
}

QString IMFileInputFilter::fileFilterString(int modelCode, bool) const
{
    return filterStringForKind(importKind(modelCode));
}

QString IMFileInputFilter::selectedFilterString(int itemType) const
{
    // The text comes from entryOf, as in the dialog's filter string, so both match character for
    // character when that string holds the list.
    switch (itemType) {
    case AbstractDeviceItemData::Music: return entryOf(Audio);
    case AbstractDeviceItemData::Movies: return entryOf(Video);
    case AbstractDeviceItemData::Books: return entryOf(Book);
    case AbstractDeviceItemData::Ringtones: return entryOf(Ringtone);
    case AbstractDeviceItemData::CameraRoll:
    case AbstractDeviceItemData::PhotoAlbum:
    case AbstractDeviceItemData::CameraRollPhotos: return entryOf(Image);
    default: return QString();
    }
}

QStringList IMFileInputFilter::filterSupportedFiles(const QStringList& files, int modelCode, bool) const
{
    const QStringList extensions = extensionsForKind(importKind(modelCode));
    QStringList supported;
    for (const QString& file : files) {
        if (endsWithAny(extensions, file))
            supported.append(file);
    }
    return supported;
}

QStringList IMFileInputFilter::filterContactFiles(const QStringList& files) const
{
    // Contact files do not depend on the device model, so these endings stay outside the extension
    // tables.
    const QStringList endings{QStringLiteral(".csv"), QStringLiteral(".vcf")};
    QStringList contacts;
    for (const QString& file : files) {
        if (endsWithAny(endings, file))
            contacts.append(file);
    }
    return contacts;
}

bool IMFileInputFilter::endsWithAny(const QStringList& endings, const QString& name)
{
    for (const QString& ending : endings) {
        // The endings carry their dot, so "SONG.MP3" matches ".mp3" but "songmp3" does not. Only
        // the name is tested; the file is not opened.
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
