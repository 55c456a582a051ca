#pragma once

#include <QThread>

class IThreadRunnabl;

// Runs one runnable off the GUI thread and keeps its result. Owns the runnable.
class UpdateID3Thread : public QThread
{
    Q_OBJECT
public:
    explicit UpdateID3Thread(IThreadRunnabl* runnable, QObject* parent = nullptr);
    ~UpdateID3Thread() override;

    bool result() const;

protected:
    void run() override;

private:
    IThreadRunnabl* m_pRunnable = nullptr;
    bool m_result = false;
};
