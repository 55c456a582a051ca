#pragma once

// Shared by the shell tests: private user folders, an answerer for the message boxes the
// program runs modally, the look-up of an open dialog's content, and an application
// folder laid out from the product documents with some parameters changed.

#include "TestUserFolders.h"

#include <OvMessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace ShellTestSupport {

// Call first thing in main(), before the application object exists.
inline QString isolateUserFolders()
{
    return TestUserFolders::isolate(QStringLiteral("corvane-shell-test"), QStringLiteral("test-output"));
}

// The content of type T of a visible dialog or window, null when none is open.
template <class T>
T* openContent()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto* content = qobject_cast<T*>(top))
            return content;
        // A hidden dialog parented to a visible window does not count.
        for (T* content : top->findChildren<T*>()) {
            if (content->isVisible())
                return content;
        }
    }
    return nullptr;
}

// Presses OK on every message box that opens while it runs (they are modal, so this
// runs from inside their own event loops) and records what they said.
class MessageBoxAnswerer
{
public:
    struct Box
    {
        QString title;
        QString text;
    };

    MessageBoxAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { answer(); });
        m_timer.start();
    }

    // Called with each box before it is answered (the box is still open).
    void setOnShown(std::function<void(const Box&)> onShown) { m_onShown = std::move(onShown); }

    QList<Box> boxes;

    QStringList texts() const
    {
        QStringList out;
        for (const Box& box : boxes)
            out << box.text;
        return out;
    }

private:
    void answer()
    {
        OvMessageBox* box = openContent<OvMessageBox>();
        if (!box || box == m_answering)
            return;
        m_answering = box;
        auto* label = box->findChild<QLabel*>(QStringLiteral("labelinfo"));
        const Box seen{box->windowTitle(), label ? label->text() : QString()};
        boxes << seen;
        if (m_onShown)
            m_onShown(seen);
        if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok))
            ok->click();
        else
            box->reject();
        m_answering = nullptr;
    }

    QTimer m_timer;
    OvMessageBox* m_answering = nullptr;
    std::function<void(const Box&)> m_onShown;
};

// The file of the per-user settings store, and a value as that file holds it, read apart
// from the program.
inline QString settingsFile()
{
    QSettings settings;
    return settings.fileName();
}

inline QVariant storedValue(const QString& key)
{
    QSettings file(settingsFile(), QSettings::IniFormat);
    return file.value(key);
}

// The ten preferences a first start stores, with their defaults; folder is the
// product's folder in the user's documents.
inline QList<QPair<QString, QVariant>> preferenceDefaults(const QString& folder)
{
    return {
            {QStringLiteral("Preferences/Input Content"), QByteArray(22, '\1')},
            {QStringLiteral("Preferences/Backup Directory"), folder + QStringLiteral("/Backup")},
            {QStringLiteral("Preferences/Destination Directory"), folder},
            {QStringLiteral("Preferences/Cache Directory"), folder + QStringLiteral("/MyCache")},
            {QStringLiteral("Preferences/iTunes Directory"), folder + QStringLiteral("/iTunes")},
            {QStringLiteral("Preferences/Output Rule"), 0},
            {QStringLiteral("Preferences/Sub Folder Rule"), QByteArray(3, '\1')},
            {QStringLiteral("Preferences/PromptInfo"), QByteArray("\0\1", 2)},
            {QStringLiteral("Preferences/Copy Rule"), 0},
            {QStringLiteral("Preferences/CovertReplaceRule"), 0},
    };
}

// Whether a value read from a settings file is the expected one, as stored.
inline bool sameStoredValue(const QVariant& stored, const QVariant& expected)
{
    if (!stored.isValid())
        return false;
    if (expected.typeId() == QMetaType::QByteArray)
        return stored.toByteArray() == expected.toByteArray();
    if (expected.typeId() == QMetaType::Int)
        return stored.toInt() == expected.toInt();
    return stored.toString() == expected.toString();
}

inline QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

inline bool copyTree(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    if (source.isFile())
        return QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!copyTree(entry.absoluteFilePath(), to + QLatin1Char('/') + entry.fileName()))
            return false;
    }
    return true;
}

// Lays out an application folder at dir: the built skins, languages and splash files,
// and the plain product documents of the sources with the given extended parameters
// changed (a null value removes the parameter). False when something is missing.
inline bool makeApplicationFolder(const QString& dir, const QMap<QString, QString>& parameters = {})
{
    const QString bin = qEnvironmentVariable("CORVANE_BIN_DIR");
    const QString sources = qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/product");
    QDir(dir).removeRecursively();
    if (!QDir().mkpath(dir + QStringLiteral("/product")))
        return false;
    for (const char* entry : {"skin", "language", "splashscreen.xml", "splashscreen.png"}) {
        if (!copyTree(bin + QLatin1Char('/') + QLatin1String(entry), dir + QLatin1Char('/') + QLatin1String(entry)))
            return false;
    }
    QString extend = readText(sources + QStringLiteral("/product_extend.xml"));
    const QString product = readText(sources + QStringLiteral("/product.xml"));
    if (extend.isEmpty() || product.isEmpty())
        return false;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        const QRegularExpression existing(
                QStringLiteral("\\s*<Param name=\"%1\" value=\"[^\"]*\"/>").arg(QRegularExpression::escape(it.key())));
        extend.remove(existing);
        if (!it.value().isNull())
            extend.replace(QStringLiteral("</ProductExtend>"), QStringLiteral("<Param name=\"%1\" value=\"%2\"/>\n"
                                                                              "</ProductExtend>")
                                                                       .arg(it.key(), it.value().toHtmlEscaped()));
    }
    return writeText(dir + QStringLiteral("/product/product.xml"), product)
           && writeText(dir + QStringLiteral("/product/product_extend.xml"), extend);
}

} // namespace ShellTestSupport
