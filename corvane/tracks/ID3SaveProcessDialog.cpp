/*
 * Shows a modal wait window with an optional animation while a job runs elsewhere, and plugs that
 * window into the device code through hooks. For a thread, runWhile() opens the window, starts the
 * thread and returns once it has ended; the title and playlist rename hooks both go through it.
 * The general wait hook has no thread of its own, so its caller gets the dialog and decides when
 * to end it.
 */
#include "tracks/ID3SaveProcessDialog.h"
#include "ui_ID3SaveProcessDialog.h"

#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/threads/UpdateID3Thread.h"

#include <OvDialogContainer.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMovie>
#include <QThread>

#include <functional>
#include <memory>

ID3SaveProcessDialog::ID3SaveProcessDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ID3SaveProcessDialog>())
{
    m_ui->setupUi(this);
    // Kept so that changeEvent() can tell the form's own title from one set by a caller.
    m_ownTitle = windowTitle();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ID3SaveProcessDialog::~ID3SaveProcessDialog()
{
    if (m_movie) {
        m_movie->stop();
        // The label only borrows the movie, so it lets go before the delete.
        m_ui->labelGif->setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
}

QString ID3SaveProcessDialog::movieImage() const { return m_movieImage; }

void ID3SaveProcessDialog::setMovieImage(const QString& path)
{
    m_movieImage = path;
    if (m_movie) {
        m_movie->stop();
        m_ui->labelGif->setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
    m_movie = new QMovie(path);
    QLabel* label = m_ui->labelGif;
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setScaledContents(true);
    label->setGeometry(rect());
    // A path that names no readable picture gives a null image and an empty movie: the
    // window still serves as a wait.
    m_movie->setScaledSize(QImage(path).size());
    label->setMovie(m_movie);
    m_movie->start();
}

// The wait ends when the job does, never by the user.
void ID3SaveProcessDialog::reject() {}

void ID3SaveProcessDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Compared before retranslateUi(), which overwrites the title. With a caller's title
    // "Processing" the comparison is false, so "Processing" is put back afterwards, while
    // m_ownTitle still takes the newly translated form title for the next change.
    const bool ownTitle = windowTitle() == m_ownTitle;
    const QString callerTitle = windowTitle();
    m_ui->retranslateUi(this);
    m_ownTitle = windowTitle();
    if (!ownTitle)
        setWindowTitle(callerTitle);
}

// Blocks the caller but keeps events running through exec(). The thread must not be started yet,
// and it stays the caller's to delete; a null thread returns at once.
void ID3SaveProcessDialog::runWhile(QThread* thread, QWidget* parent, const QString& title)
{
    if (!thread)
        return;
    OvDialogContainer<ID3SaveProcessDialog> dialog(parent, true);
    if (!title.isEmpty())
        dialog.m_pContent->setWindowTitle(title);
    dialog.setModal(true);
    // The end arrives queued, inside exec(), however quick the thread is.
    connect(thread, &QThread::finished, dialog.m_pContent, &QDialog::accept, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    dialog.exec();
    // finished() is emitted just before the thread really ends, so this wait is what lets the
    // caller delete it on return.
    thread->wait();
}

void ID3SaveProcessDialog::installHooks()
{
    DeviceNodeHooks::setTitleThreadRunner([](UpdateID3Thread* thread) { runWhile(thread, nullptr); });
    DeviceNodeHooks::setPlaylistRenameRunner([](AppleDevice* device, AbstractPlaylist* playlist, const QString& name) {
        // The task is made here, on the GUI thread: the worker sees only the library's
        // objects, so a device pulled out while the window waits takes nothing with it.
        const std::function<bool()> task = device ? device->renameTask(playlist, name) : std::function<bool()>();
        if (!task)
            return false;
        // Written by the worker and read only after runWhile() has waited for it, so it needs no
        // lock.
        bool renamed = false;
        std::unique_ptr<QThread> worker(QThread::create([&]() { renamed = task(); }));
        DeviceModel* model = DeviceModel::existingInstance();
        runWhile(worker.get(), model ? model->dialogParent() : nullptr,
                 QCoreApplication::translate("DeviceModel", "Processing"));
        return renamed;
    });
}

void ID3SaveProcessDialog::installWaitHook()
{
    DeviceModelHooks::instance().runWaitDialog = [](QWidget* parent, const QString& title,
                                                    const std::function<void(QDialog*)>& opened) {
        OvDialogContainer<ID3SaveProcessDialog> wait(parent, true);
        wait.m_pContent->setWindowTitle(title);
        wait.setModal(true);
        // Called before exec() blocks, as the caller's chance to keep the pointer or connect to
        // it. The wait must be ended with accept() or done(), because reject() does nothing here.
        if (opened)
            opened(wait.m_pContent);
        wait.exec();
    };
}

namespace {
void installWaitHookAtStartUp() { ID3SaveProcessDialog::installWaitHook(); }
} // namespace
// Qt runs this while the application object is constructed; it installs the wait hook only, not
// those of installHooks().
Q_COREAPP_STARTUP_FUNCTION(installWaitHookAtStartUp)
