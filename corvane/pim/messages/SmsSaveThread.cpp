#include "pim/messages/SmsSaveThread.h"

#include "device/utils/SharedUtils.h"
#include "pim/messages/SMSChartItem.h"
#include "pim/messages/SmsChartModel.h"
#include "pim/messages/SmsView.h"

#include <OvFileUtils.h>
#include <transfer/PimRecords.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

QString stampNow() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm")); }

QString utf8(const char* text) { return QString::fromUtf8(text ? text : ""); }

bool hasData(const SmsAttachment* a) { return a && a->data && a->size > 0 && a->mimeType && *a->mimeType; }

bool isTextAttachment(const SmsAttachment* a) { return QByteArray(a->mimeType).contains("text"); }

bool openText(QFile& file, QTextStream& out)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    out.setDevice(&file);
    out.setEncoding(QStringConverter::Utf8);
    out.setGenerateByteOrderMark(true);
    return true;
}

} // namespace

SmsSaveThread::SmsSaveThread(QObject* parent)
    : QThread(parent)
{
}

SmsSaveThread::~SmsSaveThread() { wait(); }

void SmsSaveThread::setAttachmentJob(SmsAttachment* attachment, const QString& name, const QString& folder)
{
    m_job = SaveAttachment;
    m_attachment = attachment;
    m_name = name;
    m_folder = folder;
}

void SmsSaveThread::setConversationJob(SmsChartModel* chat, const QString& path, const QString& name,
                                       const QString& folder, int mode)
{
    m_job = ShownConversation;
    m_chat = chat;
    m_path = path;
    m_name = name;
    m_folder = folder;
    m_mode = mode;
}

void SmsSaveThread::setTreeJob(SmsListData* root, const QString& path, int mode)
{
    m_job = WholeTree;
    m_root = root;
    m_path = path;
    m_mode = mode;
}

void SmsSaveThread::run()
{
    m_failed.clear();
    switch (m_job) {
    case SaveAttachment:
        m_savedPath = saveAttachment(m_attachment, m_name, m_folder);
        if (m_savedPath.isEmpty() && m_attachment)
            m_failed.append(utf8(m_attachment->fileName));
        emit SaveBFResult(m_savedPath);
        break;
    case ShownConversation:
        m_result = exportShownConversation(m_chat, m_path, m_name, m_folder, m_mode);
        emit transferResult(m_result);
        break;
    default:
        m_result = exportTree(m_root, m_path, m_mode);
        emit transferResult(m_result);
        break;
    }
}

