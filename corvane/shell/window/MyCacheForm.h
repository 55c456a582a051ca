#pragma once

#include <QFrame>
#include <QModelIndex>
#include <QPoint>

#include <memory>

class AbstractTrackModel;
class QAction;
class QMenu;

namespace Ui {
class MyCacheForm;
}

// The page of the local cache source: a track table above the short tool bar in its
// device-track mode (send the checked tracks to a device or iTunes, or delete them). The
// table's header check box follows the number of checked tracks, a right click offers
// checking or unchecking them all, and a cell too narrow for its text shows it as a tool
// tip. The page shows no list until an owner gives it a track model.
class MyCacheForm : public QFrame
{
    Q_OBJECT
public:
    explicit MyCacheForm(QWidget* parent = nullptr);
    ~MyCacheForm() override;

    // Shows the model's rows in the table (null: none) under a check-box header, and keeps
    // that header in step with the rows' check marks.
    void setTrackModel(AbstractTrackModel* model);
    AbstractTrackModel* trackModel() const { return m_pTrackModel; }
    QMenu* checkMenu() const { return m_pCheckMenu; }

public slots:
    void onMetaViewContextMenu(const QPoint& position);
    void onHeaderCheckBoxChanged(Qt::CheckState state);
    void onDeviceOrPlaylistChanged();
    void showToolTip(const QModelIndex& index);
    void onUpdateHeaderCheckState(int checked, int total, bool hasRows);
    void onUpdateCheckTrackNumber();
    void onPrepareToDevice();

private:
    std::unique_ptr<Ui::MyCacheForm> m_ui;
    AbstractTrackModel* m_pTrackModel = nullptr;
    QMenu* m_pCheckMenu = nullptr;
    QAction* m_pCheckAllAction = nullptr;
    QAction* m_pUncheckAllAction = nullptr;
};
