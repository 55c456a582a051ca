#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

class QTextStream;
class SmsChartModel;
struct SmsAttachment;
struct SmsListData;
struct SmsMessage;

// Writes messages out as UTF-8 text (with a byte order mark) and their attachments as
// files, on a worker thread while the page waits behind "Processing". Names taken from
// conversations are made safe for file names; an attachment that cannot be written is
// listed in failedAttachments() and the export goes on.
class SmsSaveThread : public QThread
{
    Q_OBJECT
public:
    enum Mode {
        PlainText = 1,
        Multimedia = 2,
        All = 3
    };
    enum Job {
        SaveAttachment = 0,
        ShownConversation = 1,
        WholeTree = 2
    };

    explicit SmsSaveThread(QObject* parent = nullptr);
    ~SmsSaveThread() override;

    void setAttachmentJob(SmsAttachment* attachment, const QString& name, const QString& folder);
    // The rows of the chat model are read as they stand; the page keeps them unchanged
    // while the job runs.
    void setConversationJob(SmsChartModel* chat, const QString& path, const QString& name, const QString& folder,
                            int mode);
    void setTreeJob(SmsListData* root, const QString& path, int mode);

    bool result() const { return m_result; }
    QString savedPath() const { return m_savedPath; }
    QStringList failedAttachments() const { return m_failed; }

    // name with the characters no file name may hold replaced by "_".
    static QString safeName(const QString& name);
    // Writes the attachment as folder/SMS_<name>_<stamp><ext> (then _1, _2 … when taken);
    // the written path, or empty when it cannot be written.
    static QString saveAttachment(const SmsAttachment* attachment, const QString& name, const QString& folder);
    // The whole tree into path (mode 2 writes no text), attachments beside it in the
    // folder of path's name without ".txt".
    bool exportTree(SmsListData* root, const QString& path, int mode);
    // One message as its own text file: the heading, "Message 1" and the message's block,
    // or the block of its text attachment when one is given. False when the file cannot
    // be written.
    static bool writeCurrentMessage(const QString& path, const QString& name, const SmsMessage* message,
                                    const SmsAttachment* textAttachment);
    bool exportShownConversation(SmsChartModel* chat, const QString& path, const QString& name, const QString& folder,
                                 int mode);

signals:
    void transferResult(bool result);
    void SaveBFResult(const QString& path);

protected:
    void run() override;

private:
    static void writeMessageLine(QTextStream& out, const SmsMessage* m);
    static void writeMessageBlock(QTextStream& out, const SmsMessage* m);
    static void writeTextAttachment(QTextStream& out, const SmsMessage* m, const SmsAttachment* a);
    void saveWithUrl(QTextStream* out, const SmsAttachment* a, const QString& name, const QString& folder, int mode);

    int m_job = WholeTree;
    SmsAttachment* m_attachment = nullptr;
    SmsChartModel* m_chat = nullptr;
    SmsListData* m_root = nullptr;
    QString m_path;
    QString m_name;
    QString m_folder;
    int m_mode = All;
    bool m_result = false;
    QString m_savedPath;
    QStringList m_failed;
};
