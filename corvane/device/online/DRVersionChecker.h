#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <atomic>

class BoundedReply;
class IIPod;
class QNetworkReply;

// Finds the limits document that says what may be done with a connected device
// (add and change files, repair its database), hands it to the device library and
// turns what happens into a result code. Local documents are tried first (a test
// file, the copy stored from the last server answer, the built-in default), then the
// device-data server. One checker serves one check and lives on the thread that runs it.
class DRVersionChecker : public QObject
{
    Q_OBJECT

public:
    // Where readLocalConfig falls back to when there is no test file.
    enum Source {
        StoredCopy = 418,
        BuiltInDefault = 419
    };

    explicit DRVersionChecker(QObject* parent = nullptr);
    ~DRVersionChecker() override;

    // Runs one check with a checker of its own. limits[0] input, limits[1] repair.
    static int checkDevice(IIPod* device, int limits[2]);

    // Result codes of a check (the numbers go into the product log).
    enum Result {
        AllowedLocally = 0,      // a local document allowed everything
        AllowedAfterNetwork = 1, // the server's answer did
        RefusedLocally = 2,      // local answer with a refusal, unchanged by the server
        LimitsChanged = 3,       // the server's answer refuses something and differs from the local one
        NetworkFailed = 4,       // no local document was accepted and the server gave nothing usable
        NewerLimits = 5,         // the latest limits differ from those in force
        DocumentRefused = 6,     // the last document was refused
        NotEvaluated = 7         // nothing could be evaluated
    };

    // One of the Result codes.
    int checkVersion(IIPod* device, int limits[2]);
    // data = the test file's content when it is there and not empty, else the
    // source's document. Returns the source when the data parses, 1 when the fallback
    // is empty or does not parse, 0 when the test file does not parse.
    int readLocalConfig(QByteArray& data, int source);
    void saveLocalConfig(const QByteArray& data);
    // One request to the device-data server; the complete answer ends up in the reply
    // data, which stays empty on an error or when the time ran out.
    void sendRequest(bool post);
    int checkLatestLimits(IIPod* device, int limits[2]);

    QByteArray replyData() const { return m_replyData; }

    // The limits document that ships with the program.
    static QByteArray builtInLimits();
    // The path of the developers' test document.
    static QString testFilePath();
    // True when the bytes are one well-formed XML document.
    static bool isXmlDocument(const QByteArray& data);
    // True when the bytes are a property list whose value is a dict: what the data
    // document and the model table must be before they are stored.
    static bool isPropertyListDict(const QByteArray& data);
    // True when the bytes are a limits document: a property list dict holding
    // "Infomations", an array of dicts that give each generation an array of rows, each row
    // a dict with an "IOSVERSION" string and "INPUT" and "DOCTOR" true or false. An error
    // page of a server, well-formed or not, is none.
    static bool isLimitsDocument(const QByteArray& data);
    // Percent-encoding of the UTF-8 bytes; letters, digits and "-._~" stay.
    static QByteArray percentEncoded(const QString& text);

    // How long one request may take (180 s); tests shorten it.
    static void setRequestTimeout(int ms);
    static int requestTimeout();
    // Largest answer taken from the server; a longer one is cut off and counts as failure.
    static constexpr qint64 maxReplyBytes = 8 * 1024 * 1024;

public slots:
    void onReplyFinished();

private:
    QByteArray m_replyData;
    QByteArray m_requestBody;
    QNetworkReply* m_pReply = nullptr;
    BoundedReply* m_pBounded = nullptr; // the running request's reader
    QMutex m_mutex;

    static std::atomic<int> s_requestTimeoutMs;
};
