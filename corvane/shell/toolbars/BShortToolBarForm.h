#pragma once

#include <QFrame>
#include <QMetaObject>

#include <memory>

class QMenu;

namespace Ui {
class BShortToolBarForm;
}

// The short tool bar: to a device, to the computer (My Cache), to iTunes and delete.
// The conversion and ringtone pages use it for their lists; the My Cache page and the
// content area switch it, once, into the track-list mode, where its buttons act on the
// checked tracks instead.
class BShortToolBarForm : public QFrame
{
    Q_OBJECT

public:
    enum ToolTipMode {
        NoToolTips = 0,
        RingtoneToolTips = 1,
        ImportToolTips = 2,
        ConvertToolTips = 3
    };

    explicit BShortToolBarForm(QWidget* parent = nullptr);
    ~BShortToolBarForm() override;

    // Conversion and ringtone pages: whether their list has something to send.
    void setActionsEnabled(bool enabled);
    void setTrackListMode();
    void setRingtoneToolTips();
    void setImportToolTips();
    void setConvertToolTips();

    bool isTrackListMode() const { return m_trackListMode; }

    // Lets the conversion pages place this bar (ConversionPageHooks); run at start-up.
    static void installHooks();
    int toolTipMode() const { return m_toolTipMode; }

public slots:
    void onUpdateButtonStatus4MyCache();
    void onToDeviceMenuAboutToShow();
    void onImportFiles2SelectDevice();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyToolTips();

    std::unique_ptr<Ui::BShortToolBarForm> m_ui;
    QMenu* m_toDeviceMenu = nullptr;
    bool m_trackListMode = false;
    int m_toolTipMode = NoToolTips;
    bool m_actionsEnabled = false;
    // The conversion-list commands, taken off the buttons in the track-list mode.
    QMetaObject::Connection m_toDeviceConnection;
    QMetaObject::Connection m_toiTunesConnection;
};
