/*
 * Answers for a merged row by asking its children each time: lengths are summed, every source must
 * be present, and one part that accepts a profile is enough. The names are not worked out afresh
 * like this; they change only when nameAfterParts is called.
 */
#include "FfMergedItem.h"

#include <QCoreApplication>
#include <QStringList>

FfMergedItem::FfMergedItem() { setSourceKind(MergedSource); }

double FfMergedItem::duration() const
{
    double sum = 0.0;
    for (int i = 0; i < childCount(); ++i)
        sum += child(i)->duration();
    return sum;
}

double FfMergedItem::trimmedLength() const
{
    double sum = 0.0;
    for (int i = 0; i < childCount(); ++i)
        sum += child(i)->trimmedLength();
    return sum;
}

bool FfMergedItem::isSourceAvailable() const
{
    // Without this test an item with no parts would pass the loop and count as available.
    if (childCount() == 0)
        return false;
    for (int i = 0; i < childCount(); ++i) {
        if (!child(i)->isSourceAvailable())
            return false;
    }
    return true;
}

bool FfMergedItem::isProfileUsable(const PrandelItem* profile, int, bool, QString& error) const
{
    QString first;
    for (int i = 0; i < childCount(); ++i) {
        QString reason;
        if (child(i)->isProfileUsable(profile, 0, true, reason))
            return true;
        // Keeps the first reason that is not empty. The caller's error is written only when no
        // part accepts the profile.
        if (first.isEmpty())
            first = reason;
    }
    error = first;
    return false;
}

void FfMergedItem::nameAfterParts()
{
    QStringList names;
    for (int i = 0; i < childCount(); ++i)
        names.append(child(i)->name());
    setDisplayName(
            QCoreApplication::translate("FfVideoModelItem", "Merged: %1").arg(names.join(QStringLiteral(" + "))));
    // Without parts the output name stays as it was.
    if (childCount() > 0)
        setOutputName(child(0)->outputName() + QStringLiteral("_merged"));
}
