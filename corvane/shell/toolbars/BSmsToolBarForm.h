#pragma once

#include <QFrame>
#include <QString>

class QAction;
class QMenu;
class QToolButton;

// The tool bar above the messages, contacts and call-log pages: export of the shown data
// to the computer, backup of the device's phone data, and, for the contact products, the
// import, deletion and restore of contacts. It only starts commands; which buttons show
// and may be used follows the current list, the product and the checked contacts.
class BSmsToolBarForm : public QFrame
{
    Q_OBJECT
public:
    explicit BSmsToolBarForm(QWidget* parent = nullptr);
    ~BSmsToolBarForm() override;

    void updateButtonStates();
    QString folder() const { return m_folder; }

signals:
    void onIPhoneTransferStartsignal(const QString& folder);
    void onBackupStartsignal(const QString& folder);

public slots:
    void onIPhoneTransferStartslots();
    void onBackupStartslots();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QToolButton* addButton(const char* name);

    QString m_folder;
    QToolButton* m_btnAdd = nullptr;
    QToolButton* m_btnIPhoneTransfer = nullptr;
    QToolButton* m_btnBackup = nullptr;
    QToolButton* m_btnDelete = nullptr;
    QToolButton* m_btnIPhoneRestore = nullptr;
    QMenu* m_addMenu = nullptr;
    QAction* m_importCsvAction = nullptr;
    QAction* m_importVcardAction = nullptr;
};
