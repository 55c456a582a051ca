#include "OvUpdateDialog.h"

#include "OvApplicationUpdate.h"
#include "OvSettings.h"
#include "ui_OvUpdateDialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QImage>
#include <QTextDocument>

namespace {
bool isForcedUpdate() { return OvSettings::instance()->isRealForceAppUpdate(); }
} // namespace

OvUpdateDialog::OvUpdateDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::OvUpdateDialog>())
{
    m_ui->setupUi(this);

    // The notes' document answers its resource requests through this dialog (see
    // loadResource) instead of the browser, which would read local files.
    auto* notes = new QTextDocument(this);
    m_ui->webView->setDocument(notes);
    m_ui->webView->setContextMenuPolicy(Qt::NoContextMenu);
    m_ui->webView->setOpenLinks(false);
    m_ui->webView->setOpenExternalLinks(false);
    connect(m_ui->webView, &QTextBrowser::anchorClicked, this, &OvUpdateDialog::onWebViewLinkClicked);

    if (isForcedUpdate()) {
        m_ui->btnRemindMeLater->setEnabled(false);
        m_ui->label->setText(tr("You have to update this program for the regular usage."));
    }
    connect(m_ui->btnUpdateNow, &QPushButton::clicked, this, &OvUpdateDialog::onBtnUpdateNowClicked);
    connect(m_ui->btnRemindMeLater, &QPushButton::clicked, this, &OvUpdateDialog::onBtnRemindMeLaterClicked);
}

OvUpdateDialog::~OvUpdateDialog() = default;

bool OvUpdateDialog::loadUpdateInfo(OvApplicationUpdate* update)
{
    if (!update)
        return false;
    m_downloadUrl = update->downloadUrl();
    QTextDocument* notes = m_ui->webView->document();
    notes->setBaseUrl(QUrl());
    notes->setHtml(update->updateHistory());
    return true;
}

bool OvUpdateDialog::isUpdateNowRequested() const { return m_updateNow || isForcedUpdate(); }

QVariant OvUpdateDialog::loadResource(int type, const QUrl& name)
{
    Q_UNUSED(name);
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    // A non-empty text, so the document does not fall back to reading the file itself.
    return QString(QLatin1Char(' '));
}

void OvUpdateDialog::onBtnUpdateNowClicked()
{
    m_updateNow = true;
    accept();
}

void OvUpdateDialog::onBtnRemindMeLaterClicked() { reject(); }

void OvUpdateDialog::onWebViewLinkClicked(const QUrl& url)
{
    // Only web addresses leave the dialog; anything else (local files, program
    // schemes) is ignored. Either way the notes stay shown.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

void OvUpdateDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
