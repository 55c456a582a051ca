/*
 * Decides which file types can be imported for a device model, and supplies them both as file
 * dialog filters and as a test on file names. A model code becomes an import kind, the kind
 * becomes an ordered set of extension lists, and filter strings and file checks are both derived
 * from that set, so they agree with each other. The tables and patterns are filled once in the
 * constructor and only read afterwards, while the labels are translated at each call and follow a
 * language change.
 */
#include "IMFileInputFilter.h"

#include "ProductConfiguration.h"

namespace {

QStringList listOf(std::initializer_list<const char*> entries)
{
    QStringList list;
    for (const char* entry : entries)
        list.append(QString::fromLatin1(entry));
    return list;
}

// Every extension gets a star in front and a semicolon behind, the last one too: the book list
// gives "*.pdf;*.epub;". That closing semicolon lets filterStringForKind() join patterns by simply
// appending them.
QString patternOf(const QStringList& extensions)
{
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
    m_videoExtensions = listOf({".ts", ".mts", ".m2ts", ".trp", ".tp", ".mpg", ".mpeg", ".mpeg2", ".vob",
                                ".dat", ".mpg", ".mpeg", ".mp4", ".m4v", ".mp4", ".ts", ".trp", ".tp", ".rm",
                                ".rmvb", ".wmv", ".asf", ".wmv", ".mkv", ".avi", ".3gp", ".3g2", ".flv", ".swf",
                                ".f4v", ".mpv", ".mod", ".tod", ".qt", ".mov", ".mov", ".dv", ".dif", ".mjpg",
                                ".mjpeg", ".webm"});
    m_audioExtensions = listOf({".mp3", ".mp2", ".aac", ".ac3", ".wav", ".wma", ".m4a", ".ra", ".ram", ".ogg",
                                ".au", ".aif", ".aiff", ".ape", ".flac", ".cue"});
    m_imageExtensions = listOf({".jpg", ".png", ".bmp", ".gif", ".jpeg", ".tiff", ".pcx", ".ras", ".tga",
                                ".wbmp", ".xbm", ".xpm"});
    m_bookExtensions = listOf({".pdf", ".epub"});
    m_ringtoneExtensions = listOf({".m4r"});

    // The patterns are built from the lists, so these lines must come after all the lists are
    // filled.
    m_videoPattern = patternOf(m_videoExtensions);
    m_audioPattern = patternOf(m_audioExtensions);
    m_imagePattern = patternOf(m_imageExtensions);
    m_bookPattern = patternOf(m_bookExtensions);
    m_ringtonePattern = patternOf(m_ringtoneExtensions);
}

// The model code picks a kind first, and ProductType may then change it. Model 24 gives kind 5,
// which becomes 4 when ProductType is 4 and 6 when it is 5. A code that is not listed keeps kind
// 2.
int IMFileInputFilter::importKind(int modelCode) const
{
    int kind = 2;
    switch (modelCode) {
    case 9: case 10: case 11: case 22:
        kind = 0;
        break;
    case 12: case 13: case 33:
        kind = 1;
        break;
    case 20: case 23: case 30: case 31:
        kind = 3;
        break;
    case 21:
        kind = 4;
        break;
    case 24: case 25: case 26: case 27: case 32: case 34: case 37: case 38: case 39: case 40: case 41:
    case 43: case 44: case 45: case 46:
        kind = 5;
        break;
    default:
        break;
    }
    // Each step here takes the Book list out of the kind: 5 becomes 4 and 3 becomes 2.
    if (ProductType == 4) {
        if (kind == 5)
            kind = 4;
        else if (kind == 3)
            kind = 2;
    } else if (ProductType == 5) {
        // Replaces the kind whatever the model is, which leaves books only.
        kind = 6;
    }
    return kind;
}

// The order of the lists is the order of the entries in the file dialog. A kind outside 0 to 6
// gives no lists, and so an empty filter string and no supported files.
QList<IMFileInputFilter::List> IMFileInputFilter::listsOfKind(int kind) const
{
    switch (kind) {
    case 0:
        return {Audio};
    case 1:
        return {Audio, Image};
    case 2:
        return {Video, Audio, Image};
    case 3:
        return {Video, Audio, Book, Image};
    case 4:
        return {Video, Audio, Ringtone, Image};
    case 5:
        return {Video, Audio, Ringtone, Book, Image};
    case 6:
        return {Book};
    default:
        return {};
    }
}

QStringList IMFileInputFilter::extensionsForKind(int kind) const
{
    QStringList extensions;
    for (List list : listsOfKind(kind)) {
        switch (list) {
        case Video:
            extensions += m_videoExtensions;
            break;
        case Audio:
            extensions += m_audioExtensions;
            break;
        case Image:
            extensions += m_imageExtensions;
            break;
        case Book:
            extensions += m_bookExtensions;
            break;
        case Ringtone:
            extensions += m_ringtoneExtensions;
            break;
        }
    }
    return extensions;
}

// Both filterStringForKind() and selectedFilterString() take their entries from here, so a
// preselected filter has exactly the text of the entry in the dialog's list.
QString IMFileInputFilter::entryOf(List list) const
{
    switch (list) {
    case Video:
        return tr("All Support Video Files") + QLatin1Char('(') + m_videoPattern + QLatin1Char(')');
    case Audio:
        return tr("All Support Audio Files") + QLatin1Char('(') + m_audioPattern + QLatin1Char(')');
    case Image:
        return tr("All Support Image Files") + QLatin1Char('(') + m_imagePattern + QLatin1Char(')');
    case Book:
        return tr("All Support Books Files") + QLatin1Char('(') + m_bookPattern + QLatin1Char(')');
    case Ringtone:
        return tr("All Support Ringtone Files") + QLatin1Char('(') + m_ringtonePattern + QLatin1Char(')');
    }
    return QString();
}

QString IMFileInputFilter::filterStringForKind(int kind) const
{
    const QList<List> lists = listsOfKind(kind);
    if (lists.isEmpty())
        return QString();
    // With one list a combined entry would only repeat the same pattern, so it is left out.
    if (lists.size() == 1)
        return entryOf(lists.constFirst());
    QString combined;
    for (List list : lists) {
        switch (list) {
        case Video:
            combined += m_videoPattern;
            break;
        case Audio:
            combined += m_audioPattern;
            break;
        case Image:
            combined += m_imagePattern;
            break;
        case Book:
            combined += m_bookPattern;
            break;
        case Ringtone:
            combined += m_ringtonePattern;
            break;
        }
    }
    // The combined entry comes first. Kind 1 gives three entries: all files with the audio and
    // image patterns, then audio, then image.
    QStringList parts{tr("All Support Files") + QLatin1Char('(') + combined + QLatin1Char(')')};
    for (List list : lists)
        parts.append(entryOf(list));
    // Two semicolons are what Qt's file dialogs expect between filters.
    return parts.join(QStringLiteral(";;"));
}

QString IMFileInputFilter::fileFilterString(int modelCode, bool) const
{
    return filterStringForKind(importKind(modelCode));
}

// The item type alone decides here, without the device model. An unlisted type gives an empty
// string.
QString IMFileInputFilter::selectedFilterString(int itemType) const
{
    switch (itemType) {
    case 4:
        return entryOf(Audio);
    case 6:
        return entryOf(Video);
    case 7:
        return entryOf(Book);
    case 9:
        return entryOf(Ringtone);
    case 14:
    case 15:
    case 37:
        return entryOf(Image);
    default:
        return QString();
    }
}

// Goes by the names alone and does not open the files. The order of the input and any repeats in
// it are kept.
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

// Contact files have their own two endings, which apply to every device model.
QStringList IMFileInputFilter::filterContactFiles(const QStringList& files) const
{
    const QStringList endings{QStringLiteral(".csv"), QStringLiteral(".vcf")};
    QStringList contacts;
    for (const QString& file : files) {
        if (endsWithAny(endings, file))
            contacts.append(file);
    }
    return contacts;
}

// Case is ignored, so "Clip.MP4" matches ".mp4". An empty list of endings matches nothing.
bool IMFileInputFilter::endsWithAny(const QStringList& endings, const QString& name)
{
    for (const QString& ending : endings) {
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
