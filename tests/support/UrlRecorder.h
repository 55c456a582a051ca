#pragma once

// Stands in for the desktop's URL handlers, so that no test ever really opens a page:
// every URL the code under test hands to QDesktopServices::openUrl is kept instead.
//
//     UrlRecorder urls;
//     urls.handle({"http", "https"});   // until the recorder goes
//     ... code under test ...
//     QCOMPARE(urls.opened, QList<QUrl>{QUrl("https://example.org/")});
//
// A test that uses it lists this header among its sources (the slot needs moc).

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    ~UrlRecorder() override
    {
        for (const QString& scheme : std::as_const(m_schemes))
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Becomes the handler of these schemes for as long as it lives.
    void handle(const QStringList& schemes)
    {
        for (const QString& scheme : schemes) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
            m_schemes.append(scheme);
        }
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }

private:
    QStringList m_schemes;
};
