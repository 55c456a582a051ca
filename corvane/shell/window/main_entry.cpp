// The one entry point of the Corvane library: the launcher has made the process's
// QApplication and calls this once with its command line.

#include "shell/window/ApplicationSession.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int main_entry(int argc, char** argv)
{
    ApplicationSession session;
    if (!session.start(argc, argv))
        return 0;
    return session.exec();
}
