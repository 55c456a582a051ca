#pragma once

#include "FrameworkGlobal.h"

#include <QDialog>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

class OvApplicationUpdate;

namespace Ui {
class OvUpdateDialog;
}

// Tells the user that a newer version exists and shows the release notes the update
// server sent, with "Update Now" and "Remind Me Later". A compulsory update disables
// "Remind Me Later" and counts as "Update Now" however the dialog ends.
//
// The release notes come from the network: they are shown as static rich text that
// reaches nothing on this computer (no local files, no scripts), and a clicked link
// opens in the user's browser only when it is an http or https address.
class FRAMEWORK_EXPORT OvUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OvUpdateDialog(QWidget* parent = nullptr);
    ~OvUpdateDialog() override;

    bool loadUpdateInfo(OvApplicationUpdate* update);
    bool isUpdateNowRequested() const;
    QString downloadUrl() const { return m_downloadUrl; }

    // Every resource the release notes ask for (pictures, style sheets) is answered
    // here with an empty one, so that nothing is read from the disk for them.
    Q_INVOKABLE QVariant loadResource(int type, const QUrl& name);

protected slots:
    void onBtnUpdateNowClicked();
    void onBtnRemindMeLaterClicked();
    void onWebViewLinkClicked(const QUrl& url);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::OvUpdateDialog> m_ui;
    QString m_downloadUrl;
    bool m_updateNow = false;
};
