#pragma once

#include "FrameworkGlobal.h"

#include <QListView>

class QStringListModel;

// A read-only list of texts over its own string model; highlighted(row) reports every
// valid new current row, whether the user or the program moved it.
class FRAMEWORK_EXPORT OvFontListView : public QListView
{
    Q_OBJECT

public:
    explicit OvFontListView(QWidget* parent = nullptr);
    ~OvFontListView() override;

    QStringListModel* model() const { return m_model; }
    void setCurrentItem(int row);
    int currentItem() const;
    int count() const;
    QString currentText() const;
    QString text(int row) const;

signals:
    void highlighted(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QStringListModel* m_model;
};
