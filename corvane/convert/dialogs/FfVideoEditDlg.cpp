/*
 * Wraps the Velloric editor in a dialog and guards its unsaved changes. init() loads an item into
 * the editor and starts playback, and most other calls pass straight through to it. OK accepts at
 * once, while Cancel, Escape and the window's close button go through askSaveChanges() first.
 * Accepting stores nothing by itself; the edited values are fetched with GetEditParams.
 */
#include "convert/dialogs/FfVideoEditDlg.h"

#include <OvMessageBox.h>
#include <OvProductInfo.h>

#include <velloric/Velloric.h>

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FfVideoEditDlg::FfVideoEditDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FfVideoEditDlg"));
    resize(274, 35);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editor = new Velloric(this);
    layout->addWidget(m_editor);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_buttons = new QDialogButtonBox(
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, frame);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    frameLayout->addWidget(m_buttons);
    layout->addWidget(frame);
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &FfVideoEditDlg::on_buttonBoxClicked);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Connected to the override, so Cancel asks about changes just as Escape does.
    connect(m_buttons, &QDialogButtonBox::rejected, this, &FfVideoEditDlg::reject);
    setWindowTitle(tr("Edit"));
}

bool FfVideoEditDlg::init(const QModelIndex& index, int page)
{
    const bool ok = m_editor->Init(index, page);
    bool parsed = false;
    // A value that does not parse gives 0 and leaves the editor in its normal mode.
    if (OvProductInfo::instance()->extendParam(QStringLiteral("isOnlyAudioOutput")).toInt(&parsed, 10) == 1 && parsed)
        m_editor->setAudioMode();
    // Playback starts from the event loop, after init() has returned, whatever Init reported. With
    // the editor as context, the call is dropped if the editor is destroyed first.
    QTimer::singleShot(1, m_editor, &Velloric::on_play);
    return ok;
}

bool FfVideoEditDlg::previewVolume(int& volume) { return m_editor->previewVolume(volume); }

void FfVideoEditDlg::setPreviewVolume(bool flag, int volume) { m_editor->setPreviewVolume(flag, volume); }

bool FfVideoEditDlg::GetEditParams(const QModelIndex& index, bool& applyToAll)
{
    return m_editor->GetEditParams(index, applyToAll);
}

QDialogButtonBox::StandardButton FfVideoEditDlg::askSaveChanges()
{
    // Without changes the answer is No at once, so both callers leave without a question.
    if (!m_editor->isParamsChanged())
        return QDialogButtonBox::No;
    return OvMessageBox::question(
            this, tr("Edit"), tr("You have changed some settings. Do you want to save the changes before exiting?"),
            QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, QDialogButtonBox::Yes);
}

void FfVideoEditDlg::closeEvent(QCloseEvent* event)
{
    // The base handler is not called: on a visible dialog it would call reject() and ask a second
    // time. Yes ignores the close event because accept() itself hides the dialog with an accepted
    // result; Cancel keeps it open.
    switch (askSaveChanges()) {
    case QDialogButtonBox::Yes:
        event->ignore();
        accept();
        return;
    case QDialogButtonBox::No: event->accept(); return;
    default: event->ignore(); return;
    }
}

void FfVideoEditDlg::reject()
{
    switch (askSaveChanges()) {
    case QDialogButtonBox::Yes: accept(); return;
    case QDialogButtonBox::No: QDialog::reject(); return;
    default: return;
    }
}

void FfVideoEditDlg::on_buttonBoxClicked(QAbstractButton* button)
{
    // The signal fires for all three buttons. OK and Cancel have their own connections, and only
    // Restore Defaults is handled here, for the editor's current page.
    if (button == m_buttons->button(QDialogButtonBox::RestoreDefaults))
        m_editor->resetCurrentPage();
}

void FfVideoEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_editor->setFocus(Qt::OtherFocusReason);
}

void FfVideoEditDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Edit"));
}
