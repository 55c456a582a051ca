#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QMovie;
class QThread;

namespace Ui {
class ID3SaveProcessDialog;
}

// The small modal "Saving..." window with an animated picture, shown while a worker
// does a job the user must wait for (tags saved, a title or a list renamed, the device
// controller's "Processing" waits). It has no buttons and the user cannot close it
// (Escape and close requests do nothing): its owner accepts it when the job ends. The
// skin names the picture through the movieImage property.
class ID3SaveProcessDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString movieImage READ movieImage WRITE setMovieImage)

public:
    explicit ID3SaveProcessDialog(QWidget* parent = nullptr);
    ~ID3SaveProcessDialog() override;

    QString movieImage() const;
    // Replaces the animation by the one at path and starts it.
    void setMovieImage(const QString& path);

    QMovie* movie() const { return m_movie; }

    // Starts the thread and keeps the dialog open, modally, until the thread has
    // finished; then waits for it. An empty title keeps "Saving...".
    static void runWhile(QThread* thread, QWidget* parent, const QString& title = QString());
    // Makes the dialog the wait of the device nodes' title saves and list renames.
    static void installHooks();
    // Installs this dialog as the device model's "Processing" wait box. Run once at
    // start-up, when the library is loaded.
    static void installWaitHook();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QString m_movieImage;
    std::unique_ptr<Ui::ID3SaveProcessDialog> m_ui;
    QMovie* m_movie = nullptr;
    // The title this dialog gave itself last; a title the owner set instead is kept
    // over a change of language.
    QString m_ownTitle;
};
