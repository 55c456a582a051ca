#include "SafePath.h"

#include <QDir>
#include <QFileInfo>

namespace SafePath {

bool isPlainRelative(const QString& rel)
{
    if (rel.isEmpty() || rel.startsWith(QLatin1Char('/')) || rel.contains(QLatin1Char('\\')) || rel.contains(QChar(0)))
        return false;
    const QStringList parts = rel.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

// Canonical form of the longest existing ancestor, followed by the parts not made yet.
static QString resolvedForm(const QString& path)
{
    QString existing = QDir::cleanPath(path);
    QStringList missing;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QString();
        missing.prepend(existing.mid(slash + 1));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    for (const QString& part : missing)
        canonical += (canonical.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
    return canonical;
}

bool isInside(const QString& base, const QString& path)
{
    const QString b = QFileInfo(base).canonicalFilePath();
    if (b.isEmpty())
        return false;
    const QString p = resolvedForm(path);
    return !p.isEmpty() && p.startsWith(b + QLatin1Char('/'));
}

QString resolveInside(const QString& base, const QString& rel)
{
    if (!isPlainRelative(rel))
        return QString();
    const QString joined = base + QLatin1Char('/') + rel;
    return isInside(base, joined) ? joined : QString();
}

QString safeComponent(const QString& name, int maxLength)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c == QChar(0x7f))
            out += QLatin1Char('_');
        else
            out += c;
    }
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    out = out.trimmed();
    if (out.size() > maxLength)
        out.truncate(maxLength);
    return out.isEmpty() ? QStringLiteral("file") : out;
}

QString safeExtension(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString ext = fileName.mid(dot + 1).toLower();
    if (ext.isEmpty() || ext.size() > 5)
        return QString();
    for (const QChar c : ext) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return QString();
    }
    return ext;
}

} // namespace SafePath
