#pragma once

#include <prandel/PrandelGlobal.h>

#include <QComboBox>
#include <QModelIndex>
#include <QPointer>

class PrandelModel;

// The profile chooser of a conversion page: every shown profile under its group's title.
// It follows the model's resets and row changes.
class PRANDEL_EXPORT PrandelBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PrandelBox(QWidget* parent = nullptr);
    ~PrandelBox() override;

    void setProfileModel(PrandelModel* model, const QModelIndex& current = QModelIndex());
    PrandelModel* profileModel() const { return m_model; }
    // The chosen profile's index in the model; invalid when none is chosen.
    QModelIndex currentItemIndex() const;
    // Chooses the profile of index; an index of no shown profile leaves the box as it is.
    void setCurrentItemIndex(const QModelIndex& index);

signals:
    void currentItemIndexChanged(const QModelIndex& index);

private:
    void refill();
    void onCurrentIndexChanged(int row);
    int rowOf(const QModelIndex& index) const;

    QPointer<PrandelModel> m_model;
    bool m_filling = false;
};
