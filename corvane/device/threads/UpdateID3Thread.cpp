#include "device/threads/UpdateID3Thread.h"

#include "device/threads/IThreadRunnabl.h"

UpdateID3Thread::UpdateID3Thread(IThreadRunnabl* runnable, QObject* parent)
    : QThread(parent)
    , m_pRunnable(runnable)
{
}

UpdateID3Thread::~UpdateID3Thread()
{
    wait();
    delete m_pRunnable;
}

bool UpdateID3Thread::result() const { return m_result; }

void UpdateID3Thread::run() { m_result = m_pRunnable ? m_pRunnable->run() : false; }