QString SmsSaveThread::safeName(const QString& name)
{
    QString out = safeFileName(name);
    // Control characters and a leading dot have no place in a file name either.
    for (QChar& c : out) {
        if (c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    for (int i = 0; i < out.size() && out.at(i) == QLatin1Char('.'); ++i)
        out[i] = QLatin1Char('_');
    return out;
}

QString SmsSaveThread::saveAttachment(const SmsAttachment* attachment, const QString& name, const QString& folder)
{
    if (!attachment)
        return {};
    const QString stamp = stampNow();
    // The extension comes from outside too: only its last component is kept.
    const QString ext = safeFileName(SmsView::attachmentExtension(QFileInfo(utf8(attachment->fileName)).fileName()));
    const QString base = folder + QStringLiteral("/SMS_") + safeName(name) + QLatin1Char('_') + stamp;
    QString candidate = base + ext;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = base + QLatin1Char('_') + QString::number(n) + ext;
    QFile file(candidate);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    const qint64 size = attachment->data && attachment->size > 0 ? attachment->size : 0;
    if (file.write(reinterpret_cast<const char*>(attachment->data), size) != size || !file.flush()) {
        file.close();
        file.remove();
        return {};
    }
    return candidate;
}

void SmsSaveThread::writeMessageLine(QTextStream& out, const SmsMessage* m)
{
    const QString when =
            QDateTime::fromSecsSinceEpoch(m->date).toLocalTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    out << '\t' << SmsView::directionWord(m->flags) << utf8(m->address) << tr(" At %1\n").arg(when);
}

void SmsSaveThread::writeMessageBlock(QTextStream& out, const SmsMessage* m)
{
    const QString text = utf8(m->text);
    const QString subject = utf8(m->subject);
    if (text.isEmpty() && subject.isEmpty())
        return;
    writeMessageLine(out, m);
    if (!text.isEmpty() && !subject.isEmpty())
        out << '\t' << subject << '\n';
    out << '\t' << (text.isEmpty() ? subject : text) << "\n\n";
}

void SmsSaveThread::writeTextAttachment(QTextStream& out, const SmsMessage* m, const SmsAttachment* a)
{
    writeMessageLine(out, m);
    out << '\t' << QString::fromUtf8(reinterpret_cast<const char*>(a->data), a->size) << "\n\n";
}

void SmsSaveThread::saveWithUrl(QTextStream* out, const SmsAttachment* a, const QString& name, const QString& folder,
                                int mode)
{
    const QString file = saveAttachment(a, name, folder);
    if (file.isEmpty()) {
        m_failed.append(utf8(a->fileName));
        return;
    }
    if (out && mode != Multimedia)
        *out << '\t' << "URL: " << QDir::toNativeSeparators(file) << "\n\n";
}

bool SmsSaveThread::exportTree(SmsListData* root, const QString& path, int mode)
{
    if (!root || !root->first)
        return false;
    QFile file(path);
    QTextStream out;
    const bool text = mode != Multimedia;
    if (text && !openText(file, out))
        return false;
    QString attachmentFolder = path;
    attachmentFolder.remove(QStringLiteral(".txt"));
    for (SmsConversation* c : SmsView::listedConversations(root)) {
        QString name;
        if (c->participants) {
            name = SmsView::conversationName(c);
            if (text)
                out << name << ":\n";
        }
        int h = 1;
        for (SmsNode* n = c->messages; n; n = n->next) {
            auto* m = static_cast<SmsMessage*>(n->record);
            if (!m)
                continue;
            if (text) {
                out << tr("\tMessage %1:\n").arg(h);
                writeMessageBlock(out, m);
            }
            ++h;
            // A message with text keeps its attachments in the export too.
            for (SmsAttachment* a : SmsView::attachmentsOf(c, m)) {
                if (!hasData(a))
                    continue;
                if (isTextAttachment(a)) {
                    if (text) {
                        out << tr("\tMessage %1:\n").arg(h);
                        writeTextAttachment(out, m, a);
                        ++h;
                    }
                } else if (mode != PlainText) {
                    if (text) {
                        out << tr("\tMessage %1:\n").arg(h);
                        writeMessageLine(out, m);
                    }
                    if (!QDir().mkpath(attachmentFolder))
                        m_failed.append(utf8(a->fileName));
                    else
                        saveWithUrl(text ? &out : nullptr, a, name, attachmentFolder, mode);
                    ++h;
                }
            }
        }
    }
    if (text) {
        out.flush();
        return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    }
    return true;
}

bool SmsSaveThread::writeCurrentMessage(const QString& path, const QString& name, const SmsMessage* message,
                                        const SmsAttachment* textAttachment)
{
    if (!message)
        return false;
    QFile file(path);
    QTextStream out;
    if (!openText(file, out))
        return false;
    out << name << ":\n" << tr("\tMessage %1:\n").arg(1);
    if (textAttachment && hasData(textAttachment))
        writeTextAttachment(out, message, textAttachment);
    else
        writeMessageBlock(out, message);
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

bool SmsSaveThread::exportShownConversation(SmsChartModel* chat, const QString& path, const QString& name,
                                            const QString& folder, int mode)
{
    if (!chat)
        return false;
    QFile file(path);
    QTextStream out;
    const bool text = mode != Multimedia;
    // A text file that cannot be written is a failed export, not an empty one.
    if (text && !openText(file, out))
        return false;
    if (text)
        out << name << ":\n";
    int n = 1;
    QStandardItemModel* source = chat->sourceModel();
    for (int r = 0; r < source->rowCount(); ++r) {
        auto* item = dynamic_cast<SMSChartItem*>(source->item(r));
        const SmsMessage* m = item ? item->messageRecord() : nullptr;
        if (!m)
            continue;
        const SmsAttachment* a = item->attachment();
        if (item->isSubjectRow() || !a) {
            if (mode != Multimedia) {
                if (text) {
                    out << tr("\tMessage %1:\n").arg(n);
                    writeMessageBlock(out, m);
                }
                ++n;
            }
            continue;
        }
        if (!hasData(a))
            continue;
        if (isTextAttachment(a)) {
            if (mode != Multimedia) {
                if (text) {
                    out << tr("\tMessage %1:\n").arg(n);
                    writeTextAttachment(out, m, a);
                }
                ++n;
            }
        } else if (mode != PlainText) {
            if (text) {
                out << tr("\tMessage %1:\n").arg(n);
                writeMessageLine(out, m);
            }
            if (!QDir().mkpath(folder))
                m_failed.append(utf8(a->fileName));
            else
                saveWithUrl(text ? &out : nullptr, a, name, folder, mode);
            ++n;
        }
    }
    if (text) {
        out.flush();
        return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    }
    return true;
}
