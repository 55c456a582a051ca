#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class BLongToolBarForm;
class BOptionToolBarForm;

namespace Ui {
class GettingStartForm;
}

// The welcome page, shown at start and while no device is chosen: the numbered steps
// to get going. Products that export to the computer show three steps with pictures
// and the destination tool bar; the others list the tool bar buttons and what each
// does, above the long tool bar. The variant is chosen once, by the product type. The
// buttons drawn inside the steps only illustrate; the tool bars below do the work.
class GettingStartForm : public QFrame
{
    Q_OBJECT

public:
    explicit GettingStartForm(QWidget* parent = nullptr);
    ~GettingStartForm() override;

    // The texts and the picture that depend on the product and the language.
    void applyProductTexts();

    bool isToPcMode() const { return m_toPcMode; }
    BLongToolBarForm* longToolBar() const;
    BOptionToolBarForm* optionToolBar() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::GettingStartForm> m_ui;
    // The product resource root followed by "/".
    QString m_resourceFolder;
    bool m_toPcMode = false;
};
