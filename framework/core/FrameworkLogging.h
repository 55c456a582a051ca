#pragma once

// The framework's logging categories, one per area, and what its log lines have in
// common. Internal to the library; the product's own log (writeLog) is another thing.
// Debug lines are off unless asked for (QT_LOGGING_RULES="corvane.framework.*.debug=true").

#include "EscapedText.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>
#include <QThread>

Q_DECLARE_LOGGING_CATEGORY(lcFrameworkResources) // "corvane.framework.resources"
Q_DECLARE_LOGGING_CATEGORY(lcFrameworkProduct)   // "corvane.framework.product"
Q_DECLARE_LOGGING_CATEGORY(lcFrameworkUpdate)    // "corvane.framework.update"
Q_DECLARE_LOGGING_CATEGORY(lcFrameworkInstance)  // "corvane.framework.instance"

namespace FrameworkLogging {

// Text from outside (a server, a file) as it may go into a log line (see EscapedText.h),
// cut to maxLength characters.
inline QString escaped(const QString& text, int maxLength = 200)
{
    return EscapedText::escaped(text, EscapedText::Notation::Developer, qMax(0, maxLength));
}

// The services of the framework live on the thread of the application object.
inline bool onApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace FrameworkLogging
