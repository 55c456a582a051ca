#pragma once

#include <QFrame>

#include <memory>

class QAction;
class QMenu;

namespace Ui {
class BLongToolBarForm;
}

// The long work tool bar of the overview, welcome and content pages: add files or a
// folder, delete, edit the track information, send the checked tracks to another
// device, to the computer or to iTunes, and look for lost media on the device. Every
// command goes to the device controller; the bar decides which buttons are shown and
// usable for the current selection.
class BLongToolBarForm : public QFrame
{
    Q_OBJECT

public:
    explicit BLongToolBarForm(QWidget* parent = nullptr);
    ~BLongToolBarForm() override;

    // Shows and enables the buttons for the current selection, row choice and check marks.
    void updateButtonState();

signals:
    // The edit button was clicked; the page that shows tracks opens their editor.
    void EditAction();

public slots:
    void onToDeviceMenuAboutToShow();
    void onImportFiles2SelectDevice();
    void onCheckCurrentDevice();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void connectCommands();

    std::unique_ptr<Ui::BLongToolBarForm> m_ui;
    QAction* m_addFilesAction = nullptr;
    QAction* m_addFolderAction = nullptr;
    QMenu* m_toDeviceMenu = nullptr;
};
