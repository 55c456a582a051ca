#pragma once

#include <prandel/PrandelGlobal.h>

#include <QDialog>
#include <QHash>
#include <QModelIndex>
#include <QPointer>

#include <memory>

class PrandelItem;
class PrandelModel;
struct COOutput;

namespace Ui {
class PrandelSettingDlg;
}

// Chooses an output profile and adjusts its settings (picture size, frame rate, bit
// rates, sample rate, channels). Adjusted product profiles keep their settings for the
// run; the user's own profiles, made with "Save As...", are saved at once.
class PRANDEL_EXPORT PrandelSettingDlg : public QDialog
{
    Q_OBJECT
public:
    using ProfileUsableCallBack = bool (*)(void* context, PrandelItem* profile);

    explicit PrandelSettingDlg(QWidget* parent = nullptr);
    ~PrandelSettingDlg() override;

    // Shows the profiles of model with current chosen; output is the record of the item
    // the profile is for (null without one). False without a model.
    bool init(PrandelModel* model, const QModelIndex& current, COOutput* output);
    // Asked for every profile chosen: a refused one cannot be taken with OK.
    void setCheckProfileUsableCallBack(ProfileUsableCallBack callBack, void* context);
    // The chosen profile; invalid while a group is chosen.
    QModelIndex selectedItemIndex() const;

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onSaveAsClicked();
    void onDeleteClicked();
    void fillChoices();
    void showProfile(const PrandelItem* profile);
    // The controls' values over the settings of profile.
    PrandelItem edited(const PrandelItem& profile) const;
    void keepEdits(const QModelIndex& index);
    void updateButtons();
    void select(const QModelIndex& index);

    std::unique_ptr<Ui::PrandelSettingDlg> m_ui;
    QPointer<PrandelModel> m_model;
    COOutput* m_output = nullptr;
    ProfileUsableCallBack m_usable = nullptr;
    void* m_usableContext = nullptr;
    // Edited settings by profile id, applied when the dialog is accepted.
    QHash<int, PrandelItem> m_edits;
    bool m_showing = false;
};
