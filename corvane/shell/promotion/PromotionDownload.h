#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QNetworkReply;
class QProcess;
class QUrl;

// The promotion of the main window. start() asks the promotion server whether a
// campaign runs; inside the campaign's time window the promotion page and its pictures
// are cached in the temporary folder (PromotionCache), and once a day the pop-up
// program is started to show them. Everything runs as a chain of network replies on the
// GUI thread: nothing blocks, nothing is shown to the user, and any failure ends the
// chain where it is. A pop-up started by this object ends when the object is destroyed.
class PromotionDownload : public QObject
{
    Q_OBJECT

public:
    explicit PromotionDownload(QObject* parent = nullptr);
    ~PromotionDownload() override;

    // Requests the campaign configuration ("serverUrl"). Call it once, from the main
    // window's constructor; later calls do nothing.
    void start();

    // The pop-up program; the default is "Bellwick" in the application folder.
    void setPopupProgram(const QString& program);
    // The local date and time the campaign window and the once-a-day rule are judged by.
    void setClock(std::function<QDateTime()> now);
    // How long a request may go without receiving anything before it is given up.
    void setTransferTimeout(int milliseconds);
    // How long a request may take as a whole: a server that keeps sending a trickle is
    // never silent long enough for the transfer time-out.
    void setRequestTimeout(int milliseconds);
    // The most pictures a page may name and the most bytes they may take together; a page
    // past either bound is not shown and its cache folder is removed.
    void setPictureBounds(int count, qint64 bytes);

    // The pop-up started in this run, if any.
    QProcess* popupProcess() const { return m_process.get(); }

signals:
    // The configuration was accepted.
    void openAdsProc();
    // The page and all its pictures are cached.
    void startAds();
    // The chain has ended, whether it went all the way or stopped early.
    void finished();

private slots:
    void onReplaryFinished();
    void onStartAdsProc();
    void onHtmlSave();
    void onPictrueSave();
    void startAdsProc();

private:
    QNetworkReply* get(const QUrl& url, qint64 limit);
    // Takes over held when it is the reply that has just finished; false when it is not.
    // bytes then holds its content, or stays empty when it failed or grew too large.
    bool takeReply(QPointer<QNetworkReply>& held, QByteArray& bytes, const char* what, qint64 limit);
    void requestNextPicture();
    bool insideCampaign(const QDateTime& now) const;
    // Ends the chain at a picture bound: nothing of the page is kept.
    void stopAtBound(const char* what);
    void end();

    std::function<QDateTime()> m_now;
    QString m_program;
    int m_transferTimeout;
    int m_requestTimeout;
    bool m_started = false;
    bool m_ended = false;

    QPointer<QNetworkReply> m_configReply;
    QPointer<QNetworkReply> m_pageReply;
    QPointer<QNetworkReply> m_pictureReply;
    // The "src" of every "img" of the cached page, in document order.
    QStringList m_pictureSources;
    // Pictures answered so far: the position of the next one to request.
    int m_picturesReceived = 0;
    // Cleared when a picture was refused or could not be written: the page then stays
    // incomplete and is never handed to the pop-up.
    bool m_allPicturesStored = true;
    int m_maxPictures;
    qint64 m_maxPictureBytes;
    // Bytes of the pictures stored so far.
    qint64 m_pictureBytes = 0;
    // Set when the picture on its way was given up for the byte bound.
    bool m_boundReached = false;

    std::unique_ptr<QProcess> m_process;
};
